// The overview's section displays, checked by the pixels they draw.
#include <gtest/gtest.h>

#include "mvGUI2BandEQ.h"
#include "mvGUIDelay.h"
#include "mvGUIDisplayHelpers.h"
#include "mvGUIPhaseVar.h"
#include "mvGUIPitchShift.h"
#include "mvGUIQXVColor.h"
#include "mvGUISquareWave.h"
#include "mvGUIWaveform.h"
#include "mvRenderSupport.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

using mvRender::alphaAt;
using mvRender::render;

namespace
{
    const juce::Colour opaque { 0xFF000000 };
}

//==============================================================================
TEST (mvSectionDisplays, DefaultSizesComeFromTheConstructors)
{
    struct Case { std::unique_ptr<juce::Component> display; int w, h; };
    Case cases[] = {
        { std::make_unique<mvGUI2BandEQ>(), 149, 48 },
        { std::make_unique<mvGUIDelay>(), 100, 50 },
        { std::make_unique<mvGUIPhaseVar>(), 100, 80 },
        { std::make_unique<mvGUIPitchShift>(), 100, 50 },
        { std::make_unique<mvGUISquareWave>(), 100, 80 },
        { std::make_unique<mvGUIWaveform>(), 650, 94 },
        { std::make_unique<mvGUIQXVColor>(), 100, 100 },
    };
    for (auto& c : cases)
    {
        EXPECT_EQ (c.display->getWidth(), c.w);
        EXPECT_EQ (c.display->getHeight(), c.h);
        EXPECT_EQ (c.display->getNumChildComponents(), 0);
    }
}

//==============================================================================
TEST (mvGUISquareWave, RateGivesFourToTwentyFourHalfPeriods)
{
    const struct { float rate; int segments; } cases[] = {
        { 0.0f, 4 }, { 0.049f, 4 }, { 0.05f, 5 }, { 0.5f, 14 }, { 1.0f, 24 },
    };
    mvGUISquareWave wave;
    for (auto c : cases)
    {
        wave.setRate (c.rate);
        EXPECT_EQ (wave.segmentCount, c.segments) << "rate " << c.rate;
    }
}

TEST (mvGUISquareWave, OddHeightPutsTheLevelsAt29And51)
{
    // 80 high, factor 0.3: A = trunc(23.28) = 23, half 11 around the middle 40.
    mvGUISquareWave wave;
    wave.colour = opaque;
    const auto image = render (wave);

    EXPECT_NEAR (mvRender::centreY (image, 12), 29.0, 0.05);   // first half-period high
    EXPECT_NEAR (mvRender::centreY (image, 37), 51.0, 0.05);   // second low
    EXPECT_NEAR (mvRender::centreY (image, 62), 29.0, 0.05);
    EXPECT_NEAR (mvRender::centreY (image, 87), 51.0, 0.05);

    // Edges at 0, 25, 50 and 75 and none at the right edge; nothing beyond the levels.
    const auto edges = mvRender::runCentresX (image, 40);
    ASSERT_EQ (edges.size(), 4u);
    EXPECT_NEAR (edges[0], 0.5, 0.05);    // only the right half of the line at x = 0 lies inside
    EXPECT_NEAR (edges[1], 25.0, 0.05);
    EXPECT_NEAR (edges[2], 50.0, 0.05);
    EXPECT_NEAR (edges[3], 75.0, 0.05);
    EXPECT_EQ (mvRender::columnAlphaSum (image, 12, 0, 27), 0);
    EXPECT_EQ (mvRender::columnAlphaSum (image, 12, 31, 80), 0);
}

TEST (mvGUISquareWave, EditorHeightWithFullFactorSpansZeroTo20)
{
    // 21 high, factor 1.0: A = trunc(20.37) = 20, levels at 0 and 20.
    mvGUISquareWave wave;
    wave.setSize (76, 21);
    wave.amplitudeFactor = 1.0f;
    wave.colour = opaque;
    const auto image = render (wave);

    // The line along y = 0 keeps only its lower half.
    EXPECT_NEAR (alphaAt (image, 9, 0), 128, 3);
    EXPECT_EQ (mvRender::columnAlphaSum (image, 9, 1, 21), 0);
    EXPECT_NEAR (mvRender::centreY (image, 28), 20.0, 0.05);
    EXPECT_EQ (mvRender::columnAlphaSum (image, 28, 0, 19), 0);
}

