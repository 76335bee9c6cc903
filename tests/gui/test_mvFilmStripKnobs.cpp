// Film-strip balance knobs: frame selection by truncation, clamping, the
// double-drawn strip, and mouse input that changes nothing.

#include "mvBinaryData.h"
#include "mvGuiTestSupport.h"

#include "mvGUIWumblerBalanceSmallknob.h"
#include "mvGUIWumblerBalanceknob.h"

#include <limits>
#include <ostream>
#include <string>

namespace
{
    const auto largeStrip = []
    { return juce::ImageCache::getFromMemory (mvBinaryData::balanceKnob_png, mvBinaryData::balanceKnob_pngSize); };
    const auto smallStrip = []
    { return juce::ImageCache::getFromMemory (mvBinaryData::balanceSmallKnob_png, mvBinaryData::balanceSmallKnob_pngSize); };

    struct FrameCase
    {
        double value;
        int frame;
        double shownValue;
    };

    const FrameCase frameCases[] = {
        { 0.0, 0, 0.0 },
        { 0.5, 31, 0.5 },                       // 31.5 truncates to 31, not 32
        { 1.0, 63, 1.0 },
        { 1.5, 63, 1.0 },
        { -0.2, 0, 0.0 },
        { 10.0 / 63.0 - 1e-9, 9, 10.0 / 63.0 - 1e-9 },   // just below frame 10
        { 62.5 / 63.0, 62, 62.5 / 63.0 },
        { std::numeric_limits<double>::quiet_NaN(), 0, 0.0 },
    };

    struct KnobCase
    {
        const char* name;
        void (*check) (const KnobCase&);
        int frameHeight;
        juce::Image (*strip)();
        int stripTopAtHalf, stripTopAtFull;   // frames 31 and 63, written out
    };

    template <typename Knob>
    void checkFrames (const KnobCase& k)
    {
        const auto strip = k.strip();
        for (const auto& c : frameCases)
        {
            SCOPED_TRACE (c.value);
            Knob knob;
            knob.setKnobValue (c.value);
            EXPECT_EQ (c.shownValue, knob.knobValue);
            EXPECT_EQ (-c.frame * k.frameHeight, knob.stripTop);

            // The strip is drawn twice: soft edges denser than one draw.
            const auto expected = mvtest::compositedOverTransparency (mvtest::frameOf (strip, c.frame, k.frameHeight), 2);
            EXPECT_EQ (0, mvtest::countDifferences (mvtest::render (knob), expected, {}, 1));
        }

        Knob knob;
        knob.setKnobValue (0.5);
        EXPECT_EQ (k.stripTopAtHalf, knob.stripTop);
        knob.setKnobValue (1.0);
        EXPECT_EQ (k.stripTopAtFull, knob.stripTop);
    }

    const KnobCase knobCases[] = {
        { "Large", checkFrames<mvGUIWumblerBalanceknob>, 37, largeStrip, -1147, -2331 },
        { "Small", checkFrames<mvGUIWumblerBalanceSmallknob>, 30, smallStrip, -930, -1890 },
    };

    void PrintTo (const KnobCase& k, std::ostream* os) { *os << k.name; }

    class PerKnob : public ::testing::TestWithParam<KnobCase> {};
}

TEST (mvFilmStripKnobs, ConstructionGivesTheStripAtFrameZero)
{
    mvGUIWumblerBalanceknob large;
    EXPECT_EQ (70, large.getWidth());
    EXPECT_EQ (37, large.getHeight());
    EXPECT_EQ (37, large.frameHeight);
    mvGUIWumblerBalanceSmallknob small;
    EXPECT_EQ (57, small.getWidth());
    EXPECT_EQ (30, small.getHeight());
    EXPECT_EQ (30, small.frameHeight);

    for (auto* s : { static_cast<juce::Slider*> (&large), static_cast<juce::Slider*> (&small) })
    {
        EXPECT_EQ (0.0, s->getMinimum());   // the framework range is left alone
        EXPECT_EQ (10.0, s->getMaximum());
    }
    EXPECT_EQ (0, large.stripTop);
    EXPECT_EQ (63, large.lastFrame);
    EXPECT_EQ (0.0, large.rangeMinimum);
    EXPECT_EQ (1.0, large.rangeMaximum);
    EXPECT_EQ (0.0, small.knobValue);
}

TEST_P (PerKnob, SelectsFramesByTruncation)
{
    GetParam().check (GetParam());
}

INSTANTIATE_TEST_SUITE_P (mvFilmStripKnobs, PerKnob, ::testing::ValuesIn (knobCases),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

// Channels 2 to 4 place the small knob in a 70 x 37 box: below its frame it
// shows the top of the next one, which the strip keeps empty.
TEST (mvFilmStripKnobs, SmallKnobInTheTallerBoxShowsNothingBelowItsFrame)
{
    for (double value : { 0.0, 0.5, 0.99 })
    {
        mvGUIWumblerBalanceSmallknob knob;
        knob.setSize (70, 37);
        knob.setKnobValue (value);
        const auto shown = mvtest::render (knob);
        EXPECT_TRUE (mvtest::isFullyTransparent (shown, { 0, 30, 70, 7 })) << value;
        EXPECT_FALSE (mvtest::isFullyTransparent (shown, { 0, 0, 57, 30 })) << value;
    }
}

TEST (mvFilmStripKnobs, MouseInputChangesNothing)
{
    mvGUIWumblerBalanceknob knob;
    knob.setKnobValue (0.5);
    const auto before = mvtest::render (knob);
    mvtest::DesktopHost host (knob);
    ASSERT_TRUE (host.hasPeer()) << "needs an X server: run under xvfb-run";
    mvtest::Mouse mouse (host);

    mouse.dragAlong (knob, { 5, 18 }, { 20, 40, 69, 90 });
    mouse.dragAlong (knob, { 60, 18 }, { 30, 0, -20 }, juce::ModifierKeys::shiftModifier);
    mouse.doubleClick (knob, { 35, 18 });

    EXPECT_EQ (0.5, knob.knobValue);
    EXPECT_EQ (-1147, knob.stripTop);
    EXPECT_EQ (0, mvtest::countDifferences (mvtest::render (knob), before));
}
