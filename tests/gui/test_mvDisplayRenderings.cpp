// Renders every overview display at its editor sizes, bright and dimmed, the
// two level meters and the version label into one sheet. With MV_WRITE_DOCS=1
// in the environment the sheet is written to docs/section-displays.png;
// otherwise the test only checks that each rendering draws something.
#include <gtest/gtest.h>

#include "mvGUI2BandEQ.h"
#include "mvGUIDelay.h"
#include "mvGUIPhaseVar.h"
#include "mvGUIPitchShift.h"
#include "mvGUIPluginVersion.h"
#include "mvGUIQXVColor.h"
#include "mvGUISquareWave.h"
#include "mvGUIVU.h"
#include "mvGUIWaveform.h"
#include "MVLookAndFeel.h"
#include "mvRenderSupport.h"

#include <functional>
#include <memory>

namespace
{
    const juce::Colour activeColour { 0xCC647276 };
    const juce::Colour inactiveColour { 0x22647276 };

    // Sets a display up as the editor shows it, bright (true) or dimmed (false).
    struct Entry
    {
        juce::String caption;
        std::function<std::unique_ptr<juce::Component> (bool active)> make;
        bool hasDimmedState = true;
    };

    std::vector<Entry> entries()
    {
        std::vector<Entry> list;

        const auto delay = [] (int w, int h, int thickness, int head, float value)
        {
            return [=] (bool active)
            {
                auto d = std::make_unique<mvGUIDelay>();
                d->setSize (w, h);
                d->lineThickness = thickness;
                d->headSize = head;
                d->colour = active ? activeColour : inactiveColour;
                d->setPosition (value);
                return std::unique_ptr<juce::Component> (std::move (d));
            };
        };
        list.push_back ({ "mvGUIDelay, dry 164 x 40", delay (164, 40, 4, 8, 0.5f) });
        list.push_back ({ "mvGUIDelay, channel 73 x 20", delay (73, 20, 2, 6, 0.5f) });

        list.push_back ({ "mvGUIQXVColor 45 x 45", [] (bool active)
        {
            auto s = std::make_unique<mvGUIQXVColor>();
            s->setSize (45, 45);
            s->sizePercent = 80;
            s->setAmount (0.15f);
            s->setOpacity (0.6f);
            s->maskColour = juce::Colour (active ? 0xFFFFFFFF : 0x22FFFFFF);
            return std::unique_ptr<juce::Component> (std::move (s));
        } });

        const auto waveform = [] (bool active)
        {
            auto w = std::make_unique<mvGUIWaveform>();
            w->setSize (76, 46);
            w->segmentCount = 4 + 6;   // rate 0.3
            w->amplitude = 40;         // amount 0.8
            w->alpha = active ? 1.0f : 0.2f;
            return std::unique_ptr<juce::Component> (std::move (w));
        };
        list.push_back ({ "mvGUIWaveform, modulation 76 x 46", waveform });
        list.push_back ({ "mvGUIWaveform, pitch var. 76 x 46", waveform });

        list.push_back ({ "mvGUISquareWave, phase var. 76 x 21", [] (bool active)
        {
            auto s = std::make_unique<mvGUISquareWave>();
            s->setSize (76, 21);
            s->amplitudeFactor = 1.0f;
            s->setRate (0.25f);
            s->colour = active ? activeColour : inactiveColour;
            return std::unique_ptr<juce::Component> (std::move (s));
        } });

        const auto phase = [] (int w, int h)
        {
            return [=] (bool active)
            {
                auto p = std::make_unique<mvGUIPhaseVar>();
                p->setSize (w, h);
                p->curveFraction = 0.5f * 0.6f;
                p->colour = active ? activeColour : inactiveColour;
                return std::unique_ptr<juce::Component> (std::move (p));
            };
        };
        list.push_back ({ "mvGUIPhaseVar 75 x 24", phase (75, 24) });
        list.push_back ({ "mvGUIPhaseVar, channel 4 76 x 21", phase (76, 21) });

        list.push_back ({ "mvGUISquareWave, amp. var. 76 x 48", [] (bool active)
        {
            auto s = std::make_unique<mvGUISquareWave>();
            s->setSize (76, 48);
            s->amplitudeFactor = 0.7f;
            s->setRate (0.5f);
            s->colour = active ? activeColour : inactiveColour;
            return std::unique_ptr<juce::Component> (std::move (s));
        } });

        list.push_back ({ "mvGUIPitchShift 121 x 25", [] (bool active)
        {
            auto p = std::make_unique<mvGUIPitchShift>();
            p->setSize (121, 25);
            p->lineThickness = 2;
            p->headSize = 6;
            p->colour = active ? activeColour : inactiveColour;
            p->pitch = 0.6f;
            p->fine = 0.7f - 0.5f;
            p->updateArrows();
            return std::unique_ptr<juce::Component> (std::move (p));
        } });

        list.push_back ({ "mvGUI2BandEQ 76 x 48", [] (bool active)
        {
            auto e = std::make_unique<mvGUI2BandEQ>();
            e->setSize (76, 48);
            e->lowGain = 0.8f;
            e->lowFrequency = 0.3f;
            e->highGain = 0.3f;
            e->highFrequency = 0.7f;
            const juce::Colour fill (active ? 0xCC647276 : 0x22647276);
            const juce::Colour outline (active ? 0x20647276 : 0x00647276);
            e->setColours (fill, outline, fill, outline, 0.5f);
            return std::unique_ptr<juce::Component> (std::move (e));
        } });

        list.push_back ({ "mvGUIVU 66 x 20 (1.0 and 0.3)", [] (bool)
        {
            auto v = std::make_unique<mvGUIVU>();
            v->setLevelLeft (1.0f);
            v->setLevelRight (0.3f);
            return std::unique_ptr<juce::Component> (std::move (v));
        }, false });

        list.push_back ({ "mvGUIPluginVersion 70 x 20", [] (bool)
        {
            auto v = std::make_unique<mvGUIPluginVersion>();
            v->setSize (70, 20);
            v->label->setText ("R1.1.0", juce::dontSendNotification);
            return std::unique_ptr<juce::Component> (std::move (v));
        }, false });

        return list;
    }
}

