#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "mvDelay.h"
#include "mvDelay4p.h"
#include "unitTestSupport.h"

namespace
{
    // Input of call i (1-based) is i, so a delay of d returns i - d.
    template <typename Line>
    float runRamp (Line& line, int calls)
    {
        float out = 0.0f;
        for (int i = 1; i <= calls; ++i)
            out = line.process ((float) i);
        return out;
    }
}

TEST (Delay, WholeSampleDelays)
{
    struct Case { float seconds; int expectedDelay; };
    const Case cases[] = {
        { 0.0f, 0 },               // returns x itself
        { 0.001f, 44 },            // 44.1 samples truncate to 44
        { 0.5f, 22050 },           // construction value
        { -1.0f, 0 },              // negative becomes 0
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.seconds);
        mvDelay line;
        line.delaySeconds = c.seconds;
        const int calls = 30000;
        const float out = runRamp (line, calls);
        EXPECT_EQ (line.delaySamples, c.expectedDelay);
        EXPECT_EQ (out, (float) (calls - c.expectedDelay));
    }
}

TEST (Delay, LongDelayIsLimitedTo959999Samples)
{
    mvDelay line;
    line.delaySeconds = 100.0f; // 4.41 million samples
    line.process (1.0f);
    EXPECT_EQ (line.delaySamples, 959999);
    float last = 0.0f;
    int impulseAt = -1;
    for (int i = 1; i <= 960000; ++i)
    {
        last = line.process (0.0f);
        if (last != 0.0f)
            impulseAt = i;
    }
    EXPECT_EQ (impulseAt, 959999);
}

TEST (Delay, NonFiniteDelaysAreClampedWithoutUndefinedConversions)
{
    struct Case { float seconds; int delay; };
    const Case cases[] = {
        { std::numeric_limits<float>::infinity(), 959999 },
        { -std::numeric_limits<float>::infinity(), 0 },
        { std::numeric_limits<float>::quiet_NaN(), 0 },
        { 1e30f, 959999 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.seconds);
        mvDelay line;
        line.delaySeconds = c.seconds;
        line.process (1.0f);
        EXPECT_EQ (line.delaySamples, c.delay);

        mvDelay4p fractional;
        fractional.delaySeconds = c.seconds;
        EXPECT_TRUE (std::isfinite (fractional.process (1.0f)));
        EXPECT_EQ (fractional.fraction, c.delay == 0 ? 0.0f : 1.0f);
    }
}

TEST (Delay, FollowsTheSampleRateOnEveryCall)
{
    mvDelay line;
    line.delaySeconds = 0.001f;
    runRamp (line, 10);
    EXPECT_EQ (line.delaySamples, 44);
    ScopedSampleRate rate (96000.0f);
    line.process (0.0f);
    EXPECT_EQ (line.delaySamples, 96);
}

TEST (Delay, BypassPassesInputAndFreezesTheRing)
{
    ScopedSampleRate rate (1.0f);
    mvDelay line;
    line.delaySeconds = 3.0f;
    for (float x : { 1.0f, 2.0f, 3.0f })
        line.process (x);
    const int writeBefore = line.writeIndex;

    line.bypassed = true;
    for (float x : { 10.0f, 20.0f, 30.0f, 40.0f })
        EXPECT_EQ (line.process (x), x);
    EXPECT_EQ (line.writeIndex, writeBefore);

    line.bypassed = false;
    EXPECT_EQ (line.process (4.0f), 1.0f); // continues from the old contents
    EXPECT_EQ (line.process (5.0f), 2.0f);
}

TEST (Delay4p, WholeAndHalfSampleDelaysOfARamp)
{
    // Sample rate 1 Hz makes delaySeconds the delay in samples, exactly.
    ScopedSampleRate rate (1.0f);
    struct Case { float d; int n; float fraction; };
    const Case cases[] = {
        { 1.0f, 0, 1.0f },
        { 5.0f, 4, 1.0f },        // whole k: n = k - 1, fraction 1
        { 700.0f, 699, 1.0f },
        { 5.5f, 5, 0.5f },        // k + 0.5: n = k, fraction 0.5
        { 44.1f, 43, 44.1f - 43.0f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.d);
        mvDelay4p line;
        line.delaySeconds = c.d;
        const int calls = 2000;
        const float out = runRamp (line, calls);
        EXPECT_EQ (line.fraction, c.fraction);
        // The cubic reproduces a straight line, so the ramp comes out shifted by D.
        EXPECT_NEAR (out, (float) calls - c.d, 2e-3f);
    }
}

