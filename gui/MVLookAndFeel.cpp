#include "MVLookAndFeel.h"

#include "mvTypefaces.h"

MVLookAndFeel* MVLookAndFeel::newest = nullptr;

namespace
{
    // Plain values: nothing here needs initialising when the library loads.
    constexpr juce::uint32 headerPressedColour = 0xFF889999;
    constexpr juce::uint32 headerHoverColour = 0xFFAABBBB;
    constexpr juce::uint32 headerTextColour = 0xFF394A4F;
}

MVLookAndFeel::MVLookAndFeel()
{
    older = newest;
    if (older != nullptr)
        older->newer = this;
    newest = this;

    juce::LookAndFeel::setDefaultLookAndFeel (this);
    // The framework caches typefaces by name: one that an earlier default
    // resolved for "Arial" must be looked up again here.
    juce::Typeface::clearTypefaceCache();

    setColour (juce::Slider::backgroundColourId, juce::Colour (0xFFAABBBB));
    setColour (juce::Slider::thumbColourId, juce::Colour (0x66CCCCCC));
    setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xFFAABBBB));
    setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xFF394A4F));
    setColour (juce::CaretComponent::caretColourId, juce::Colour (0x00000000));
}

MVLookAndFeel::~MVLookAndFeel()
{
    if (older != nullptr)
        older->newer = newer;
    if (newer != nullptr)
        newer->older = older;
    if (newest == this)
        newest = older;

    // Before the base goes: the desktop must not keep pointing here.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == this)
        juce::LookAndFeel::setDefaultLookAndFeel (newest);
}

juce::Typeface::Ptr MVLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    if (auto builtIn = mvTypefaceForFont (font))
        return builtIn;
    return juce::LookAndFeel_V2::getTypefaceForFont (font);
}

void MVLookAndFeel::drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&)
{
    // No background: whatever lies under the header shows through.
}

void MVLookAndFeel::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent&,
                                           const juce::String& columnName, int /*columnId*/,
                                           int width, int height, bool isMouseOver, bool isMouseDown,
                                           int columnFlags)
{
    if (isMouseDown)
    {
        g.setColour (juce::Colour (headerPressedColour));
        g.fillRect (0, 0, width, height);
    }
    else if (isMouseOver)
    {
        g.setColour (juce::Colour (headerHoverColour));
        g.fillRect (0, 0, width, height);
    }

    juce::Rectangle<int> textArea (4, 0, juce::jmax (0, width - 8), juce::jmax (0, height));

    constexpr int sortFlags = juce::TableHeaderComponent::sortedForwards | juce::TableHeaderComponent::sortedBackwards;
    if ((columnFlags & sortFlags) != 0)
    {
        const bool forwards = (columnFlags & juce::TableHeaderComponent::sortedForwards) != 0;
        juce::Path arrow;
        arrow.addTriangle (0.0f, 0.0f, 0.5f, forwards ? -0.8f : 0.8f, 1.0f, 0.0f);

        const auto target = textArea.removeFromRight (height / 2).reduced (2).toFloat();
        g.setColour (juce::Colour (headerTextColour));
        g.fillPath (arrow, arrow.getTransformToScaleToFit (target, true));
    }

    g.setColour (juce::Colour (headerTextColour));
    g.setFont (juce::Font (0.75f * static_cast<float> (height), juce::Font::bold));
    g.drawFittedText (columnName, textArea, juce::Justification::centredLeft, 1, 0.7f);
}
