#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mvEnvFollower.h"
#include "mvHelpers.h"
#include "mvIntegrator.h"
#include "mvLFO.h"
#include "mvLFO_Random.h"
#include "mvOscParabolic.h"
#include "unitTestSupport.h"

TEST (LFO, StartsNearAmplitudeAndFollowsPolyCos)
{
    mvLFO lfo;
    EXPECT_EQ (lfo.frequency, 1.5f);
    EXPECT_EQ (lfo.amplitude, 0.5f);
    const float first = lfo.tick();
    EXPECT_NEAR (first, 0.5f, 1e-5f);
    EXPECT_EQ (first, polyCos (lfo.phase) * 0.5f);

    // A quarter cycle per sample: +a, 0 at a quarter, -a at a half, 0, +a ...
    lfo.phase = 0.0f;
    lfo.amplitude = 1.0f;
    lfo.frequency = 44100.0f / 4.0f;
    const float expected[] = { 0.0f, -0.999999f, 0.0f, 0.999999f, 0.0f };
    for (float e : expected)
        EXPECT_NEAR (lfo.tick(), e, 1e-6f);
}

TEST (LFO, RateIsLimitedToHalfACyclePerSampleAndNegativeFreezes)
{
    struct Case { float frequency; float phaseAfterOne; float phaseAfterTwo; };
    const Case cases[] = {
        { 30000.0f, 0.5f, 0.0f },   // above SR/2: half a cycle, the phase stays in (-0.5, 0.5]
        { -5.0f, 0.0f, 0.0f },      // frozen
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.frequency);
        mvLFO lfo;
        lfo.frequency = c.frequency;
        lfo.tick();
        EXPECT_EQ (lfo.phase, c.phaseAfterOne);
        lfo.tick();
        EXPECT_EQ (lfo.phase, c.phaseAfterTwo);
    }
}

TEST (OscParabolic, QuarterCycleSteps)
{
    mvOscParabolic osc;
    osc.frequency = 44100.0f / 4.0f; // increment 0.25
    const float expected[] = { 1.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, -1.0f };
    for (float e : expected)
        EXPECT_NEAR (osc.tick(), e, 1e-6f);
    EXPECT_EQ (osc.increment, 0.25f);
}

TEST (OscParabolic, OutputUsesTheWrappedPhaseAndStoresTheOffset)
{
    mvOscParabolic osc;
    osc.frequency = 4.0f;
    osc.amplitude = 0.5f;
    const float y = osc.tick();
    const float p = (float) ((1.0 / 44100.0) * 4.0);
    EXPECT_EQ (osc.increment, p);
    EXPECT_EQ (osc.phase, p + 1e-13f);
    EXPECT_EQ (y, (float) ((8.0 - 16.0 * p) * p) * 0.5f);

    // Over a long run the phase stays in [-0.5, 0.5) and the wave within [-1, 1].
    float lo = 2.0f, hi = -2.0f;
    osc.amplitude = 1.0f;
    for (int i = 0; i < 44100; ++i)
    {
        const float v = osc.tick();
        ASSERT_GE (osc.phase, -0.5f);
        ASSERT_LT (osc.phase, 0.5f);
        lo = std::min (lo, v);
        hi = std::max (hi, v);
    }
    EXPECT_NEAR (hi, 1.0f, 1e-5f);
    EXPECT_NEAR (lo, -1.0f, 1e-5f);
}

TEST (OscParabolic, HugeOrNonFiniteFrequencyIsDefined)
{
    // Must not trap (runs under the undefined-behaviour sanitizer). A huge
    // finite step is a whole number of cycles: the wrap leaves p at 0.
    for (float f : { 1e30f, -1e30f })
    {
        SCOPED_TRACE (f);
        mvOscParabolic osc;
        osc.frequency = f;
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ (osc.tick(), 0.0f);
            EXPECT_EQ (osc.phase, 1e-13f);
        }
    }
    // Infinity less its whole part is NaN, and NaN stays NaN.
    for (float f : { std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::quiet_NaN() })
    {
        SCOPED_TRACE (f);
        mvOscParabolic osc;
        osc.frequency = f;
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE (std::isnan (osc.tick()));
    }
}

TEST (LFO_Random, FirstDrawsFromSeedOne)
{
    mvLFO_Random source;
    source.holdSamples = 0.0f; // a new value every call
    const float expected[] = { 0.5138797f, -0.8242741f, 0.3086573f, -0.4654748f };
    for (float e : expected)
        EXPECT_NEAR (source.tick(), e, 1e-7f);
    EXPECT_EQ (source.seed, (std::int32_t) -999580867); // wraps through negative values
}

TEST (LFO_Random, HoldThreeSequence)
{
    mvLFO_Random source;
    EXPECT_EQ (source.holdSamples, 44100.0f / 1.5f);
    source.holdSamples = 3.0f;
    const float d1 = 0.5138797f, d2 = -0.8242741f;
    const float expected[] = { 0, 0, 0, d1, d1, d1, d1, d2, d2, d2, d2 };
    for (float e : expected)
        EXPECT_NEAR (source.tick(), e, 1e-7f);
}

TEST (LFO_Random, LoweringTheHoldBelowTheCounterDrawsOnTheNextCall)
{
    mvLFO_Random source;
    source.holdSamples = 100.0f;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (source.tick(), 0.0f);
    source.holdSamples = 5.0f; // counter is 10
    EXPECT_NEAR (source.tick(), 0.5138797f, 1e-7f);
    EXPECT_EQ (source.counter, 0.0f);
}