TEST (mvGUISquareWave, NoSegmentsDrawNothingAndOneDrawsARisingEdgeAndAHighHalf)
{
    mvGUISquareWave wave;
    wave.colour = opaque;
    for (int n : { 0, -3 })
    {
        wave.segmentCount = n;
        EXPECT_TRUE (mvRender::isEmpty (render (wave))) << n;
    }

    wave.segmentCount = 1;
    const auto image = render (wave);
    const auto edges = mvRender::runCentresX (image, 40);
    ASSERT_EQ (edges.size(), 1u);
    EXPECT_LT (edges[0], 1.0);
    EXPECT_NEAR (mvRender::centreY (image, 50), 29.0, 0.05);
    EXPECT_NEAR (mvRender::centreY (image, 98), 29.0, 0.05);
}

//==============================================================================
TEST (mvGUIWaveform, TriangleStartsLowAndTurnsAtTheSegmentBounds)
{
    // 650 x 94, 4 ramps, amplitude 47: levels 70 and 24, turns at 162, 325, 487.
    mvGUIWaveform wave;
    const auto image = render (wave);

    const auto lineY = [] (double x, double xa, double ya, double xb, double yb)
    {
        return ya + (yb - ya) * (x - xa) / (xb - xa);
    };
    const struct { int x; double y; } probes[] = {
        { 20, lineY (20.5, 0, 70, 162, 24) },
        { 100, lineY (100.5, 0, 70, 162, 24) },
        { 240, lineY (240.5, 162, 24, 325, 70) },
        { 400, lineY (400.5, 325, 70, 487, 24) },
        { 600, lineY (600.5, 487, 24, 650, 70) },
    };
    for (auto p : probes)
        EXPECT_NEAR (mvRender::centreY (image, p.x), p.y, 0.3) << "x " << p.x;
}

TEST (mvGUIWaveform, AlphaReplacesTheColoursOwn)
{
    // Amplitude 0: a flat line along the middle, one pixel of coverage per column.
    mvGUIWaveform wave;
    wave.amplitude = 0;
    ASSERT_EQ (wave.colour.getARGB(), 0xCC647276u);

    const struct { float alpha; int byte; } cases[] = { { 1.0f, 255 }, { 0.2f, 51 } };
    for (auto c : cases)
    {
        wave.alpha = c.alpha;
        const auto image = render (wave);
        EXPECT_NEAR (mvRender::columnAlphaSum (image, 300, 0, 94), c.byte, 3) << c.alpha;
        EXPECT_NEAR (mvRender::centreY (image, 300), 47.0, 0.05);
    }
}

TEST (mvGUIWaveform, NoSegmentsDrawNothingAndOneIsASingleRisingRamp)
{
    mvGUIWaveform wave;
    wave.setSize (76, 46);
    for (int n : { 0, -1 })
    {
        wave.segmentCount = n;
        EXPECT_TRUE (mvRender::isEmpty (render (wave))) << n;
    }

    // mid 23, half 23: from (0, 46) up to (76, 0).
    wave.segmentCount = 1;
    const auto image = render (wave);
    EXPECT_NEAR (mvRender::centreY (image, 38), 46.0 - 46.0 * 38.5 / 76.0, 0.3);
    EXPECT_NEAR (mvRender::centreY (image, 10), 46.0 - 46.0 * 10.5 / 76.0, 0.3);
}

//==============================================================================
TEST (mvGUIDelay, PositionTruncatesWholeHundredths)
{
    const struct { float value; int position; } cases[] = {
        { 0.0f, 0 }, { 0.01f, 0 }, { 0.999f, 44 }, { 1.0f, 45 }, { 2.0f, 90 },
    };
    mvGUIDelay delay;
    for (auto c : cases)
    {
        delay.setPosition (c.value);
        EXPECT_EQ (delay.position, c.position) << c.value;
    }
}

TEST (mvGUIDelay, ArrowStandsHalfAHeadInPlusThePosition)
{
    mvGUIDelay delay;
    delay.lineThickness = 2;
    const struct { float value; double x; } cases[] = { { 0.0f, 5.0 }, { 1.0f, 50.0 }, { 2.0f, 95.0 } };
    for (auto c : cases)
    {
        delay.setPosition (c.value);
        const auto image = render (delay);
        const auto shaft = mvRender::runCentresX (image, 40);
        ASSERT_EQ (shaft.size(), 1u);
        EXPECT_NEAR (shaft[0], c.x, 0.05) << c.value;
        EXPECT_NEAR (mvRender::runCentresX (image, 5).at (0), c.x, 0.05);   // the head is centred too
    }

    // The dry column's arrow: 164 wide, head 8, so a value of 1 shifts by trunc(0.78 x 100) = 78.
    delay.setSize (164, 40);
    delay.headSize = 8;
    delay.setPosition (1.0f);
    EXPECT_EQ (delay.position, 78);
    EXPECT_NEAR (mvRender::runCentresX (render (delay), 30).at (0), 82.0, 0.05);
}

