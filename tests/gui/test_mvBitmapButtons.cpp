// Two-state bitmap buttons, the logo click area, the info overlay and the
// background: what they show, and what a click and the silent setter do.

#include "mvBinaryData.h"
#include "mvGuiTestSupport.h"

#include "mvGUIDezer.h"
#include "mvGUIWumblerAmpButton.h"
#include "mvGUIWumblerBG.h"
#include "mvGUIWumblerBrowserButton.h"
#include "mvGUIWumblerBrowserEditButton.h"
#include "mvGUIWumblerChannelButton.h"
#include "mvGUIWumblerChannelSelect1.h"
#include "mvGUIWumblerChannelSelect2.h"
#include "mvGUIWumblerChannelSelect3.h"
#include "mvGUIWumblerChannelSelect4.h"
#include "mvGUIWumblerEqButton.h"
#include "mvGUIWumblerFineButton.h"
#include "mvGUIWumblerInfo.h"
#include "mvGUIWumblerInputSelectL.h"
#include "mvGUIWumblerInputSelectR.h"
#include "mvGUIWumblerMasterDryButton.h"
#include "mvGUIWumblerModulationButton.h"
#include "mvGUIWumblerPhaseButton.h"
#include "mvGUIWumblerPitchshiftButton.h"
#include "mvGUIWumblerPowerButton.h"
#include "mvGUIWumblerQxvButton.h"
#include "mvGUIWumblerStereoSelect.h"

#include <cmath>
#include <limits>
#include <memory>

namespace
{
    // The common face of the 19 classes, reached without a shared base.
    struct AnyTwoState
    {
        std::unique_ptr<juce::Button> button;
        std::function<void (double)> setToggleValue;
        std::function<double()> toggleValue;
    };

    template <typename T>
    AnyTwoState make()
    {
        auto b = std::make_unique<T>();
        auto* p = b.get();
        return { std::move (b), [p] (double v) { p->setToggleValue (v); }, [p] { return p->toggleValue; } };
    }

    struct ButtonCase
    {
        const char* name;
        AnyTwoState (*create)();
        const char* strip;
        int stripSize;
        int width, height;
    };

#define MV_BUTTON(cls, res, w, h) { #cls, &make<cls>, mvBinaryData::res##_png, mvBinaryData::res##_pngSize, w, h }

    const ButtonCase buttonCases[] = {
        MV_BUTTON (mvGUIWumblerPowerButton, powerButton, 46, 34),
        MV_BUTTON (mvGUIWumblerInputSelectL, inputSelectL, 28, 22),
        MV_BUTTON (mvGUIWumblerInputSelectR, inputSelectR, 28, 22),
        MV_BUTTON (mvGUIWumblerStereoSelect, stereoSelect, 10, 13),
        MV_BUTTON (mvGUIWumblerChannelSelect1, channelSelect1, 23, 23),
        MV_BUTTON (mvGUIWumblerChannelSelect2, channelSelect2, 24, 23),
        MV_BUTTON (mvGUIWumblerChannelSelect3, channelSelect3, 24, 23),
        MV_BUTTON (mvGUIWumblerChannelSelect4, channelSelect4, 23, 23),
        MV_BUTTON (mvGUIWumblerBrowserButton, browserButton, 46, 25),
        MV_BUTTON (mvGUIWumblerBrowserEditButton, browserEditButton, 46, 25),
        MV_BUTTON (mvGUIWumblerMasterDryButton, masterDryButton, 70, 10),
        MV_BUTTON (mvGUIWumblerChannelButton, channelButton, 70, 10),
        MV_BUTTON (mvGUIWumblerQxvButton, qxvButton, 70, 10),
        MV_BUTTON (mvGUIWumblerModulationButton, modulationButton, 70, 10),
        MV_BUTTON (mvGUIWumblerPhaseButton, phaseButton, 70, 10),
        MV_BUTTON (mvGUIWumblerAmpButton, ampButton, 70, 10),
        MV_BUTTON (mvGUIWumblerEqButton, eqButton, 70, 10),
        MV_BUTTON (mvGUIWumblerPitchshiftButton, pitchshiftButton, 70, 10),
        MV_BUTTON (mvGUIWumblerFineButton, fineButton, 70, 10),
    };

#undef MV_BUTTON

    juce::Image stripOf (const ButtonCase& c)
    {
        return juce::ImageCache::getFromMemory (c.strip, c.stripSize);
    }

    // The button shows exactly this frame of its strip.
    bool shows (juce::Button& b, const ButtonCase& c, int frame)
    {
        return mvtest::countDifferences (mvtest::render (b), mvtest::frameOf (stripOf (c), frame, c.height)) == 0;
    }

