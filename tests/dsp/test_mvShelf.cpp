#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "mvShelf.h"
#include "unitTestSupport.h"

namespace
{
    template <typename Filter>
    double gainDbAt (Filter& filter, double hz)
    {
        const auto in = sine (hz, 44100);
        std::vector<float> out (in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
            out[i] = filter.process (in[i]);
        return 20.0 * std::log10 (rms (out, 4410) / rms (in, 4410));
    }

    // a1 of either shelf from the series prewarp at corner f, in double.
    double seriesA1 (double f, double sr = 44100.0)
    {
        const double w = 3.14159 / sr * f;
        const double t = std::pow (w, 5) * 0.133333 + std::pow (w, 3) * 0.3333333 + w;
        return (1.0 - t) / (t + 1.0);
    }
}

TEST (Shelf, CoefficientsAt1000Hz12dB)
{
    mvBiLin1pHS high;
    high.setFrequency (1000.0f);
    high.setGain (12.0f);
    mvBiLin1pLS low;
    low.setFrequency (1000.0f);
    low.setGain (12.0f);

    struct Case { const char* name; float actual; float expected; };
    const Case cases[] = {
        { "high a1", high.a1, 0.749633f },
        { "high b0", high.b0, 3.607596f },
        { "high b1", high.b1, -3.357229f },
        { "low a1", low.a1, 0.931023f },
        { "low b0", low.b0, 1.102800f },
        { "low b1", low.b1, -0.828223f },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (c.actual, c.expected, 1e-6f) << c.name;
}

TEST (Shelf, HighShelfResponseIsHalfTheGainAtTheCorner)
{
    struct Case { double hz; double db; };
    const Case cases[] = { { 1000.0, 5.97 }, { 5000.0, 11.44 }, { 20000.0, 12.0 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.hz);
        mvBiLin1pHS high;
        high.setFrequency (1000.0f);
        high.setGain (12.0f);
        EXPECT_NEAR (gainDbAt (high, c.hz), c.db, 0.05);
    }
}

TEST (Shelf, LowShelfGainIsASquaredAtDcAndOneAtNyquist)
{
    mvBiLin1pLS low;
    low.setFrequency (1000.0f);
    low.setGain (12.0f);
    const float a = std::pow (1.05925f, 12.0f);
    float y = 0.0f;
    for (int i = 0; i < 20000; ++i)
        y = low.process (1.0f);
    EXPECT_NEAR (y, a * a, 1e-3f);

    mvBiLin1pLS nyquist;
    nyquist.setFrequency (1000.0f);
    nyquist.setGain (12.0f);
    for (int i = 0; i < 20000; ++i)
        y = nyquist.process ((i & 1) ? -1.0f : 1.0f);
    EXPECT_NEAR (std::fabs (y), 1.0f, 1e-3f);
}

TEST (Shelf, ZeroDbIsTransparentForEveryCorner)
{
    int highDiffers = 0;
    for (float f = 5.0f; f < 22000.0f; f *= 1.05f)
    {
        SCOPED_TRACE (f);
        mvBiLin1pHS high;
        high.setFrequency (f);
        high.setGain (0.0f);
        mvBiLin1pLS low;
        low.setFrequency (f);
        low.setGain (0.0f);
        EXPECT_EQ (high.b0, 1.0f);
        EXPECT_EQ (low.b0, 1.0f);
        EXPECT_EQ (low.b1, -low.a1);
        // b1 = 1 - a1 - b0 rounds through b0 + a1 (about 1 + a1), so it may land
        // one unit in the last place of that sum off -a1.
        EXPECT_NEAR (high.b1, -high.a1, FLT_EPSILON) << high.b1 << " vs " << -high.a1;
        highDiffers += high.b1 != -high.a1;
    }
    EXPECT_GT (highDiffers, 0);

    for (double hz : { 100.0, 3000.0, 15000.0 })
    {
        mvShelf both;
        both.highShelf->setFrequency (2000.0f);
        both.highShelf->setGain (0.0f);
        both.lowShelf->setFrequency (200.0f);
        both.lowShelf->setGain (0.0f);
        EXPECT_NEAR (gainDbAt (both, hz), 0.0, 1e-4) << hz;
    }
}

TEST (Shelf, CornerIsClampedToTheSampleRateLimits)
{
    // 20000 Hz at +12 dB moves the high corner to about 39900 Hz, above SR / 2.125.
    mvBiLin1pHS high;
    high.setFrequency (20000.0f);
    high.setGain (12.0f);
    EXPECT_NEAR (high.a1, seriesA1 (44100.0 / 2.125), 1e-5);
    mvBiLin1pHS higher;
    higher.setGain (12.0f);
    higher.setFrequency (50000.0f);
    EXPECT_EQ (higher.a1, high.a1);
    EXPECT_EQ (higher.b0, high.b0);

    // 1 Hz at 0 dB is below SR / 24576 = 1.794434 Hz.
    mvBiLin1pLS low;
    low.setFrequency (1.0f);
    low.setGain (0.0f);
    EXPECT_NEAR (low.a1, seriesA1 (44100.0 / 24576.0), 1e-7);
    EXPECT_NE (low.a1, (float) seriesA1 (1.0));
}

TEST (Shelf, SettersKeepTheOtherValueAndCalcCoeffsStoresNothing)
{
    mvBiLin1pHS viaSetters;
    viaSetters.setGain (-6.0f);
    viaSetters.setFrequency (3000.0f);
    EXPECT_EQ (viaSetters.frequency, 3000.0f);
    EXPECT_EQ (viaSetters.gainDb, -6.0f);

    mvBiLin1pHS direct;
    direct.calcCoeffs (3000.0f, -6.0f);
    EXPECT_EQ (direct.frequency, 0.0f);
    EXPECT_EQ (direct.gainDb, 0.0f);
    EXPECT_EQ (direct.a1, viaSetters.a1);
    EXPECT_EQ (direct.b0, viaSetters.b0);
    EXPECT_EQ (direct.b1, viaSetters.b1);
}

TEST (Shelf, CoefficientsFollowTheSampleRateAtRecalculation)
{
    mvBiLin1pLS at44;
    at44.setFrequency (1000.0f);
    at44.setGain (9.0f);
    ScopedSampleRate rate (88200.0f);
    mvBiLin1pLS at88;
    at88.setFrequency (2000.0f); // same corner relative to the rate
    at88.setGain (9.0f);
    EXPECT_EQ (at88.a1, at44.a1);
    EXPECT_EQ (at88.b0, at44.b0);
    EXPECT_EQ (at88.b1, at44.b1);
}

TEST (Shelf, AntiDenormalOffsetsAndChainOrder)
{
    mvBiLin1pHS high;
    mvBiLin1pLS low;
    high.process (0.0f);
    low.process (0.0f);
    EXPECT_EQ (high.x1, 1e-12f);         // added in float
    EXPECT_EQ (low.x1, (float) 1e-10);   // added in double

    mvShelf chain;
    mvBiLin1pHS h;
    mvBiLin1pLS l;
    for (auto* s : { chain.highShelf, &h })
    {
        s->setFrequency (800.0f);
        s->setGain (7.0f);
    }
    for (auto* s : { chain.lowShelf, &l })
    {
        s->setFrequency (150.0f);
        s->setGain (-5.0f);
    }
    const auto in = sine (440.0, 500);
    for (float x : in)
        ASSERT_EQ (chain.process (x), l.process (h.process (x)));
}
