#include "MVLookAndFeel.h"

#include "mvTypefaces.h"

MVLookAndFeel* MVLookAndFeel::newest = nullptr;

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

    mvStyles::applyColours (*this, mvStyles::lookAndFeelSliders);
    setColour (juce::CaretComponent::caretColourId, mvStyles::caret);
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
        g.setColour (mvColours::headerPressed);
        g.fillRect (0, 0, width, height);
    }
    else if (isMouseOver)
    {
        g.setColour (mvStyles::headerHover);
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
        g.setColour (mvStyles::headerText);
        g.fillPath (arrow, arrow.getTransformToScaleToFit (target, true));
    }

    g.setColour (mvStyles::headerText);
    g.setFont (juce::Font (mvStyles::headerFontScale * static_cast<float> (height), juce::Font::bold));
    g.drawFittedText (columnName, textArea, juce::Justification::centredLeft, 1, 0.7f);
}
