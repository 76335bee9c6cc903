// Spectral comb stage: the mask, the block filter's latency and framing, the
// circular mask shift, and the comb's effect on the spectrum of noise.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <complex>
#include <memory>
#include <vector>

#include "mvFFTFilter.h"
#include "mvHelpers.h"
#include "mvWumbler.h"
#include "spectralTestSupport.h"

namespace
{
constexpr int fftSize = 1024;
constexpr int hopSize = 512;
constexpr int padSize = fftSize - hopSize;

// Sets the process-wide sample rate for one test and restores 44100 after it.
class SampleRateOverride
{
public:
    explicit SampleRateOverride (float rate) { sampleRate.store (rate, std::memory_order_relaxed); }
    ~SampleRateOverride() { sampleRate.store (44100.0f, std::memory_order_relaxed); }
    SampleRateOverride (const SampleRateOverride&) = delete;
    SampleRateOverride& operator= (const SampleRateOverride&) = delete;
};

// Runs consecutive blocks of input through one filter and returns what it hands back.
std::vector<float> runFilter (mvFFTFilter& filter, const std::vector<float>& input, const float* mask, float depth, int shift)
{
    std::vector<float> out = input;
    for (size_t start = 0; start + hopSize <= out.size(); start += hopSize)
        filter.processBlock (out.data() + start, mask, depth, shift);
    return out;
}

double binGain (const float* mask, float depth, int bin, int shift)
{
    return 1.0 - (double) (depth * mask[(bin + shift) % fftSize]);
}

// Double-precision model of the filter: each block, centred in a zero-padded
// frame, is filtered by the gains of bins 0 to N/2; the filtered frames are
// summed at their own positions. Element a + hopSize is output sample a, for
// a from -hopSize on (the first call hands back the block before the input).
std::vector<double> referenceOutput (const std::vector<float>& input, const float* mask, float depth, int shift)
{
    const int blocks = (int) input.size() / hopSize;
    std::vector<double> out (input.size() + 2 * fftSize, 0.0);

    for (int s = 0; s < blocks; ++s)
    {
        ComplexVector frame ((size_t) fftSize, 0.0);
        for (int i = 0; i < hopSize; ++i)
            frame[(size_t) (padSize / 2 + i)] = input[(size_t) (s * hopSize + i)];

        ComplexVector spectrum = directDft (frame, fftSize / 2 + 1);
        for (int k = 0; k <= fftSize / 2; ++k)
            spectrum[(size_t) k] *= binGain (mask, depth, k, shift);

        const std::vector<double> filtered = directInverseReal (spectrum, fftSize);
        const int frameStart = s * hopSize - padSize / 2;
        for (int i = 0; i < fftSize; ++i)
            out[(size_t) (frameStart + i + hopSize)] += filtered[(size_t) i];
    }
    return out;
}

std::vector<float> maskFor (float p)
{
    mvWumbler stage (fftSize, hopSize);
    stage.buildMask (p);
    return std::vector<float> (stage.mask, stage.mask + fftSize);
}

std::vector<float> unitMask (int element)
{
    std::vector<float> mask ((size_t) fftSize, 0.0f);
    mask[(size_t) element] = 1.0f;
    return mask;
}

//------------------------------------------------------------------ the stage

TEST (WumblerStage, StartsNeutralWithTwoFiltersOfTheGivenSizes)
{
    mvWumbler stage (fftSize, hopSize);

    EXPECT_EQ (stage.depth, 0.0f);
    EXPECT_EQ (stage.binShift, 0);
    EXPECT_FALSE (stage.bypassed);
    EXPECT_EQ (stage.process (0.25f), 0.25f);
    ASSERT_NE (stage.filterLeft, nullptr);
    ASSERT_NE (stage.filterRight, nullptr);
    EXPECT_NE (stage.filterLeft, stage.filterRight);
    for (const mvFFTFilter* filter : { stage.filterLeft, stage.filterRight })
    {
        EXPECT_EQ (filter->fftSize, fftSize);
        EXPECT_EQ (filter->hopSize, hopSize);
        EXPECT_EQ (filter->padSize, padSize);
    }
}

// Reference figures at 44100 Hz for the constructor's p = 20, given to six decimals.
TEST (WumblerMask, ConstructorBuildsShapeTwentyAt44100)
{
    mvWumbler stage (fftSize, hopSize);

    EXPECT_EQ (stage.mask[0], 0.0f);
    EXPECT_NEAR (stage.mask[1], 0.414685f, 6e-7f);
    EXPECT_NEAR (stage.mask[10], 0.154045f, 6e-7f);
    EXPECT_NEAR (stage.mask[100], -0.985146f, 6e-7f);
}

TEST (WumblerMask, RebuildUsesTheSampleRateOfTheMoment)
{
    mvWumbler stage (fftSize, hopSize);
    const std::vector<float> at44100 (stage.mask, stage.mask + fftSize);

    SampleRateOverride rate (88200.0f);
    EXPECT_EQ (stage.mask[100], at44100[100]) << "the mask changes only when rebuilt";

    stage.buildMask (20.0f);
    // The mask follows bin frequency: at twice the rate, bin i sits where bin 2i sat.
    EXPECT_NEAR (stage.mask[50], -0.985146f, 6e-7f);
    EXPECT_NEAR (stage.mask[5], 0.154045f, 6e-7f);
    for (int i = 1; i < fftSize / 2; ++i)
        ASSERT_NEAR (stage.mask[i], at44100[(size_t) (2 * i)], 2e-7f) << "element " << i;
    EXPECT_GT (std::fabs (stage.mask[100] - at44100[100]), 0.1f);
}

// A rebuild with the shape and rate of the last one may keep the mask; any
// other shape, however close, is built anew, and going back gives the same bits.
TEST (WumblerMask, EachShapeChangeRebuildsAndReturningRestoresTheBits)
{
    mvWumbler stage (fftSize, hopSize);
    const std::vector<float> at20 (stage.mask, stage.mask + fftSize);

    stage.buildMask (std::nextafter (20.0f, 21.0f));
    EXPECT_NE (std::vector<float> (stage.mask, stage.mask + fftSize), at20);
    stage.buildMask (30.0f);
    EXPECT_GT (std::fabs (stage.mask[100] - at20[100]), 0.1f);
    stage.buildMask (20.0f);
    EXPECT_EQ (std::memcmp (stage.mask, at20.data(), sizeof (float) * (size_t) fftSize), 0);
}

TEST (WumblerMask, FractionalShapeKeepsDoublePrecisionThroughout)
{
    // Shape 0.123 gives p = 8.92, for which 49 - p is not exact in single
    // precision: a float step anywhere shifts the ripples by up to 1.7e-5.
    const float p = 0.123f * 40.0f + 4.0f;
    const std::vector<float> mask = maskFor (p);

    const long double s = 22000.0L / 44100.0L;
    for (int i = 0; i < fftSize; ++i)
    {
        const long double x = 6.28L * i / fftSize / s;
        const long double expected = 0.7L * (std::sin (x * p) + std::sin (x * (49.0L - p)));
        // Three roundings to float on the way.
        ASSERT_NEAR (mask[(size_t) i], (double) expected, 2.5e-7) << "element " << i;
    }
}

// Every step in double, 6.28 included: the formula written out here must give
// the same bits. Read as the float nearest 6.28 (6.2800002098...), the constant
// moves nearly every element at p = 8.92 by a unit in the last place or more.
TEST (WumblerMask, ElementsMatchTheDoubleFormulaBitForBit)
{
    const float p = 0.123f * 40.0f + 4.0f;
    const std::vector<float> mask = maskFor (p);

    const auto element = [p] (int i, double twoPi)
    {
        const double s = (double) 22000.0f / (double) 44100.0f;
        const double x = twoPi * (double) i / (double) fftSize / s;
        float m = (float) std::sin (x * (double) p);
        m = (float) (std::sin (x * (49.0 - (double) p)) + (double) m);
        return (float) ((double) m * 0.7);
    };

    int differing = -1;
    for (int i = 0; i < fftSize; ++i)
    {
        ASSERT_EQ (mvdsp::floatBits (mask[(size_t) i]), mvdsp::floatBits (element (i, 6.28))) << "element " << i;
        if (differing < 0 && element (i, 6.28) != element (i, (double) 6.28f))
            differing = i;
    }
    ASSERT_GE (differing, 0) << "no element tells the two readings of 6.28 apart";
    EXPECT_NE (mvdsp::floatBits (mask[(size_t) differing]), mvdsp::floatBits (element (differing, (double) 6.28f)));
}

TEST (WumblerMask, StaysWithinTheSumOfBothRipplesAcrossTheShapeRange)
{
    for (float p : { 4.0f, 20.0f, 24.5f, 44.0f })
    {
        const std::vector<float> mask = maskFor (p);
        const auto [lo, hi] = std::minmax_element (mask.begin(), mask.end());
        EXPECT_GE (*lo, -1.4f) << "p " << p;
        EXPECT_LE (*hi, 1.4f) << "p " << p;
        // Both ripples are there: the mask reaches close to its bounds somewhere.
        EXPECT_GT (*hi - *lo, 2.0f) << "p " << p;
    }
}

//------------------------------------------------------------ the block filter

TEST (FFTFilter, DepthZeroHandsBackThePreviousBlock)
{
    mvFFTFilter filter (fftSize, hopSize, padSize);
    const std::vector<float> mask = maskFor (20.0f);
    TestNoise noise (42u);
    const std::vector<float> input = noise.block (6 * hopSize);

    const std::vector<float> out = runFilter (filter, input, mask.data(), 0.0f, 37);

    // First call: nothing before it. The first half comes from the empty
    // overlap memory; the second half is the rounding residue of the frame's zeros.
    for (int k = 0; k < hopSize / 2; ++k)
        ASSERT_EQ (out[(size_t) k], 0.0f) << "sample " << k;
    for (int k = hopSize / 2; k < hopSize; ++k)
        ASSERT_NEAR (out[(size_t) k], 0.0f, 1e-5f) << "sample " << k;

    for (size_t i = hopSize; i < out.size(); ++i)
        ASSERT_NEAR (out[i], input[i - hopSize], 2e-5f) << "sample " << i;
}

TEST (FFTFilter, MatchesDoublePrecisionModelOfFramesAndOverlapAdd)
{
    struct Case
    {
        float p, depth;
        int shift;
    };
    // Depth above about 0.714 makes some gains negative (polarity flips).
    const Case cases[] = { { 20.0f, 1.0f, 0 }, { 20.0f, 0.5f, 37 }, { 4.0f, 1.0f, 100 }, { 44.0f, 0.9f, 1024 }, { 24.5f, 0.3f, 999 } };

    TestNoise noise (7u);
    for (const Case& c : cases)
    {
        const std::vector<float> mask = maskFor (c.p);
        const std::vector<float> input = noise.block (5 * hopSize);
        mvFFTFilter filter (fftSize, hopSize, padSize);

        const std::vector<float> out = runFilter (filter, input, mask.data(), c.depth, c.shift);
        const std::vector<double> expected = referenceOutput (input, mask.data(), c.depth, c.shift);

        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR (out[i], expected[i], 5e-5) << "sample " << i << ", p " << c.p << ", depth " << c.depth << ", shift " << c.shift;
    }
}

// With a mask that is 1 at one element only and depth 1, exactly the bin that
// reads that element is removed. Shift 100: bin 0 reads element 100.
TEST (FFTFilter, ShiftHundredMakesBinZeroReadElementHundred)
{
    mvFFTFilter filter (fftSize, hopSize, padSize);
    const std::vector<float> mask = unitMask (100);
    const std::vector<float> ones (hopSize, 1.0f), zeros (hopSize, 0.0f);

    std::vector<float> input = ones;
    input.insert (input.end(), zeros.begin(), zeros.end());
    input.insert (input.end(), zeros.begin(), zeros.end());
    const std::vector<float> out = runFilter (filter, input, mask.data(), 1.0f, 100);

    // Without DC the frame of 512 ones between 512 zeros becomes +0.5 over the
    // block and -0.5 over the padding on either side.
    for (int k = 0; k < hopSize; ++k)
    {
        const float expected = k < hopSize / 2 ? 0.0f : -0.5f;
        ASSERT_NEAR (out[(size_t) k], expected, 1e-5f) << "first call, sample " << k;
        ASSERT_NEAR (out[(size_t) (hopSize + k)], 0.5f, 1e-5f) << "second call, sample " << k;
        ASSERT_NEAR (out[(size_t) (2 * hopSize + k)], k < hopSize / 2 ? -0.5f : 0.0f, 1e-5f) << "third call, sample " << k;
    }
}

TEST (FFTFilter, ShiftHundredMakesBin924ReadElementZeroWhichHasNoEffect)
{
    // Element 0 is read by bin 924 only, above N/2, so the result is that of
    // depth 0 bit for bit; shifting the other way would remove bin 100.
    const std::vector<float> mask = unitMask (0);
    TestNoise noise (99u);
    const std::vector<float> input = noise.block (4 * hopSize);

    mvFFTFilter shifted (fftSize, hopSize, padSize), plain (fftSize, hopSize, padSize);
    const std::vector<float> out = runFilter (shifted, input, mask.data(), 1.0f, 100);
    const std::vector<float> reference = runFilter (plain, input, mask.data(), 0.0f, 100);

    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ (out[i], reference[i]) << "sample " << i;
}

TEST (FFTFilter, FiltersRunInTurnKeepTheirOwnMemory)
{
    // Left and right of one stage, called block by block in turn, each give
    // what they give alone: no state is shared between filters.
    const std::vector<float> mask = maskFor (20.0f);
    TestNoise noise (5u);
    const std::vector<float> left = noise.block (3 * hopSize), right = noise.block (3 * hopSize);

    mvFFTFilter alone (fftSize, hopSize, padSize);
    const std::vector<float> leftAlone = runFilter (alone, left, mask.data(), 1.0f, 10);

    mvWumbler stage (fftSize, hopSize);
    std::vector<float> l = left, r = right;
    for (int start = 0; start < 3 * hopSize; start += hopSize)
    {
        stage.filterLeft->processBlock (l.data() + start, mask.data(), 1.0f, 10);
        stage.filterRight->processBlock (r.data() + start, mask.data(), 1.0f, 10);
    }

    for (size_t i = 0; i < l.size(); ++i)
        ASSERT_EQ (l[i], leftAlone[i]) << "sample " << i;
}

TEST (FFTFilter, BatchGivesEachFilterTheBitsOfItsOwnCall)
{
    // Ten filters with their own masks, depths and shifts: more than one
    // batch holds, and one filter named twice, which must then run in turn.
    struct Case { int count; bool repeat; };
    for (const Case c : { Case { 3, false }, Case { 10, false }, Case { 3, true } })
    {
        SCOPED_TRACE (c.count);
        TestNoise noise (77u);
        std::vector<std::vector<float>> masks, signals;
        std::vector<std::unique_ptr<mvFFTFilter>> batched, alone;
        for (int t = 0; t < c.count; ++t)
        {
            masks.push_back (maskFor (4.0f + 4.0f * (float) t));
            signals.push_back (noise.block (3 * hopSize));
            batched.push_back (std::make_unique<mvFFTFilter> (fftSize, hopSize, padSize));
            alone.push_back (std::make_unique<mvFFTFilter> (fftSize, hopSize, padSize));
        }
        std::vector<std::vector<float>> a = signals, b = signals;
        for (int start = 0; start < 3 * hopSize; start += hopSize)
        {
            std::vector<mvFFTFilter*> filters;
            std::vector<float*> io;
            std::vector<const float*> maskPointers;
            std::vector<float> depths;
            std::vector<int> shifts;
            for (int t = 0; t < c.count; ++t)
            {
                const bool second = c.repeat && t == 2; // filter 0 again
                filters.push_back (batched[second ? 0 : (size_t) t].get());
                io.push_back (a[(size_t) t].data() + start);
                maskPointers.push_back (masks[(size_t) t].data());
                depths.push_back (0.3f + 0.07f * (float) t);
                shifts.push_back (13 * t);
                (second ? alone[0] : alone[(size_t) t])->processBlock (b[(size_t) t].data() + start, masks[(size_t) t].data(),
                                                                       depths.back(), shifts.back());
            }
            mvFFTFilter::processBlocks (filters.data(), io.data(), maskPointers.data(), depths.data(), shifts.data(), c.count);
        }
        for (int t = 0; t < c.count; ++t)
            ASSERT_EQ (std::memcmp (a[(size_t) t].data(), b[(size_t) t].data(), sizeof (float) * a[(size_t) t].size()), 0)
                << "filter " << t;
    }
}

TEST (WumblerStage, QueuedBlocksRunEachSidesFilterWithTheStagesSettings)
{
    // Two stages queued on both sides in one batch against twins whose
    // filters are called one by one with the same settings. The left filters
    // start with a block of history, so a swapped side shows.
    TestNoise noise (31u);
    mvWumbler queued[2] = { { fftSize, hopSize }, { fftSize, hopSize } };
    mvWumbler direct[2] = { { fftSize, hopSize }, { fftSize, hopSize } };
    for (int k = 0; k < 2; ++k)
        for (auto* stage : { &queued[k], &direct[k] })
        {
            stage->buildMask (9.0f + 20.0f * (float) k);
            stage->depth = 0.4f + 0.3f * (float) k;
            stage->binShift = 5 + 40 * k;
        }
    for (int k = 0; k < 2; ++k)
    {
        const std::vector<float> history = noise.block (hopSize);
        for (auto* stage : { &queued[k], &direct[k] })
        {
            std::vector<float> block = history;
            stage->filterLeft->processBlock (block.data(), stage->mask, stage->depth, stage->binShift);
        }
    }
    std::vector<float> a[2][2], b[2][2];
    for (auto& stage : a)
        for (auto& side : stage)
            side = noise.block (3 * hopSize);
    std::copy (&a[0][0], &a[0][0] + 4, &b[0][0]);

    for (int start = 0; start < 3 * hopSize; start += hopSize)
    {
        mvFFTFilter::Batch batch;
        for (int side = 0; side < 2; ++side)
            for (int k = 0; k < 2; ++k)
            {
                queued[k].queueBlock (batch, side, a[k][side].data() + start);
                mvWumbler& d = direct[k];
                (side == 0 ? d.filterLeft : d.filterRight)->processBlock (b[k][side].data() + start, d.mask, d.depth, d.binShift);
            }
        ASSERT_EQ (batch.count, 4);
        batch.run();
    }
    for (int k = 0; k < 2; ++k)
        for (int side = 0; side < 2; ++side)
            ASSERT_EQ (std::memcmp (a[k][side].data(), b[k][side].data(), sizeof (float) * a[k][side].size()), 0)
                << "stage " << k << " side " << side;
}

//---------------------------------------------------- the comb on the spectrum

// Power gain per bin of the filter on noise, from Hann-windowed frames of the
// input and of the output aligned to it (one block of latency removed).
std::vector<double> measuredPowerGain (const float* mask, float depth, int shift)
{
    constexpr int blocks = 48;
    TestNoise noise (1234u);
    const std::vector<float> input = noise.block (blocks * hopSize);
    mvFFTFilter filter (fftSize, hopSize, padSize);
    const std::vector<float> out = runFilter (filter, input, mask, depth, shift);

    std::vector<double> inPower (fftSize / 2 + 1, 0.0), outPower (fftSize / 2 + 1, 0.0);
    // Output sample a + hopSize is input sample a filtered; skip the first
    // frame, whose start has no predecessor.
    for (int start = hopSize; start + fftSize + hopSize <= (int) input.size(); start += hopSize)
    {
        ComplexVector x ((size_t) fftSize), y ((size_t) fftSize);
        for (int i = 0; i < fftSize; ++i)
        {
            const double w = 0.5 - 0.5 * std::cos (2.0 * M_PI * (double) i / (double) fftSize);
            x[(size_t) i] = w * input[(size_t) (start + i)];
            y[(size_t) i] = w * out[(size_t) (start + i + hopSize)];
        }
        const ComplexVector X = directDft (x, fftSize / 2 + 1), Y = directDft (y, fftSize / 2 + 1);
        for (int k = 0; k <= fftSize / 2; ++k)
        {
            inPower[(size_t) k] += std::norm (X[(size_t) k]);
            outPower[(size_t) k] += std::norm (Y[(size_t) k]);
        }
    }

    std::vector<double> gain (fftSize / 2 + 1);
    for (int k = 0; k <= fftSize / 2; ++k)
        gain[(size_t) k] = outPower[(size_t) k] / inPower[(size_t) k];
    return gain;
}

class CombOnNoise : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P (Shifts, CombOnNoise, ::testing::Values (0, 37, 100));

TEST_P (CombOnNoise, DepthOneCutsTheBinsWhereTheMaskIsHigh)
{
    const int shift = GetParam();
    mvWumbler stage (fftSize, hopSize); // mask of p = 20 at 44100 Hz
    const std::vector<double> gain = measuredPowerGain (stage.mask, 1.0f, shift);

    double notchDb = 0.0, peakDb = 0.0;
    int notches = 0, peaks = 0;
    for (int k = 1; k < fftSize / 2; ++k)
    {
        const double expected = binGain (stage.mask, 1.0f, k, shift);
        const double db = 10.0 * std::log10 (gain[(size_t) k]);
        if (std::fabs (expected) < 0.2)
        {
            notchDb += db;
            ++notches;
        }
        else if (std::fabs (expected) > 2.0)
        {
            peakDb += db;
            ++peaks;
        }
        // Wherever the expected gain is clear of the notches, the measured one follows it.
        if (std::fabs (expected) > 0.5)
        {
            EXPECT_NEAR (db, 20.0 * std::log10 (std::fabs (expected)), 3.0) << "bin " << k;
        }
    }
    ASSERT_GT (notches, 10);
    ASSERT_GT (peaks, 10);
    notchDb /= notches;
    peakDb /= peaks;
    EXPECT_LT (notchDb, -12.0) << "bins where the mask is near 1";
    EXPECT_GT (peakDb, 5.0) << "bins where the mask is near its minimum";
}
} // namespace