TEST (mvDisplayRenderings, EveryDisplayDrawsAtItsEditorSize)
{
    // The default while the editor's displays draw: the version label's
    // typeface comes through it.
    const MVLookAndFeel lookAndFeel;
    constexpr int scale = 3, margin = 12, captionWidth = 300, cellWidth = 164 * scale + 2 * margin;
    const juce::Colour panel (0xFFD9DFDF), versionPanel (0xFF394A4F);
    const auto list = entries();

    int height = margin + 24;
    for (const auto& e : list)
        height += e.make (true)->getHeight() * scale + margin;

    juce::Image sheet (juce::Image::ARGB, captionWidth + 2 * cellWidth, height, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colours::black);
    g.setFont (15.0f);
    g.drawText ("bright", captionWidth + margin, margin, cellWidth, 20, juce::Justification::left);
    g.drawText ("dimmed (section off)", captionWidth + cellWidth + margin, margin, cellWidth, 20, juce::Justification::left);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);

    int y = margin + 24;
    for (const auto& e : list)
    {
        int rowHeight = 0;
        for (bool active : { true, false })
        {
            if (! active && ! e.hasDimmedState)
                continue;

            auto display = e.make (active);
            const bool isVersion = dynamic_cast<mvGUIPluginVersion*> (display.get()) != nullptr;
            EXPECT_FALSE (mvRender::isEmpty (mvRender::render (*display))) << e.caption << (active ? "" : ", dimmed");
            const auto image = mvRender::render (*display, isVersion ? versionPanel : panel);

            const int x = captionWidth + (active ? 0 : cellWidth) + margin;
            g.drawImageTransformed (image, juce::AffineTransform::scale ((float) scale).translated ((float) x, (float) y));
            rowHeight = image.getHeight() * scale;
        }
        g.setColour (juce::Colours::black);
        g.drawText (e.caption, margin, y, captionWidth - margin, juce::jmax (20, rowHeight), juce::Justification::centredLeft);
        y += rowHeight + margin;
    }

    if (juce::SystemStats::getEnvironmentVariable ("MV_WRITE_DOCS", {}) == "1")
    {
        const juce::File out (juce::String (MV_SOURCE_DIR) + "/docs/section-displays.png");
        out.getParentDirectory().createDirectory();
        out.deleteFile();
        juce::FileOutputStream stream (out);
        ASSERT_TRUE (stream.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (sheet, stream));
    }
}