TEST (LFO_Random, InfiniteHoldNeverDrawsAndAmplitudeScales)
{
    mvLFO_Random source;
    source.holdSamples = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ (source.tick(), 0.0f);
    EXPECT_EQ (source.seed, 1);

    mvLFO_Random scaled;
    scaled.holdSamples = 0.0f;
    scaled.amplitude = 2.0f;
    EXPECT_NEAR (scaled.tick(), 2.0f * 0.5138797f, 2e-7f);
    EXPECT_NEAR (scaled.value, 0.5138797f, 1e-7f);
}

TEST (LFO_Random, ValuesStayWithinTheConstantsRange)
{
    mvLFO_Random source;
    source.holdSamples = 0.0f;
    float lo = 0.0f, hi = 0.0f;
    for (int i = 0; i < 200000; ++i)
    {
        const float v = source.tick();
        lo = std::min (lo, v);
        hi = std::max (hi, v);
    }
    EXPECT_LE (hi, 1.0000187f);
    EXPECT_GE (lo, -1.0000187f);
    EXPECT_GT (hi, 0.99f);
    EXPECT_LT (lo, -0.99f);
}

TEST (EnvFollower, OwnersCoefficientAndHalfwayInHalfASecond)
{
    EXPECT_NEAR (mvEnvFollower::halfSecondCoefficient(), 3.14352e-5f, 1e-10f);

    mvEnvFollower follower;
    EXPECT_EQ (follower.attack, 0.5f);
    follower.setHalfSecondCoefficients();
    float y = 0.0f;
    for (int i = 0; i < 22050; ++i)
        y = follower.process (1.0f);
    EXPECT_NEAR (y, 0.5f, 1e-4f);
    EXPECT_EQ (follower.lastAttack, follower.attack);
    EXPECT_EQ (follower.lastRelease, 0.0f);

    // Falling uses the release coefficient, on the magnitude of the input.
    const float down = follower.process (-0.25f);
    EXPECT_LT (down, y);
    EXPECT_EQ (follower.lastRelease, follower.release);
}

TEST (EnvFollower, CoefficientUsesTheRateAndIsLimitedBelow)
{
    struct Case { float rate; float coefficient; };
    const Case cases[] = {
        { 96000.0f, (float) (0.693147 / 48000.0) },
        { 1.0f, 0.693147f },  // half the rate below 1 is taken as 1
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.rate);
        ScopedSampleRate rate (c.rate);
        EXPECT_EQ (mvEnvFollower::halfSecondCoefficient(), c.coefficient);
    }
}

TEST (EnvFollower, SilenceKeepsTheStateAwayFromDenormals)
{
    mvEnvFollower follower;
    follower.setHalfSecondCoefficients();
    float y = 0.0f;
    for (int i = 0; i < 1000; ++i)
        y = follower.process (0.0f);
    EXPECT_GT (y, 0.0f);
    EXPECT_TRUE (std::isnormal (follower.envelope));
}

TEST (Integrator, ReachesRateAfterOneSecondOfOnes)
{
    mvIntegrator integrator;
    float y = 0.0f;
    for (int i = 0; i < 44100; ++i)
        y = integrator.process (1.0f);
    EXPECT_NEAR (y, 1000.0f, 1.0f); // float accumulation
    EXPECT_EQ (integrator.state, y);

    ScopedSampleRate rate (1000.0f);
    integrator.state = 0.0f;
    EXPECT_EQ (integrator.process (0.5f), 0.5f); // reads the rate on every call
}

// The units keep the last rate's division for the next call; a change of the
// rate or of their own setting between two calls must still be followed,
// down to the sign of a zero rate.
TEST (RateFollowers, RateOrSettingChangedBetweenCallsIsFollowed)
{
    ScopedSampleRate rate (1000.0f);

    mvIntegrator integrator;
    EXPECT_EQ (integrator.process (1.0f), 1.0f);
    sampleRate.store (2000.0f);
    EXPECT_EQ (integrator.process (1.0f), 1.5f);
    integrator.rate = 4000.0f;
    EXPECT_EQ (integrator.process (1.0f), 3.5f);
    sampleRate.store (0.0f);
    integrator.state = 0.0f;
    EXPECT_EQ (integrator.process (1.0f), std::numeric_limits<float>::infinity());
    sampleRate.store (-0.0f);
    integrator.state = 0.0f;
    EXPECT_EQ (integrator.process (1.0f), -std::numeric_limits<float>::infinity());

    sampleRate.store (1000.0f);
    mvOscParabolic osc;
    osc.frequency = 4.0f;
    osc.tick();
    EXPECT_EQ (osc.increment, (float) ((1.0 / 1000.0) * 4.0));
    sampleRate.store (3000.0f);
    osc.tick();
    EXPECT_EQ (osc.increment, (float) ((1.0 / 3000.0) * 4.0));

    sampleRate.store (1000.0f);
    mvLFO lfo;
    lfo.frequency = 100.0f;
    lfo.tick();
    EXPECT_EQ (lfo.phase, 0.1f);
    sampleRate.store (500.0f);
    lfo.tick();
    EXPECT_EQ (lfo.phase, 0.2f + 0.1f);
    sampleRate.store (-0.0f); // minus infinity per sample: frozen
    lfo.tick();
    EXPECT_EQ (lfo.phase, 0.2f + 0.1f);
}
