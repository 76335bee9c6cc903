#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "mvHelpers.h"
#include "mvPitchShift.h"
#include "unitTestSupport.h"

namespace
{
    std::vector<float> run (mvPitchShift& shifter, const std::vector<float>& in)
    {
        std::vector<float> out (in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
            out[i] = shifter.process (in[i]);
        return out;
    }

    // The ramp slope for a total shift of p semitones.
    float slopeFor (float p)
    {
        return (float) (1.0 - (double) noteToHz (p - 36.3763f));
    }
}

TEST (PitchShift, ConstructionState)
{
    mvPitchShift shifter;
    EXPECT_EQ (shifter.tapA->delaySeconds, 0.02f);
    EXPECT_EQ (shifter.tapB->delaySeconds, 0.02f);
    EXPECT_EQ (shifter.crossfadeHz, 4.0f);
    EXPECT_EQ (shifter.crossfadeOsc->frequency, 4.0f);
    EXPECT_EQ (shifter.randomSource->amplitude, 1.0f);
    EXPECT_EQ (shifter.randomSource->holdSamples, std::numeric_limits<float>::infinity());
    EXPECT_EQ (shifter.randomSmoother->attack, mvEnvFollower::halfSecondCoefficient());
    EXPECT_EQ (shifter.randomSmoother->release, mvEnvFollower::halfSecondCoefficient());
    EXPECT_EQ (shifter.rampA->rate, 1000.0f);
    EXPECT_EQ (shifter.baseDelayMs, 20.0f);
    EXPECT_FALSE (shifter.randomOn);
}

TEST (PitchShift, SetPitchSetsTheCrossfadeRate)
{
    struct Case { float semitones; float crossfadeHz; };
    const Case cases[] = {
        { -12.0f, (float) (4.0 - 0.3 * -12.0) }, // 7.6 Hz
        { -1.0f, (float) (4.0 + 0.3) },
        { 0.0f, 4.0f },
        { 0.5f, 4.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.semitones);
        mvPitchShift shifter;
        shifter.setPitch (c.semitones);
        EXPECT_EQ (shifter.pitch, c.semitones);
        EXPECT_EQ (shifter.crossfadeHz, c.crossfadeHz);
        EXPECT_EQ (shifter.crossfadeOsc->frequency, c.crossfadeHz);
    }
    EXPECT_NEAR ((float) (4.0 - 0.3 * -12.0), 7.6f, 1e-6f);
}

TEST (PitchShift, UnshiftedPathDelaysBy882Samples)
{
    struct Case { float pitch; float fine; };
    const Case cases[] = { { 0.0f, 0.0f }, { -1.0f, 1.0f } }; // -1 + 1 is exactly 0
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.pitch);
        mvPitchShift shifter;
        shifter.setPitch (c.pitch);
        shifter.finePitch = c.fine;
        std::vector<float> in (2000, 0.0f);
        in[0] = 1.0f;
        const auto out = run (shifter, in);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ (out[i], i == 882 ? 1.0f : 0.0f) << i;
        // Both taps ran, nothing shifting did.
        EXPECT_EQ (shifter.tapB->writeIndex, shifter.tapA->writeIndex);
        EXPECT_EQ (shifter.crossfadeOsc->phase, 0.0f);
        EXPECT_EQ (shifter.previousGainA, 0.0f);
        EXPECT_EQ (shifter.tapA->delaySeconds, 0.02f);
    }
}

TEST (PitchShift, BackToZeroFreezesTheTapDelays)
{
    mvPitchShift shifter;
    shifter.setPitch (-7.0f);
    run (shifter, sine (300.0, 3000));
    const float frozenA = shifter.tapA->delaySeconds;
    const float frozenB = shifter.tapB->delaySeconds;
    EXPECT_NE (frozenA, 0.02f);

    shifter.setPitch (0.0f);
    run (shifter, sine (300.0, 3000));
    EXPECT_EQ (shifter.tapA->delaySeconds, frozenA);
    EXPECT_EQ (shifter.tapB->delaySeconds, frozenB);
}

TEST (PitchShift, TotalShiftIsLimitedToOneSemitone)
{
    struct Case { float pitch; float fine; bool randomOn; float randomAmount; };
    const Case cases[] = {
        { 0.0f, 3.0f, false, 0.0f },
        { 0.5f, 0.6f, false, 0.0f },
        // Infinite hold: the random part is about -0.5 x amount = -1, so 5 - 1 is still above 1.
        { 0.0f, 5.0f, true, 2.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fine);
        mvPitchShift shifter;
        shifter.setPitch (c.pitch);
        shifter.finePitch = c.fine;
        shifter.randomOn = c.randomOn;
        shifter.randomAmount = c.randomAmount;
        shifter.process (0.0f);
        EXPECT_EQ (shifter.rate, slopeFor (1.0f));
    }
    EXPECT_NEAR (slopeFor (1.0f), 1.0 - std::pow (2.0, 1.0 / 12.0) * 1.0003, 1e-4);
}

