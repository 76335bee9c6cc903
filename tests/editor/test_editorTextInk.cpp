// The editor's texts show every glyph whole: the frequency readouts and the
// two description boxes, each drawn by its own component into a larger image
// with room on every side, must have their ink inside the area where the
// component shows on the window (its bounds within every parent's). Only
// anti-aliasing may cross that edge: the typeface's own metrics leave a glyph
// a fraction of a pixel over it (a 15-pixel font in an 11-pixel box, a
// baseline rounded down a line), never a row of its body.
#include <gtest/gtest.h>

#include "MVPluginAudioProcessor.h"
#include "MVPluginAudioProcessorEditor.h"
#include "mvGUIPresetLibrary.h"
#include "mvGUISliderText.h"
#include "mvParameters.h"

#include <functional>
#include <memory>

namespace
{
    using VP = mvVoiceParameter;

    struct Ink
    {
        juce::int64 all = 0;     // alpha summed over everything the component drew
        juce::int64 shown = 0;   // the same within its visible area
        int darkestShown = 0, darkestHidden = 0;
        juce::Rectangle<int> visible, hidden;  // the visible area; what holds the ink outside it
    };

    Ink inkOf (juce::Component& drawer, const juce::Component& window)
    {
        constexpr int margin = 32;
        juce::Image image (juce::Image::ARGB, drawer.getWidth() + 2 * margin, drawer.getHeight() + 2 * margin, true);
        {
            juce::Graphics g (image);
            g.setOrigin ({ margin, margin });
            drawer.paintEntireComponent (g, false);
        }

        Ink ink;
        ink.visible = drawer.getLocalBounds();
        for (auto* c = &drawer; c != &window; c = c->getParentComponent())
        {
            auto* parent = c->getParentComponent();
            ink.visible = ink.visible.getIntersection (drawer.getLocalArea (parent, parent->getLocalBounds()));
        }

        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < data.height; ++y)
            for (int x = 0; x < data.width; ++x)
            {
                const int alpha = data.getPixelColour (x, y).getAlpha();
                if (alpha == 0)
                    continue;
                ink.all += alpha;
                const juce::Rectangle<int> p (x - margin, y - margin, 1, 1);
                if (ink.visible.contains (p))
                {
                    ink.shown += alpha;
                    ink.darkestShown = juce::jmax (ink.darkestShown, alpha);
                }
                else
                {
                    ink.hidden = ink.hidden.isEmpty() ? p : ink.hidden.getUnion (p);
                    ink.darkestHidden = juce::jmax (ink.darkestHidden, alpha);
                }
            }
        return ink;
    }

    // The component a text editor draws its text with: the viewport's content.
    juce::Component& textHolderOf (juce::TextEditor& editor)
    {
        auto* viewport = dynamic_cast<juce::Viewport*> (editor.getChildComponent (0));
        return *viewport->getViewedComponent();
    }
}

TEST (EditorTextInk, EveryGlyphOfTheReadoutsAndDescriptionsShowsWhole)
{
    ::setenv ("XDG_DATA_HOME", juce::File::getSpecialLocation (juce::File::tempDirectory)
                                 .getChildFile ("mv-no-bank").getFullPathName().toRawUTF8(), 1);
    auto processor = std::make_unique<MVPluginAudioProcessor>();
    processor->setParameter (Channel1Button, 1.0f);
    processor->setParameter (mvVoiceIndex (1, VP::HF), 0.0f);
    processor->setParameter (mvVoiceIndex (1, VP::LF), 1.0f);
    std::unique_ptr<MVPluginAudioProcessorEditor> editor (static_cast<MVPluginAudioProcessorEditor*> (processor->createEditor()));
    auto& e = *editor;
    auto& ch = e.channels[0];
    ASSERT_EQ (ch.highFreqBox->valueLabel.getText(), "8 Hz");
    ASSERT_EQ (ch.lowFreqBox->valueLabel.getText(), "12541 Hz");

    const juce::String descenders ("pitch glyphs quietly");
    auto& library = e.presetLibrary->getDescriptionEditor();
    for (auto* box : { &library, e.descriptionBox.get() })
    {
        box->setText (descenders, false);
        // Only the text's ink is measured: the box's outline is drawn by the
        // editor itself, not by the text's component.
        box->setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    }

    const struct { const char* name; juce::Component& drawer; } cases[] = {
        { "high frequency 8 Hz", ch.highFreqBox->valueLabel },
        { "low frequency 12541 Hz", ch.lowFreqBox->valueLabel },
        { "library description", textHolderOf (library) },
        { "window description", textHolderOf (*e.descriptionBox) },
    };
    for (const auto& c : cases)
    {
        const auto ink = inkOf (c.drawer, e);
        ASSERT_GT (ink.shown, 0) << c.name;
        const auto at = c.name + juce::String (": ink outside ") + ink.hidden.toString() + " of visible "
                      + ink.visible.toString() + ", alpha " + juce::String (ink.all - ink.shown) + " of "
                      + juce::String (ink.all);
        EXPECT_TRUE (ink.visible.expanded (1).contains (ink.hidden)) << at;
        EXPECT_LT (2 * ink.darkestHidden, ink.darkestShown) << at;
    }
}