//==============================================================================
TEST (mvGUIPitchShift, ArrowsFromPitchAndFine)
{
    // Default 100 wide, head 10: the step is the float just below 0.45.
    const struct { float pitch, fine; int pitchX, fineX; } cases[] = {
        { 0.0f, -0.25f, 22, 18 },
        { 0.0f, 0.5f, 22, 30 },
        { 1.0f, -0.25f, 58, 54 },
        { 1.0f, 0.5f, 58, 66 },
        { 0.5f, 0.0f, 40, 40 },
    };
    mvGUIPitchShift arrows;
    arrows.lineThickness = 2;
    arrows.colour = opaque;
    for (auto c : cases)
    {
        arrows.pitch = c.pitch;
        arrows.fine = c.fine;
        arrows.updateArrows();
        const auto image = render (arrows);

        // Above a fifth of the height only the pitch arrow's head is drawn.
        const auto top = mvRender::runCentresX (image, 5);
        ASSERT_EQ (top.size(), 1u);
        EXPECT_NEAR (top[0], c.pitchX, 0.05);

        // Lower down both shafts.
        const auto shafts = mvRender::runCentresX (image, 45);
        if (c.pitchX == c.fineX)
        {
            ASSERT_EQ (shafts.size(), 1u);
            EXPECT_NEAR (shafts[0], c.pitchX, 0.05);
        }
        else
        {
            ASSERT_EQ (shafts.size(), 2u) << c.pitch << " " << c.fine;
            EXPECT_NEAR (shafts[0], juce::jmin (c.pitchX, c.fineX), 0.05);
            EXPECT_NEAR (shafts[1], juce::jmax (c.pitchX, c.fineX), 0.05);
        }
        // The fine arrow stops at a fifth of the height: its head's tip is at y 10.
        if (std::abs (c.fineX - c.pitchX) >= 8)
        {
            EXPECT_EQ (mvRender::columnAlphaSum (image, c.fineX, 0, 9), 0);
            EXPECT_GT (mvRender::columnAlphaSum (image, c.fineX, 10, 12), 0);
        }
    }
}

TEST (mvGUIPitchShift, EditorSizeSpreadsThePitchRange)
{
    // 121 wide with head 6: the step is the float just below 0.575, so pitch
    // 0..1 shifts by 22..68, not 23..69.
    mvGUIPitchShift arrows;
    arrows.setSize (121, 25);
    arrows.headSize = 6;
    arrows.lineThickness = 2;
    arrows.fine = 0.0f;
    const struct { float pitch; int x; } cases[] = { { 0.0f, 25 }, { 1.0f, 71 } };
    for (auto c : cases)
    {
        arrows.pitch = c.pitch;
        arrows.updateArrows();
        EXPECT_NEAR (mvRender::runCentresX (render (arrows), 22).at (0), c.x, 0.05) << c.pitch;
    }
}

//==============================================================================
TEST (mvGUIPhaseVar, CurveFromTheFractionToTheRightEdgeWithADoubleArrow)
{
    mvGUIPhaseVar phase;   // 100 x 80, curve from x 30, arrow from 0 to 30 along y 40
    phase.colour = opaque;
    const auto image = render (phase);

    // Hump between 30 and 65 reaching near the top, trough between 65 and 100 near the bottom.
    EXPECT_GT (alphaAt (image, 47, 10), 200);
    EXPECT_EQ (alphaAt (image, 47, 60), 0);
    EXPECT_GT (alphaAt (image, 82, 70), 200);
    EXPECT_EQ (alphaAt (image, 82, 20), 0);
    EXPECT_EQ (alphaAt (image, 47, 0), 0);

    // The double arrow: a 2-pixel shaft centred on the middle line, heads at both ends.
    EXPECT_NEAR (mvRender::centreY (image, 15, 30, 50), 40.0, 0.05);
    EXPECT_EQ (mvRender::columnAlphaSum (image, 15, 0, 38), 0);
    EXPECT_GT (mvRender::columnAlphaSum (image, 2, 30, 50), mvRender::columnAlphaSum (image, 15, 30, 50));
    EXPECT_GT (mvRender::columnAlphaSum (image, 27, 30, 50), mvRender::columnAlphaSum (image, 15, 30, 50));

    // Half the fraction moves the curve's start, not its end.
    phase.curveFraction = 0.1f;
    const auto wider = render (phase);
    EXPECT_GT (alphaAt (wider, 32, 10), 200);
    EXPECT_GT (alphaAt (wider, 77, 70), 200);
    EXPECT_EQ (alphaAt (wider, 47, 10), 0);
}