    void PrintTo (const ButtonCase& c, std::ostream* os) { *os << c.name; }

    class PerButton : public ::testing::TestWithParam<ButtonCase> {};
}

TEST_P (PerButton, ShowsTheTopFrameOffAndTheBottomFrameOn)
{
    const auto& c = GetParam();
    auto b = c.create();
    EXPECT_EQ (c.width, b.button->getWidth());
    EXPECT_EQ (c.height, b.button->getHeight());
    EXPECT_EQ (0.0, b.toggleValue());
    EXPECT_FALSE (b.button->getToggleState());
    EXPECT_FALSE (b.button->getClickingTogglesState());

    EXPECT_TRUE (shows (*b.button, c, 0));
    b.setToggleValue (1.0);
    EXPECT_TRUE (shows (*b.button, c, 1));
    EXPECT_FALSE (shows (*b.button, c, 0));
    b.setToggleValue (0.0);
    EXPECT_TRUE (shows (*b.button, c, 0));
}

TEST_P (PerButton, ClicksFlipTheValueBeforeTheListenersRun)
{
    const auto& c = GetParam();
    for (bool clickingToggles : { true, false })
    {
        SCOPED_TRACE (clickingToggles ? "click-toggling on, as the editor sets it" : "click-toggling off");
        auto b = c.create();
        b.button->setClickingTogglesState (clickingToggles);
        mvtest::ButtonClickLog log;
        std::vector<double> seen;
        log.onClick = [&] (juce::Button*) { seen.push_back (b.toggleValue()); };
        b.button->addListener (&log);

        mvtest::DesktopHost host (*b.button);
        ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
        mvtest::Mouse mouse (host);
        const juce::Point<int> centre (c.width / 2, c.height / 2);

        // Any value but exactly 1.0 shows off, and the next click turns it off.
        b.setToggleValue (0.5);
        EXPECT_EQ (0.5, b.toggleValue());
        EXPECT_TRUE (shows (*b.button, c, 0));

        mouse.click (*b.button, centre);
        ASSERT_EQ (1u, seen.size());
        EXPECT_EQ (0.0, seen[0]);
        EXPECT_EQ (0.0, b.toggleValue());
        EXPECT_FALSE (b.button->getToggleState());
        EXPECT_TRUE (shows (*b.button, c, 0));

        mouse.click (*b.button, centre);
        ASSERT_EQ (2u, seen.size());
        EXPECT_EQ (1.0, seen[1]);
        EXPECT_TRUE (b.button->getToggleState());
        EXPECT_TRUE (shows (*b.button, c, 1));

        mouse.click (*b.button, centre);
        ASSERT_EQ (3u, seen.size());
        EXPECT_EQ (0.0, seen[2]);
        EXPECT_TRUE (shows (*b.button, c, 0));

        b.button->removeListener (&log);
    }
}

TEST_P (PerButton, HoverAndPressLeaveThePictureAlone)
{
    const auto& c = GetParam();
    auto b = c.create();
    b.button->setClickingTogglesState (true);
    mvtest::DesktopHost host (*b.button);
    ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
    mvtest::Mouse mouse (host);
    const juce::Point<int> centre (c.width / 2, c.height / 2);

    for (double value : { 0.0, 1.0 })
    {
        b.setToggleValue (value);
        const int frame = value == 1.0 ? 1 : 0;
        mouse.move (*b.button, centre);
        ASSERT_TRUE (b.button->isOver());
        EXPECT_TRUE (shows (*b.button, c, frame));
        mouse.press (*b.button, centre);
        ASSERT_TRUE (b.button->isDown());
        EXPECT_TRUE (shows (*b.button, c, frame));
        // Released outside: no click, nothing changes.
        mouse.dragTo (*b.button, { c.width + 8, c.height + 8 });
        mouse.release (*b.button, { c.width + 8, c.height + 8 });
        EXPECT_EQ (value, b.toggleValue());
        EXPECT_TRUE (shows (*b.button, c, frame));
    }
}

