// The level meter and the version label.
#include <gtest/gtest.h>

#include "mvGUIPluginVersion.h"
#include "mvGUIVU.h"
#include "mvRenderSupport.h"

#include <limits>

namespace
{
    constexpr int mostNegative = std::numeric_limits<int>::min();

    int drawnLength (const juce::Image& image, int row)
    {
        int count = 0;
        for (int x = 0; x < image.getWidth(); ++x)
            if (mvRender::alphaAt (image, x, row) > 0)
                ++count;
        return count;
    }
}

TEST (mvGUIVU, LengthIsLogarithmicAndNonFiniteGivesTheMostNegativeInt)
{
    const struct { float sample; int length; } cases[] = {
        { 1.0f, 62 }, { 0.775f, 59 }, { 0.5f, 53 }, { -0.5f, 53 }, { 0.1f, 32 },
        { 0.01f, 1 }, { 0.009f, 0 }, { 0.001f, -28 }, { 2.0f, 71 }, { 1.28f, 66 },
        { 0.0f, mostNegative }, { -0.0f, mostNegative },
        { std::numeric_limits<float>::infinity(), mostNegative },
        { -std::numeric_limits<float>::infinity(), mostNegative },
        { std::numeric_limits<float>::quiet_NaN(), mostNegative },
        { 1.0e38f, 1217 },
        { std::numeric_limits<float>::max(), mostNegative },   // the quotient overflows to infinity
        { std::numeric_limits<float>::denorm_min(), -1303 },
    };
    for (auto c : cases)
        EXPECT_EQ (mvGUIVU::lengthForSample (c.sample), c.length) << c.sample;
}

TEST (mvGUIVU, PeakHoldFallsLinearlyOverFiftyCalls)
{
    mvGUIVU meter;
    meter.setLevelLeft (1.0f);
    EXPECT_EQ (meter.lengthLeft, 62);
    EXPECT_EQ (meter.peakLeft, 62);
    EXPECT_EQ (meter.holdLeft, 50);

    for (int k = 1; k <= 50; ++k)
    {
        meter.setLevelLeft (0.5f);
        ASSERT_EQ (meter.lengthLeft, 62 - (k * 9) / 50) << "call " << k;
        ASSERT_EQ (meter.peakLeft, 62);
    }
    EXPECT_EQ (meter.lengthLeft, 53);
    EXPECT_EQ (meter.holdLeft, 0);

    // Countdown over: the bar and its peak follow the level.
    meter.setLevelLeft (0.1f);
    EXPECT_EQ (meter.lengthLeft, 32);
    EXPECT_EQ (meter.peakLeft, 32);

    // The right bar has its own state.
    EXPECT_EQ (meter.lengthRight, 0);
    EXPECT_EQ (meter.peakRight, 0);
}

TEST (mvGUIVU, LouderSampleRestartsTheHold)
{
    mvGUIVU meter;
    meter.setLevelRight (0.5f);
    for (int k = 0; k < 30; ++k)
        meter.setLevelRight (0.1f);
    EXPECT_EQ (meter.holdRight, 20);

    meter.setLevelRight (1.0f);
    EXPECT_EQ (meter.lengthRight, 62);
    EXPECT_EQ (meter.holdRight, 50);

    // Equal to the peak is not louder: the countdown runs on.
    meter.setLevelRight (1.0f);
    EXPECT_EQ (meter.holdRight, 49);
    EXPECT_EQ (meter.lengthRight, 62);
}