//==============================================================================
namespace
{
    struct StarCase { juce::uint32 mask; int opacity; int centreAlpha; };
}

TEST (mvGUIQXVColor, FillAlphaFollowsOpacityUnlessMasked)
{
    // 0xCC647276 fill: the alpha byte is replaced, trunc(a x 255.996).
    const StarCase cases[] = {
        { 0xFFFFFFFF, 50, 127 },
        { 0xFFFFFFFF, 100, 255 },
        { 0xFFFFFFFF, 0, 0 },
        { 0x22FFFFFF, 50, 25 },
        { 0x22FFFFFF, 100, 25 },
        { 0xFEFFFFFF, 100, 25 },   // only opaque white counts as on
    };
    mvGUIQXVColor star;
    star.sizePercent = 100;
    for (auto c : cases)
    {
        star.maskColour = juce::Colour (c.mask);
        star.opacity = c.opacity;
        const auto image = render (star);
        EXPECT_EQ (alphaAt (image, 50, 50), c.centreAlpha) << std::hex << c.mask << std::dec << " " << c.opacity;
    }
}

TEST (mvGUIQXVColor, DimmingMaskHidesTheDefaultOutline)
{
    mvGUIQXVColor star;
    star.sizePercent = 100;
    star.opacity = 0;   // no fill: only the outline shows

    const auto active = render (star);
    EXPECT_EQ (alphaAt (active, 50, 50), 0);
    EXPECT_GT (mvRender::maxAlpha (active), 100);

    // 0xCC647276 AND 0x22FFFFFF has alpha 0; the fill dims to 0.1.
    star.maskColour = juce::Colour (0x22FFFFFF);
    const auto dimmed = render (star);
    EXPECT_EQ (mvRender::maxAlpha (dimmed), 25);
}

TEST (mvGUIQXVColor, AmountMorphsFromCornersToEdges)
{
    mvGUIQXVColor star;
    star.sizePercent = 100;
    star.opacity = 100;
    star.fillColour = opaque;
    star.outlineColour = juce::Colour (0x00000000);

    // Amount 0: points a quarter inside the edges, corners on the square's corners.
    const auto corners = render (star);
    EXPECT_EQ (alphaAt (corners, 5, 5), 255);
    EXPECT_EQ (alphaAt (corners, 94, 94), 255);
    EXPECT_EQ (alphaAt (corners, 50, 20), 0);   // above the top point at 25
    EXPECT_EQ (alphaAt (corners, 50, 30), 255);
    EXPECT_EQ (alphaAt (corners, 80, 50), 0);   // right of the right point at 75

    // Amount 100: points on the edges' middles, corners a third of the side inwards.
    star.setAmount (1.0f);
    ASSERT_EQ (star.amount, 100);
    const auto points = render (star);
    EXPECT_EQ (alphaAt (points, 50, 2), 255);
    EXPECT_EQ (alphaAt (points, 97, 50), 255);
    EXPECT_EQ (alphaAt (points, 5, 5), 0);
    EXPECT_EQ (alphaAt (points, 20, 20), 0);
    EXPECT_EQ (alphaAt (points, 36, 36), 255);   // inside the top-left corner at 33.3
}

TEST (mvGUIQXVColor, SizeShrinksAroundTheWidthsCentre)
{
    mvGUIQXVColor star;
    star.fillColour = opaque;
    star.opacity = 100;

    // Half the width: the star fits in 25..75.
    star.sizePercent = 50;
    const auto half = mvRender::drawnBounds (render (star));
    EXPECT_GE (half.getX(), 24);
    EXPECT_LE (half.getRight(), 76);
    EXPECT_GE (half.getY(), 24);
    EXPECT_LE (half.getBottom(), 76);

    // Size 0: a degenerate star at the centre draws at most a speck.
    star.sizePercent = 0;
    star.setAmount (0.7f);
    const auto none = mvRender::drawnBounds (render (star));
    if (! none.isEmpty())
    {
        EXPECT_TRUE (juce::Rectangle<int> (48, 48, 4, 4).contains (none)) << none.toString();
    }

    // Laid out from the width alone: in a wide, short box the star sits at (c, c).
    star.setSize (100, 60);
    star.sizePercent = 50;
    const auto wide = mvRender::drawnBounds (render (star));
    EXPECT_GE (wide.getY(), 24);
    EXPECT_LE (wide.getBottom(), 60);
}