INSTANTIATE_TEST_SUITE_P (mvBitmapButtons, PerButton, ::testing::ValuesIn (buttonCases),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (mvBitmapButtons, SetToggleValueNeverReachesAListener)
{
    for (const auto& c : buttonCases)
    {
        SCOPED_TRACE (c.name);
        auto b = c.create();
        b.button->setClickingTogglesState (true);
        mvtest::ButtonClickLog log;
        b.button->addListener (&log);

        for (double v : { 1.0, 1.0, 0.0, 0.5, 1.0, -3.0, 2.0, std::numeric_limits<double>::quiet_NaN(), 0.0 })
        {
            b.setToggleValue (v);
            EXPECT_EQ (v == 1.0, b.button->getToggleState());
            if (std::isnan (v))
                EXPECT_TRUE (std::isnan (b.toggleValue()));
            else
                EXPECT_EQ (v, b.toggleValue());   // stored as given, neither clamped nor rounded
        }
        EXPECT_EQ (0, log.clicks);
        EXPECT_EQ (0, log.stateChanges);
        b.button->removeListener (&log);
    }
}

TEST (mvBitmapButtons, InstancesOfAClassShareOneDecodedStrip)
{
    const auto strip = juce::ImageCache::getFromMemory (mvBinaryData::channelButton_png, mvBinaryData::channelButton_pngSize);
    ASSERT_EQ (strip.getPixelData(),
               juce::ImageCache::getFromMemory (mvBinaryData::channelButton_png, mvBinaryData::channelButton_pngSize).getPixelData());
    // The cache's pixel data gains two holders (the off and on images) per
    // instance: neither decodes a copy of its own.
    const int holders = strip.getReferenceCount();
    {
        mvGUIWumblerChannelButton first;
        EXPECT_EQ (holders + 2, strip.getReferenceCount());
        mvGUIWumblerChannelButton second;
        EXPECT_EQ (holders + 4, strip.getReferenceCount());

        second.setToggleValue (1.0);
        EXPECT_EQ (0, mvtest::countDifferences (mvtest::render (first), mvtest::frameOf (strip, 0, 10)));
        EXPECT_EQ (0, mvtest::countDifferences (mvtest::render (second), mvtest::frameOf (strip, 1, 10)));
        EXPECT_EQ (holders + 4, strip.getReferenceCount());
    }
    EXPECT_EQ (holders, strip.getReferenceCount());
}

// A partly transparent key drawn over whatever lies under it: the button
// fills nothing of its own around the key.
TEST (mvBitmapButtons, KeysCompositeOverTheGround)
{
    mvGUIWumblerPowerButton power;
    const auto overRed = mvtest::render (power, juce::Colours::red);
    EXPECT_EQ (juce::Colours::red, overRed.getPixelAt (0, 0));        // transparent corner
    EXPECT_EQ (255, overRed.getPixelAt (23, 17).getAlpha());
    EXPECT_NE (juce::Colours::red, overRed.getPixelAt (23, 17));
}

TEST (mvBitmapButtons, LogoAreaDrawsNothingAndOnlyItsListenersAct)
{
    mvGUIDezer logo;
    EXPECT_EQ (123, logo.getWidth());
    EXPECT_EQ (40, logo.getHeight());
    EXPECT_TRUE (mvtest::isFullyTransparent (mvtest::render (logo), { 0, 0, 123, 40 }));

    mvtest::ButtonClickLog log;
    logo.addListener (&log);
    mvtest::DesktopHost host (logo);
    ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
    mvtest::Mouse mouse (host);
    mouse.click (logo, { 60, 20 });
    mouse.click (logo, { 60, 20 });
    EXPECT_EQ (2, log.clicks);
    EXPECT_FALSE (logo.getToggleState());
    EXPECT_TRUE (mvtest::isFullyTransparent (mvtest::render (logo), { 0, 0, 123, 40 }));
    logo.removeListener (&log);
}

TEST (mvBitmapButtons, InfoOverlayShowsItsBitmapAndOnlyItsListenersAct)
{
    mvGUIWumblerInfo info;
    EXPECT_EQ (794, info.getWidth());
    EXPECT_EQ (383, info.getHeight());
    const auto overlay = juce::ImageCache::getFromMemory (mvBinaryData::infoOverlay_png, mvBinaryData::infoOverlay_pngSize);
    EXPECT_EQ (0, mvtest::countDifferences (mvtest::render (info, juce::Colours::red), overlay));

    mvtest::ButtonClickLog log;
    info.addListener (&log);
    mvtest::DesktopHost host (info);
    ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
    mvtest::Mouse mouse (host);
    mouse.click (info, { 400, 200 });
    EXPECT_EQ (1, log.clicks);
    EXPECT_FALSE (info.getToggleState());
    EXPECT_EQ (0, mvtest::countDifferences (mvtest::render (info, juce::Colours::red), overlay));
    info.removeListener (&log);
}

TEST (mvBitmapButtons, BackgroundCoversItsWhiteFillCompletely)
{
    mvGUIWumblerBG background;
    EXPECT_EQ (861, background.getWidth());
    EXPECT_EQ (513, background.getHeight());
    const auto bitmap = juce::ImageCache::getFromMemory (mvBinaryData::background_png, mvBinaryData::background_pngSize);
    const auto shown = mvtest::render (background, juce::Colours::magenta);
    EXPECT_TRUE (mvtest::isOpaque (shown));
    EXPECT_EQ (0, mvtest::countDifferences (shown, bitmap));
}