TEST (PitchShift, NoLowerLimitAndRandomPartWithInfiniteHold)
{
    mvPitchShift deep;
    deep.setPitch (-24.0f);
    deep.process (0.0f);
    EXPECT_EQ (deep.rate, slopeFor (-24.0f));

    // The source keeps returning 0, its smoothed magnitude stays near 0: about -0.5 x amount.
    mvPitchShift randomised;
    randomised.randomOn = true;
    randomised.randomAmount = 2.0f;
    run (randomised, std::vector<float> (5000, 0.0f));
    EXPECT_EQ (randomised.randomSource->value, 0.0f);
    EXPECT_NEAR (randomised.rate, slopeFor (-1.0f), 1e-6f);
}

TEST (PitchShift, SteadyInputComesOutScaledBy0_99999)
{
    for (float semitones : { -12.0f, -3.0f, 1.0f })
    {
        SCOPED_TRACE (semitones);
        mvPitchShift shifter;
        shifter.setPitch (semitones);
        const auto out = run (shifter, std::vector<float> (30000, 1.0f));
        // The longest tap delay stays below 90 ms, so from 4000 samples on both taps read ones.
        for (std::size_t i = 4000; i < out.size(); ++i)
            ASSERT_NEAR (out[i], 0.99999f, 1.2e-7f) << i;
    }
}

TEST (PitchShift, TapDelaysRampFrom20MsAndNeverReachZero)
{
    struct Case { float semitones; double minMs; double maxMs; };
    const Case cases[] = {
        { -12.0f, 20.0, 20.0 + 66.0 },  // lengthening over one 7.6 Hz cycle
        { 1.0f, 20.0 - 15.0, 20.0 },     // shortening over one 4 Hz cycle
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.semitones);
        mvPitchShift shifter;
        if (c.semitones < 0.0f)
            shifter.setPitch (c.semitones);
        else
            shifter.finePitch = c.semitones;
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < 44100; ++i)
        {
            shifter.process (0.0f);
            for (float d : { shifter.tapA->delaySeconds, shifter.tapB->delaySeconds })
            {
                lo = std::min (lo, 1000.0 * d);
                hi = std::max (hi, 1000.0 * d);
            }
        }
        EXPECT_NEAR (lo, c.minMs, 0.6);
        EXPECT_NEAR (hi, c.maxMs, 0.6);
        EXPECT_GT (lo, 0.0);
    }
}

TEST (PitchShift, SineComesOutAtTheShiftedFrequency)
{
    struct Case { float pitch; float fine; double semitones; };
    const double inHz = 441.0;
    const Case cases[] = {
        { -12.0f, 0.0f, -12.0 },   // an octave down halves the frequency
        { -5.0f, 0.0f, -5.0 },
        { -12.0f, 0.5f, -11.5 },
        { 0.0f, 1.0f, 1.0 },       // the highest shift
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.semitones);
        mvPitchShift shifter;
        shifter.setPitch (c.pitch);
        shifter.finePitch = c.fine;
        const auto out = run (shifter, sine (inHz, 66150));
        const std::vector<float> tail (out.begin() + 22050, out.end());

        // The two taps leave lines spaced twice the crossfade rate around the pitch.
        const double peak = spreadPeakFrequency (tail, 150.0, 700.0, 0.5, 2.0 * shifter.crossfadeHz);
        const double expectedHz = inHz * std::pow (2.0, c.semitones / 12.0) * 1.0003;
        EXPECT_NEAR (12.0 * std::log2 (peak / expectedHz), 0.0, 0.15) << peak << " Hz";
        // Little is left at the input frequency.
        EXPECT_LT (toneMagnitude (tail, inHz), 0.02);
    }
}

TEST (PitchShift, BypassReturnsInputAndTouchesNothing)
{
    mvPitchShift shifter;
    shifter.setPitch (-12.0f);
    shifter.bypassed = true;
    for (float x : { 0.5f, -0.25f, 3.0f })
        EXPECT_EQ (shifter.process (x), x);
    EXPECT_EQ (shifter.tapA->writeIndex, 0);
    EXPECT_EQ (shifter.crossfadeOsc->phase, 0.0f);
    EXPECT_EQ (shifter.rate, 0.0f);
}