TEST (mvGUIQXVColor, SettersRoundHalfUp)
{
    const struct { float value; int percent; } cases[] = {
        { 0.0f, 0 }, { 0.259f, 26 }, { 0.994f, 99 }, { 0.999f, 100 }, { 1.0f, 100 },
    };
    mvGUIQXVColor star;
    for (auto c : cases)
    {
        star.setAmount (c.value);
        star.setOpacity (c.value);
        EXPECT_EQ (star.amount, c.percent) << c.value;
        EXPECT_EQ (star.opacity, c.percent) << c.value;
    }
}

//==============================================================================
namespace
{
    const juce::Colour lowRed { 0xFFFF0000 };
    const juce::Colour highBlue { 0xFF0000FF };

    juce::Image renderEq (float lowGain, float lowFrequency, float highGain, float highFrequency)
    {
        mvGUI2BandEQ eq;   // 149 x 48
        eq.setColours (lowRed, juce::Colour (0x00000000), highBlue, juce::Colour (0x00000000), 0.5f);
        eq.lowGain = lowGain;
        eq.lowFrequency = lowFrequency;
        eq.highGain = highGain;
        eq.highFrequency = highFrequency;
        return render (eq);
    }
}

TEST (mvGUI2BandEQ, MiddleLevelsGiveTwoRectanglesOverTheLowerHalf)
{
    const auto image = renderEq (0.5f, 0.3f, 0.5f, 0.7f);
    for (int x : { 1, 40, 74, 110, 147 })
    {
        EXPECT_EQ (mvRender::columnAlphaSum (image, x, 0, 24), 0) << x;
        for (int y : { 25, 36, 47 })
            EXPECT_EQ (image.getPixelAt (x, y).getARGB(), highBlue.getARGB()) << x << "," << y;
    }
}

TEST (mvGUI2BandEQ, ShelvesRiseAndFallOnTheirOwnSide)
{
    const struct { float lowGain, lowFrequency, highGain, highFrequency; int x, y; juce::uint32 argb; } cases[] = {
        { 1.0f, 0.5f, 0.5f, 0.5f, 5, 2, 0xFFFF0000 },     // low shelf at the top edge, left
        { 1.0f, 0.5f, 0.5f, 0.5f, 140, 2, 0x00000000 },   // nothing above the middle on the right
        { 0.5f, 0.5f, 1.0f, 0.5f, 144, 2, 0xFF0000FF },   // high shelf mirrored
        { 0.5f, 0.5f, 1.0f, 0.5f, 5, 2, 0x00000000 },
        { 1.0f, 0.0f, 0.5f, 0.5f, 2, 5, 0x00000000 },     // knee 0: the flat part lies left of the display
    };
    for (auto c : cases)
    {
        const auto image = renderEq (c.lowGain, c.lowFrequency, c.highGain, c.highFrequency);
        EXPECT_EQ (image.getPixelAt (c.x, c.y).getARGB(), c.argb)
            << c.lowGain << " " << c.lowFrequency << " " << c.highGain << " at " << c.x << "," << c.y;
    }

    // A low shelf at 0 cuts a notch out of the lower half left of its knee,
    // where only the high shape shows.
    mvGUI2BandEQ eq;
    eq.setColours (lowRed, juce::Colour (0x00000000), juce::Colour (0x00000000), juce::Colour (0x00000000), 0.5f);
    eq.lowGain = 0.0f;
    eq.lowFrequency = 0.5f;
    const auto notch = render (eq);
    EXPECT_EQ (alphaAt (notch, 5, 40), 0);
    EXPECT_EQ (notch.getPixelAt (120, 40).getARGB(), lowRed.getARGB());
}