TEST (Delay4p, WholeDelayReturnsTheInputOfKCallsEarlier)
{
    mvDelay4p line;
    line.delaySeconds = 10.0f / 44100.0f;
    ASSERT_EQ (line.delaySeconds * 44100.0f, 10.0f);
    const auto in = sine (1234.5, 400);
    for (int i = 0; i < 400; ++i)
    {
        const float out = line.process (in[(std::size_t) i]);
        if (i >= 10)
        {
            ASSERT_NEAR (out, in[(std::size_t) (i - 10)], 1e-6f) << i;
        }
    }
}

TEST (Delay4p, HalfSampleUsesTheCatmullRomMidpoint)
{
    ScopedSampleRate rate (1.0f);
    mvDelay4p line;
    line.delaySeconds = 2.5f; // n = 2, fraction 0.5
    // Impulse response at fraction 0.5: -1/16, 9/16, 9/16, -1/16.
    const float expected[] = { 0.0f, -0.0625f, 0.5625f, 0.5625f, -0.0625f, 0.0f, 0.0f };
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ (line.process (i == 0 ? 1.0f : 0.0f), expected[i]) << i;
}

TEST (Delay4p, LimitedTo959999Samples)
{
    mvDelay4p line;
    line.delaySeconds = 1000.0f;
    line.process (1.0f);
    int impulseAt = -1;
    for (int i = 1; i <= 960000; ++i)
        if (line.process (0.0f) == 1.0f)
            impulseAt = i;
    EXPECT_EQ (line.fraction, 1.0f);
    EXPECT_EQ (impulseAt, 959999);
}

TEST (Delay4p, ExactlyZeroPassesThroughAndTheRingResumesWhereItStopped)
{
    ScopedSampleRate rate (1.0f);
    mvDelay4p line;
    line.delaySeconds = 2.0f;
    for (float x : { 1.0f, 2.0f, 3.0f })
        line.process (x);
    const int writeBefore = line.writeIndex;

    line.delaySeconds = 0.0f;
    for (float x : { 50.0f, 60.0f, 70.0f })
        EXPECT_EQ (line.process (x), x);
    EXPECT_EQ (line.writeIndex, writeBefore);

    line.delaySeconds = 2.0f;
    EXPECT_NEAR (line.process (4.0f), 2.0f, 1e-6f); // the samples passed meanwhile are not in the ring
    EXPECT_NEAR (line.process (5.0f), 3.0f, 1e-6f);
}

TEST (Delay4p, BelowHalfASampleTheFractionIsTheWholeDelay)
{
    ScopedSampleRate rate (1.0f);
    mvDelay4p line;
    line.delaySeconds = 0.25f;
    line.process (1.0f);
    EXPECT_EQ (line.fraction, 0.25f);
}

TEST (Delay4p, NegativeDelayReadsTheOldestSampleOfTheRing)
{
    mvDelay4p line;
    line.delaySeconds = -0.5f;
    EXPECT_EQ (line.process (7.0f), 0.0f);
    EXPECT_EQ (line.fraction, 0.0f);
    for (int i = 0; i < 959999; ++i)
        line.process (0.0f);
    EXPECT_EQ (line.process (0.0f), 7.0f); // bufferSize calls old
}

TEST (Delay4p, BypassPassesInputAndFreezesTheRing)
{
    ScopedSampleRate rate (1.0f);
    mvDelay4p line;
    line.delaySeconds = 2.0f;
    for (float x : { 1.0f, 2.0f, 3.0f })
        line.process (x);
    const int writeBefore = line.writeIndex;
    const float fractionBefore = line.fraction;

    line.bypassed = true;
    for (float x : { -10.0f, 20.0f, 0.1f })
        EXPECT_EQ (line.process (x), x);
    EXPECT_EQ (line.writeIndex, writeBefore);
    EXPECT_EQ (line.fraction, fractionBefore);

    line.bypassed = false;
    EXPECT_NEAR (line.process (4.0f), 2.0f, 1e-6f);
}

TEST (Delay4p, FollowsTheSampleRateOnEveryCall)
{
    mvDelay4p line;
    line.delaySeconds = 0.001f;
    line.process (0.0f);
    EXPECT_NEAR (line.fraction, 44.1f - 43.0f, 1e-4f);
    ScopedSampleRate rate (48000.0f);
    line.process (0.0f);
    EXPECT_NEAR (line.fraction, 1.0f, 1e-4f); // 48 samples
}