TEST (mvGUIVU, SilenceEmptiesTheBarAndTheHeldPeakSurvives)
{
    mvGUIVU meter;
    meter.setLevelLeft (1.0f);
    meter.setLevelLeft (0.0f);
    EXPECT_LT (meter.lengthLeft, 0);   // far below: 62 - (62 - INT_MIN) / 50
    EXPECT_EQ (meter.peakLeft, 62);
    EXPECT_EQ (meter.holdLeft, 49);
    EXPECT_EQ (drawnLength (mvRender::render (meter), 3), 0);

    // Back within the countdown: between the new length and the peak.
    meter.setLevelLeft (0.5f);
    EXPECT_EQ (meter.lengthLeft, 62 - (2 * 9) / 50);

    // Silence in the follow state takes the bar and the peak down with it.
    mvGUIVU quiet;
    quiet.setLevelLeft (0.0f);
    EXPECT_EQ (quiet.lengthLeft, mostNegative);
    EXPECT_EQ (quiet.peakLeft, mostNegative);
    quiet.setLevelLeft (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (quiet.peakLeft, mostNegative);
    quiet.setLevelLeft (0.5f);
    EXPECT_EQ (quiet.lengthLeft, 53);
    EXPECT_EQ (quiet.holdLeft, 50);
}

TEST (mvGUIVU, PaintClampsAndStoresTheShownLengthButNotThePeak)
{
    mvGUIVU meter;
    meter.setLevelLeft (2.0f);    // 71
    meter.setLevelRight (0.1f);   // 32
    EXPECT_EQ (meter.lengthLeft, 71);

    const auto image = mvRender::render (meter);
    EXPECT_EQ (meter.lengthLeft, 66);
    EXPECT_EQ (meter.peakLeft, 71);
    EXPECT_EQ (meter.lengthRight, 32);

    // Bars in rows 0..6 and 12..18, nothing between or below.
    for (int row = 0; row < 20; ++row)
    {
        const bool left = row < 7, right = row >= 12 && row < 19;
        EXPECT_EQ (drawnLength (image, row), left ? 66 : right ? 32 : 0) << "row " << row;
    }

    // Smaller samples fall from the unclamped 71.
    for (int k = 1; k <= 25; ++k)
        meter.setLevelLeft (0.5f);
    EXPECT_EQ (meter.lengthLeft, 71 - (25 * 18) / 50);
}

TEST (mvGUIVU, BarIsAGradientFromGreyToWhite)
{
    mvGUIVU meter;
    EXPECT_EQ (meter.getWidth(), 66);
    EXPECT_EQ (meter.getHeight(), 20);

    meter.setLevelLeft (2.0f);
    const auto image = mvRender::render (meter);
    const auto start = image.getPixelAt (0, 3);
    const auto end = image.getPixelAt (65, 3);

    // 0xFF888888 at alpha 0.25 (63) on the left, white at 0.35 (89) on the right;
    // the colour channels lose a little to premultiplication at these alphas.
    EXPECT_NEAR (start.getAlpha(), 63, 1);
    EXPECT_NEAR (start.getRed(), 0x88, 5);
    EXPECT_NEAR (end.getAlpha(), 89, 1);
    EXPECT_NEAR (end.getRed(), 0xFF, 5);
}

TEST (mvGUIVU, NegativeLengthsDrawEmptyBars)
{
    mvGUIVU meter;
    meter.setLevelLeft (0.001f);   // -28
    meter.setLevelRight (0.0f);
    EXPECT_TRUE (mvRender::isEmpty (mvRender::render (meter)));
    EXPECT_EQ (meter.lengthLeft, 0);
    EXPECT_EQ (meter.peakLeft, -28);
}

//==============================================================================
TEST (mvGUIPluginVersion, LabelShowsItsTextAtAFixedPlace)
{
    mvGUIPluginVersion version;
    EXPECT_EQ (version.getWidth(), 80);
    EXPECT_EQ (version.getHeight(), 20);
    ASSERT_NE (version.label, nullptr);
    EXPECT_EQ (version.label->getText(), "R1.0.0");
    EXPECT_EQ (version.label->getName(), "new label");
    EXPECT_EQ (version.label->getParentComponent(), &version);
    EXPECT_TRUE (version.label->isVisible());
    EXPECT_FALSE (version.label->isEditableOnSingleClick());
    EXPECT_FALSE (version.label->isEditableOnDoubleClick());
    EXPECT_EQ (version.label->findColour (juce::Label::textColourId).getARGB(), 0xFFFBFBFBu);

    // The editor makes the holder 70 wide: the label keeps 80 and is clipped.
    version.setSize (70, 20);
    EXPECT_EQ (version.label->getBounds(), juce::Rectangle<int> (0, 0, 80, 20));

    version.label->setText ("R1.1.0", juce::dontSendNotification);
    EXPECT_EQ (version.label->getText(), "R1.1.0");
}