TEST (mvGUI2BandEQ, OutlinesAreStrokedInTheirOwnColours)
{
    mvGUI2BandEQ eq;
    eq.lowFrequency = 0.5f;
    eq.setColours (juce::Colour (0x00000000), juce::Colour (0xFFFF0000),
                   juce::Colour (0x00000000), juce::Colour (0xFF0000FF), 2.0f);
    const auto image = render (eq);

    // Both outlines run along the bottom edge and the middle line; the high one is drawn last.
    EXPECT_EQ (image.getPixelAt (70, 47).getARGB(), 0xFF0000FFu);
    EXPECT_EQ (image.getPixelAt (70, 30).getAlpha(), 0);
    EXPECT_GT (image.getPixelAt (70, 24).getAlpha(), 0);
}

//==============================================================================
// A host can store any float. Each display is fed one wild value the way the
// editor feeds it, at its editor size, and painted at an offset into a larger
// image: it must return at once and leave everything outside itself alone.
// Not-a-number leaves the displays blank (the star is left a speck at most,
// its size being 0).
TEST (mvSectionDisplays, WildValuesStayInsideTheDisplay)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<juce::Component> (float)> make;
    };
    const Case cases[] = {
        { "delay", [] (float v)
          {
              auto d = std::make_unique<mvGUIDelay>();
              d->setSize (164, 40);
              d->headSize = 8;
              d->colour = opaque;
              d->setPosition (v);
              return std::unique_ptr<juce::Component> (std::move (d));
          } },
        { "pitch", [] (float v)
          {
              auto p = std::make_unique<mvGUIPitchShift>();
              p->setSize (121, 25);
              p->headSize = 6;
              p->colour = opaque;
              p->pitch = v;
              p->fine = static_cast<float> (static_cast<double> (v) - 0.5);
              p->updateArrows();
              return std::unique_ptr<juce::Component> (std::move (p));
          } },
        { "phase curve", [] (float v)
          {
              auto p = std::make_unique<mvGUIPhaseVar>();
              p->setSize (75, 24);
              p->colour = opaque;
              p->curveFraction = static_cast<float> (0.5 * static_cast<double> (v));
              return std::unique_ptr<juce::Component> (std::move (p));
          } },
        { "square wave", [] (float v)
          {
              auto w = std::make_unique<mvGUISquareWave>();
              w->setSize (76, 48);
              w->colour = opaque;
              w->amplitudeFactor = v;
              w->setRate (v);
              return std::unique_ptr<juce::Component> (std::move (w));
          } },
        { "waveform", [] (float v)
          {
              auto w = std::make_unique<mvGUIWaveform>();
              w->setSize (76, 46);
              w->colour = opaque;
              w->segmentCount = mvSegmentsForRate (static_cast<double> (v));
              w->amplitude = mvTruncToInt (50.0 * static_cast<double> (v));
              return std::unique_ptr<juce::Component> (std::move (w));
          } },
        { "star", [] (float v)
          {
              auto s = std::make_unique<mvGUIQXVColor>();
              s->setSize (45, 45);
              s->fillColour = opaque;
              s->outlineColour = opaque;
              s->sizePercent = mvTruncToInt (100.0 * static_cast<double> (v));
              s->setAmount (v);
              s->setOpacity (v);
              return std::unique_ptr<juce::Component> (std::move (s));
          } },
        { "EQ curve", [] (float v)
          {
              auto e = std::make_unique<mvGUI2BandEQ>();
              e->setSize (76, 48);
              e->setColours (opaque, opaque, opaque, opaque, 1.0f);
              e->lowGain = e->highGain = e->lowFrequency = e->highFrequency = v;
              return std::unique_ptr<juce::Component> (std::move (e));
          } },
    };

    constexpr int margin = 30;
    const juce::Colour ground (0xFF808080);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& c : cases)
    {
        for (float v : { 1.0e30f, -1.0e30f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), nan })
        {
            auto display = c.make (v);
            const auto inside = display->getLocalBounds().translated (margin, margin);
            juce::Image image (juce::Image::ARGB, inside.getWidth() + 2 * margin, inside.getHeight() + 2 * margin, true);
            {
                juce::Graphics g (image);
                g.fillAll (ground);
                g.setOrigin (margin, margin);
                display->paintEntireComponent (g, false);
            }

            int outside = 0, drawnInside = 0;
            for (int y = 0; y < image.getHeight(); ++y)
                for (int x = 0; x < image.getWidth(); ++x)
                    if (image.getPixelAt (x, y) != ground)
                        ++(inside.contains (x, y) ? drawnInside : outside);
            EXPECT_EQ (outside, 0) << c.name << " at " << v;
            if (std::isnan (v))
                EXPECT_LE (drawnInside, std::string (c.name) == "star" ? 4 : 0) << c.name;
        }
    }
}
