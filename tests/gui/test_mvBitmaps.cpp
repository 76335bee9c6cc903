// The embedded bitmaps: decoded through the framework's PNG reader, each at
// the size, format and frame layout the widgets select frames by.

#include "mvBinaryData.h"
#include "mvGuiTestSupport.h"
#include "mvGUIWumblerBG.h"

#include <cmath>
#include <cstring>

namespace
{
    enum class Format { rgbaOpaque, rgba, rgbOpaque };

    struct Entry
    {
        const char* name;
        const char* data;
        int size;
        int width, height;
        Format format;
        int frames;
    };

#define MV_BITMAP(symbol) #symbol, mvBinaryData::symbol##_png, mvBinaryData::symbol##_pngSize

    const Entry inventory[] = {
        { MV_BITMAP (background),        861,  513, Format::rgbaOpaque, 1 },
        { MV_BITMAP (infoOverlay),       794,  383, Format::rgbOpaque,  1 },
        { MV_BITMAP (balanceKnob),        70, 2368, Format::rgba,      64 },
        { MV_BITMAP (balanceSmallKnob),   57, 1920, Format::rgba,      64 },
        { MV_BITMAP (powerButton),        46,   68, Format::rgba,       2 },
        { MV_BITMAP (inputSelectL),       28,   44, Format::rgba,       2 },
        { MV_BITMAP (inputSelectR),       28,   44, Format::rgba,       2 },
        { MV_BITMAP (stereoSelect),       10,   26, Format::rgba,       2 },
        { MV_BITMAP (channelSelect1),     23,   46, Format::rgba,       2 },
        { MV_BITMAP (channelSelect2),     24,   46, Format::rgba,       2 },
        { MV_BITMAP (channelSelect3),     24,   46, Format::rgba,       2 },
        { MV_BITMAP (channelSelect4),     23,   46, Format::rgba,       2 },
        { MV_BITMAP (browserButton),      46,   50, Format::rgba,       2 },
        { MV_BITMAP (browserEditButton),  46,   50, Format::rgba,       2 },
        { MV_BITMAP (masterDryButton),    70,   20, Format::rgbaOpaque, 2 },
        { MV_BITMAP (channelButton),      70,   20, Format::rgbaOpaque, 2 },
        { MV_BITMAP (qxvButton),          70,   20, Format::rgbaOpaque, 2 },
        { MV_BITMAP (modulationButton),   70,   20, Format::rgbaOpaque, 2 },
        { MV_BITMAP (phaseButton),        70,   20, Format::rgbaOpaque, 2 },
        { MV_BITMAP (ampButton),          70,   20, Format::rgbaOpaque, 2 },
        { MV_BITMAP (eqButton),           70,   20, Format::rgbaOpaque, 2 },
        { MV_BITMAP (pitchshiftButton),   70,   20, Format::rgbaOpaque, 2 },
        { MV_BITMAP (fineButton),         70,   20, Format::rgbaOpaque, 2 },
        { MV_BITMAP (presetLibrary),     696,  141, Format::rgbaOpaque, 1 },
        { MV_BITMAP (presetSave),        262,  241, Format::rgbaOpaque, 1 },
    };

#undef MV_BITMAP

    juce::Image decode (const Entry& e)
    {
        return juce::ImageCache::getFromMemory (e.data, e.size);
    }

    // The PNG header itself: bit depth and colour type (6 RGBA, 2 RGB).
    void readHeader (const Entry& e, int& bitDepth, int& colourType)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*> (e.data);
        ASSERT_GT (e.size, 26);
        ASSERT_EQ (0, std::memcmp (bytes + 12, "IHDR", 4));
        bitDepth = bytes[24];
        colourType = bytes[25];
    }

    // The needle's direction in one frame, in degrees from upright
    // (positive to the right): the ink away from the hub, seen from the hub.
    // The hub is what every frame has in common.
    struct NeedleReader
    {
        explicit NeedleReader (const juce::Image& strip, int frameHeight) : h (frameHeight), source (strip)
        {
            double sx = 0.0, sy = 0.0;
            int count = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < strip.getWidth(); ++x)
                {
                    bool everywhere = true;
                    for (int k : { 0, 21, 42, 63 })
                        everywhere = everywhere && strip.getPixelAt (x, k * h + y).getAlpha() > 230;
                    if (everywhere)
                    {
                        sx += x;
                        sy += y;
                        ++count;
                    }
                }
            pivot = { sx / count, sy / count };
            hubRadius = std::sqrt (count / juce::MathConstants<double>::pi);
        }

        double angle (int frame) const
        {
            double sx = 0.0, sy = 0.0, sum = 0.0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < source.getWidth(); ++x)
                {
                    const double a = source.getPixelAt (x, frame * h + y).getFloatAlpha();
                    if (a > 0.0 && juce::Point<double> (x, y).getDistanceFrom (pivot) > hubRadius + 2.0)
                    {
                        sx += a * x;
                        sy += a * y;
                        sum += a;
                    }
                }
            return juce::radiansToDegrees (std::atan2 (sx / sum - pivot.x, pivot.y - sy / sum));
        }

        int h;
        const juce::Image& source;
        juce::Point<double> pivot;
        double hubRadius = 0.0;
    };
}

