#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "mvEffect.h"
#include "mvHelpers.h"

TEST (SampleRate, Is44100BeforeAnyPrepareCall)
{
    EXPECT_EQ (currentSampleRate(), 44100.0f);
}

TEST (Effect, BaseUnitPassesSamplesAndPairsThrough)
{
    mvEffect unit;
    EXPECT_FALSE (unit.bypassed);
    EXPECT_EQ (unit.process (-0.375f), -0.375f);
    float pair[2] = { 0.25f, -0.5f };
    EXPECT_EQ (unit.processFrame (pair, 2), pair);
    EXPECT_EQ (pair[0], 0.25f);
    EXPECT_EQ (pair[1], -0.5f);
}

TEST (PolyCos, MatchesTheQuoted0_25And0_5Values)
{
    struct Case { float phase; float expected; float tolerance; };
    const Case cases[] = {
        { 0.0f, 0.999999f, 1e-6f },
        { 0.25f, 0.0f, 0.0f },
        { -0.25f, 0.0f, 0.0f },
        { 0.5f, -0.999999f, 1e-6f },
        { -0.5f, -0.999999f, 1e-6f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.phase);
        if (c.tolerance == 0.0f)
            EXPECT_EQ (polyCos (c.phase), c.expected); // exactly 0 at a quarter cycle
        else
            EXPECT_NEAR (polyCos (c.phase), c.expected, c.tolerance);
    }
}

TEST (PolyCos, IsEvenAndDeviatesAtMost0_0036FromCosine)
{
    double worst = 0.0;
    for (int i = -50000; i <= 50000; ++i)
    {
        const float phase = (float) i / 100000.0f;
        ASSERT_EQ (polyCos (phase), polyCos (-phase));
        worst = std::max (worst, std::fabs ((double) polyCos (phase) - std::cos (2.0 * M_PI * (double) phase)));
    }
    EXPECT_NEAR (worst, 0.0036, 0.0001);
}

TEST (NoteToHz, UsesBase1_05946NotTheExactSemitone)
{
    struct Case { float note; float hz; float tolerance; };
    const Case cases[] = {
        { 0.0f, 8.17742f, 1e-5f },
        { 69.0f, 439.9998f, 1e-4f }, // 440 with the exact semitone ratio
        { 127.0f, 12541.75f, 0.01f },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.note);
        EXPECT_NEAR (noteToHz (c.note), c.hz, c.tolerance);
    }
    EXPECT_LT (noteToHz (69.0f), 440.0f);
}

TEST (ApplyBalance, AttenuatesOnlyTheFarSideAndNeverBoosts)
{
    struct Case { float balance; float left; float right; };
    const Case cases[] = {
        { 0.0f, 0.8f, 0.0f },     // left only
        { 0.25f, 0.8f, -0.3f },   // right halved
        { 0.75f, 0.4f, -0.6f },   // left halved
        { 1.0f, 0.0f, -0.6f },    // right only
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.balance);
        float pair[2] = { 0.8f, -0.6f };
        applyBalance (pair, c.balance);
        EXPECT_FLOAT_EQ (pair[0], c.left);
        EXPECT_FLOAT_EQ (pair[1], c.right);
    }
}

TEST (ApplyBalance, CentreLeavesBothSamplesBitIdentical)
{
    const float in[2] = { 0.123456789f, -9.87654321e-7f };
    float pair[2] = { in[0], in[1] };
    applyBalance (pair, 0.5f);
    EXPECT_EQ (std::memcmp (pair, in, sizeof (in)), 0);
}