TEST (mvBitmaps, EveryBitmapDecodesAtItsSizeAndFormat)
{
    ASSERT_EQ (25, static_cast<int> (std::size (inventory)));
    ASSERT_EQ (25, mvBinaryData::namedResourceListSize);

    for (const auto& e : inventory)
    {
        SCOPED_TRACE (e.name);
        int bitDepth = 0, colourType = 0;
        readHeader (e, bitDepth, colourType);
        EXPECT_EQ (8, bitDepth);
        EXPECT_EQ (e.format == Format::rgbOpaque ? 2 : 6, colourType);

        const auto image = decode (e);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (e.width, image.getWidth());
        EXPECT_EQ (e.height, image.getHeight());
        EXPECT_EQ (0, e.height % e.frames);
        EXPECT_EQ (e.format != Format::rgbOpaque, image.hasAlphaChannel());

        if (e.format == Format::rgba)
        {
            // Shapes on a transparent ground, with soft edges.
            EXPECT_FALSE (mvtest::isOpaque (image));
            EXPECT_FALSE (mvtest::allPixels (image, image.getBounds(), [] (juce::Colour c)
                                             { return c.getAlpha() == 0 || c.getAlpha() == 255; }));
        }
        else
        {
            EXPECT_TRUE (mvtest::isOpaque (image));
        }
    }
}

TEST (mvBitmaps, TwoFrameStripsShowDifferentOffAndOnPictures)
{
    for (const auto& e : inventory)
    {
        if (e.frames != 2)
            continue;
        SCOPED_TRACE (e.name);
        const auto strip = decode (e);
        const int h = e.height / 2;
        const auto off = mvtest::frameOf (strip, 0, h);
        const auto on = mvtest::frameOf (strip, 1, h);
        // A clear change: at least a tenth of the frame differs visibly.
        EXPECT_GT (mvtest::countDifferences (on, off, {}, 24), e.width * h / 10);
    }
}

TEST (mvBitmaps, FilmStripNeedlesSweepFromLeftThroughUprightToRight)
{
    for (const auto* e : { &inventory[2], &inventory[3] })
    {
        SCOPED_TRACE (e->name);
        const auto strip = decode (*e);
        const NeedleReader needle (strip, e->height / 64);
        ASSERT_GT (needle.hubRadius, 1.0);

        double previous = -180.0;
        for (int k = 0; k < 64; ++k)
        {
            const double a = needle.angle (k);
            EXPECT_GT (a, previous) << "frame " << k;
            previous = a;
        }
        EXPECT_LT (needle.angle (0), -60.0);    // full left
        EXPECT_LT (needle.angle (31), 0.0);     // upright lies between 31 and 32
        EXPECT_GT (needle.angle (32), 0.0);
        EXPECT_GT (needle.angle (63), 60.0);    // full right
    }
}

// The channel knobs of rows 2 to 4 are 37 high and show the top 7 rows of
// the next frame below their own; channel 1's is only 51 wide. The small
// strip keeps those rows and columns empty so neither shows a stray needle.
TEST (mvBitmaps, SmallKnobFramesLeaveTheBleedRowsAndClippedColumnsEmpty)
{
    const auto strip = decode (inventory[3]);
    for (int k = 0; k < 64; ++k)
    {
        SCOPED_TRACE (k);
        EXPECT_TRUE (mvtest::isFullyTransparent (strip, { 0, k * 30, 57, 7 }));
        EXPECT_TRUE (mvtest::isFullyTransparent (strip, { 51, k * 30, 6, 30 }));
    }
}

TEST (mvBitmaps, DecodedOnceAndSharedThroughTheImageCache)
{
    const auto& e = inventory[0];
    const auto first = decode (e);
    const auto second = decode (e);
    EXPECT_TRUE (first == second);   // the same pixel data, not a copy

    // Two backgrounds (two open editors) show the same picture.
    mvGUIWumblerBG a, b;
    EXPECT_EQ (0, mvtest::countDifferences (mvtest::render (a), mvtest::render (b)));
}
