#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "mvEnvFollower.h"
#include "mvWumblerChannel.h"
#include "mvWumblerTD.h"
#include "unitTestSupport.h"

namespace
{
    // Output of call i for an impulse at call 0, with updateDelay(base) before every call.
    std::vector<float> impulseResponse (mvWumblerChannel& channel, float base, int length)
    {
        std::vector<float> out ((std::size_t) length);
        for (int i = 0; i < length; ++i)
        {
            channel.updateDelay (base);
            out[(std::size_t) i] = channel.process (i == 0 ? 1.0f : 0.0f);
        }
        return out;
    }

    int firstNonZero (const std::vector<float>& x)
    {
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i] != 0.0f)
                return (int) i;
        return -1;
    }
}

TEST (WumblerChannel, ConstructionState)
{
    mvWumblerChannel channel;
    EXPECT_EQ (channel.delay->delaySeconds, 0.5f);
    EXPECT_EQ (channel.lfo->amplitude, 1.0f);
    EXPECT_EQ (channel.delayRandom->amplitude, 1.0f);
    EXPECT_EQ (channel.delayRandom->holdSamples, 44100.0f / 1.5f);
    EXPECT_EQ (channel.ampRandom->holdSamples, std::numeric_limits<float>::infinity());
    for (auto* smoother : { channel.delaySmoother, channel.ampSmoother })
    {
        EXPECT_EQ (smoother->attack, mvEnvFollower::halfSecondCoefficient());
        EXPECT_EQ (smoother->release, mvEnvFollower::halfSecondCoefficient());
    }
    EXPECT_EQ (channel.shelf->highShelf->frequency, 1000.0f);
    EXPECT_EQ (channel.shelf->lowShelf->frequency, 1000.0f);
    EXPECT_EQ (channel.shelf->highShelf->b0, 1.0f);
    EXPECT_EQ (channel.shelf->lowShelf->b0, 1.0f);
    EXPECT_EQ (channel.pitchShift->crossfadeHz, 4.0f);
    EXPECT_EQ (channel.pitchShift->crossfadeOsc->frequency, 4.0f);
    EXPECT_EQ (channel.pitchShift->finePitch, 0.0f);
    EXPECT_EQ (channel.lfoDepth, 0.0f);
    EXPECT_TRUE (channel.lfoOn);
    EXPECT_FALSE (channel.randomDelayOn || channel.ampVarOn || channel.eqOn || channel.pitchOn);
}

TEST (WumblerChannel, EveryParameterFixedAtConstructionFollowsTheRateThen)
{
    ScopedSampleRate rate (96000.0f);
    mvWumblerChannel channel;
    EXPECT_EQ (channel.delayRandom->holdSamples, 64000.0f);
    EXPECT_EQ (channel.delaySmoother->attack, (float) (0.693147 / 48000.0));
}

TEST (WumblerChannel, WithEverySwitchOffItStillDelays)
{
    mvWumblerChannel channel;
    channel.lfoOn = false;
    std::vector<float> out (22100);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = channel.process (i == 0 ? 1.0f : 0.0f); // no updateDelay: 0.5 s from construction
    EXPECT_EQ (firstNonZero (out), 22050);
    EXPECT_EQ (out[22050], 1.0f);
}

TEST (WumblerChannel, PitchShifterRunsBeforeTheDelay)
{
    ScopedSampleRate rate (1000.0f); // 0.01 s is exactly 10 samples, the shifter's 0.02 s is 20
    struct Case { bool pitchOn; int arrival; };
    const Case cases[] = { { false, 10 }, { true, 30 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.pitchOn);
        mvWumblerChannel channel;
        channel.lfoOn = false;
        channel.pitchOn = c.pitchOn; // pitch 0: the shifter only delays
        const auto out = impulseResponse (channel, 0.01f, 60);
        EXPECT_EQ (firstNonZero (out), c.arrival);
        EXPECT_EQ (out[(std::size_t) c.arrival], 1.0f);
    }
}

TEST (WumblerChannel, UpdateDelaySumsBaseLfoAndRandomPart)
{
    struct Case { bool lfoOn; float depth; bool randomOn; float amount; };
    const Case cases[] = {
        { false, 0.0f, false, 0.0f },
        { true, 0.0009f, false, 0.0f },
        { false, 0.0f, true, 0.0f },      // exactly 20 ms more
        { true, 0.0009f, true, 0.0f },
        { false, 0.0f, true, 1.0f },      // held value 0 smoothed: next to nothing
    };
    const float base = 0.101f;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.lfoOn << c.randomOn << c.amount);
        mvWumblerChannel channel;
        channel.lfoOn = c.lfoOn;
        channel.lfoDepth = c.depth;
        channel.randomDelayOn = c.randomOn;
        channel.randomDelayAmount = c.amount;

        mvLFO lfo;
        lfo.amplitude = 1.0f;
        const float l = c.lfoOn ? lfo.tick() * c.depth : 0.0f;
        const float r = c.randomOn && c.amount == 0.0f ? 0.02f : 0.0f;

        channel.updateDelay (base);
        if (c.amount == 1.0f)
            EXPECT_NEAR (channel.delay->delaySeconds, base, 1e-9f);
        else
            EXPECT_EQ (channel.delay->delaySeconds, (l + base) + r);
    }
}

TEST (WumblerChannel, ModulationRunsWhileTheChannelIsBypassed)
{
    mvWumblerChannel channel;
    channel.bypassed = true;
    channel.randomDelayOn = true;
    channel.delayRandom->holdSamples = 0.0f;
    channel.updateDelay (0.01f);
    EXPECT_NE (channel.lfo->phase, 0.0f);
    EXPECT_NE (channel.delayRandom->value, 0.0f);
    EXPECT_EQ (channel.process (0.75f), 0.75f);
    EXPECT_EQ (channel.delay->writeIndex, 0);
}

TEST (WumblerChannel, AmplitudeVariationGainLiesBetweenOneMinusAmountAndOne)
{
    // With an infinite hold the random magnitude stays near 0, so the gain is 1 - amount.
    struct Case { bool on; float amount; float gain; };
    const Case cases[] = { { false, 0.8f, 1.0f }, { true, 0.0f, 1.0f }, { true, 0.25f, 0.75f }, { true, 1.0f, 0.0f } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.amount);
        mvWumblerChannel channel;
        channel.lfoOn = false;
        channel.ampVarOn = c.on;
        channel.ampVarAmount = c.amount;
        float y = 0.0f;
        for (int i = 0; i < 200; ++i)
        {
            channel.updateDelay (0.001f);
            y = channel.process (0.5f);
        }
        EXPECT_NEAR (y, 0.5f * c.gain, 1e-6f);
    }

    // With draws the gain moves, within [1 - amount, 1].
    mvWumblerChannel varied;
    varied.lfoOn = false;
    varied.ampVarOn = true;
    varied.ampVarAmount = 0.5f;
    varied.ampRandom->holdSamples = 2000.0f;
    float lo = 2.0f, hi = -2.0f;
    for (int i = 0; i < 88200; ++i)
    {
        varied.updateDelay (0.001f);
        const float y = varied.process (1.0f);
        if (i > 100)
        {
            lo = std::min (lo, y);
            hi = std::max (hi, y);
        }
    }
    EXPECT_GE (lo, 0.5f - 1e-6f);
    EXPECT_LE (hi, 1.0f + 1e-6f);
    EXPECT_GT (hi - lo, 0.01f);
}

TEST (WumblerChannel, EqualiserSwitch)
{
    struct Case { bool eqOn; double db; };
    const Case cases[] = { { false, 0.0 }, { true, 11.44 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.eqOn);
        mvWumblerChannel channel;
        channel.lfoOn = false;
        channel.eqOn = c.eqOn;
        channel.shelf->highShelf->setGain (12.0f);
        const auto in = sine (5000.0, 44100);
        std::vector<float> out (in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
        {
            channel.updateDelay (0.001f);
            out[i] = channel.process (in[i]);
        }
        EXPECT_NEAR (20.0 * std::log10 (rms (out, 4410) / rms (in, 4410)), c.db, 0.05);
    }
}

TEST (WumblerChannel, BypassReturnsInputAndFreezesTheChain)
{
    mvWumblerChannel channel;
    channel.pitchOn = true;
    channel.pitchShift->setPitch (-5.0f);
    channel.bypassed = true;
    for (float x : { 0.1f, -2.0f, 5.0f })
        EXPECT_EQ (channel.process (x), x);
    EXPECT_EQ (channel.delay->writeIndex, 0);
    EXPECT_EQ (channel.pitchShift->tapA->writeIndex, 0);
}

TEST (WumblerTD, ConstructionState)
{
    mvWumblerTD bank;
    for (int i = 0; i < 8; ++i)
    {
        ASSERT_NE (bank.channels[i], nullptr);
        for (int j = 0; j < i; ++j)
            ASSERT_NE (bank.channels[i], bank.channels[j]);
    }
    EXPECT_EQ (bank.leftChannel (2), bank.channels[4]);
    EXPECT_EQ (bank.rightChannel (2), bank.channels[5]);
    const float on[] = { 1.0f, 0.0f, 0.0f, 0.0f };
    for (int v = 0; v < 4; ++v)
    {
        EXPECT_EQ (bank.voiceBalance[v], 0.0f);
        EXPECT_EQ (bank.voiceOn[v], on[v]);
    }
    EXPECT_FALSE (bank.bypassed);
}

namespace
{
    // A bank whose channels are unmodulated, so updateDelay sets exactly the base delay.
    struct QuietBank
    {
        ScopedSampleRate rate { 1000.0f }; // 0.01 s is exactly 10 samples
        mvWumblerTD bank;

        QuietBank()
        {
            for (auto* channel : bank.channels)
                channel->lfoOn = false;
        }

        // Runs a stereo impulse (1, -0.5) through a voice (index 0..3) and returns the pair 10 calls later.
        std::pair<float, float> pairAfterDelay (int voiceIndex, bool throughProcessFrame)
        {
            float last[2] = { 0.0f, 0.0f };
            for (int i = 0; i <= 10; ++i)
            {
                bank.leftChannel (voiceIndex)->updateDelay (0.01f);
                bank.rightChannel (voiceIndex)->updateDelay (0.01f);
                last[0] = i == 0 ? 1.0f : 0.0f;
                last[1] = i == 0 ? -0.5f : 0.0f;
                if (throughProcessFrame)
                    EXPECT_EQ (bank.processFrame (last, 2), last);
                else
                    EXPECT_EQ (bank.processVoice (voiceIndex, last), last);
            }
            return { last[0], last[1] };
        }
    };

    class WumblerTDFrame : public testing::Test, protected QuietBank
    {
    };
}

TEST (WumblerTD, VoiceOneRunsBothChannelsThenTheBalance)
{
    struct Case { float balance; float left; float right; };
    const Case cases[] = { { 0.0f, 1.0f, 0.0f }, { 0.5f, 1.0f, -0.5f }, { 1.0f, 0.0f, -0.5f } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.balance);
        QuietBank quiet;
        quiet.bank.voiceBalance[0] = c.balance;
        const auto out = quiet.pairAfterDelay (0, true);
        EXPECT_EQ (out.first, c.left);
        EXPECT_EQ (out.second, c.right);
    }
}

TEST_F (WumblerTDFrame, VoiceOnIsOnOnlyAtExactlyOne)
{
    for (float on : { 0.999f, 0.0f, 1.001f })
    {
        SCOPED_TRACE (on);
        bank.voiceOn[0] = on;
        float pair[2] = { 0.3f, -0.7f };
        bank.processFrame (pair, 2);
        EXPECT_EQ (pair[0], 0.0f);
        EXPECT_EQ (pair[1], 0.0f);
    }
    EXPECT_EQ (bank.channels[0]->delay->writeIndex, 0); // the channels did not run
}

TEST_F (WumblerTDFrame, BypassedBankPassesPairsUntouched)
{
    bank.bypassed = true;
    bank.voiceOn[0] = 0.0f; // not even gated
    float pair[2] = { 0.3f, -0.7f };
    EXPECT_EQ (bank.processFrame (pair, 2), pair);
    EXPECT_EQ (pair[0], 0.3f);
    EXPECT_EQ (pair[1], -0.7f);

    bank.voiceOn[0] = 1.0f; // not delayed, not balanced
    bank.processFrame (pair, 2);
    EXPECT_EQ (pair[0], 0.3f);
    EXPECT_EQ (pair[1], -0.7f);
    EXPECT_EQ (bank.channels[0]->delay->writeIndex, 0);
}

TEST_F (WumblerTDFrame, OtherVoicesRunTheSameStepsOnTheirOwnChannels)
{
    bank.voiceOn[2] = 1.0f;
    bank.voiceBalance[2] = 0.5f;
    const auto out = pairAfterDelay (2, false);
    EXPECT_EQ (out.first, 1.0f);
    EXPECT_EQ (out.second, -0.5f);
    EXPECT_EQ (bank.channels[0]->delay->writeIndex, 0);

    float pair[2] = { 0.3f, -0.7f };
    bank.processVoice (3, pair); // voice 4 is off
    EXPECT_EQ (pair[0], 0.0f);
    EXPECT_EQ (pair[1], 0.0f);
}

TEST (WumblerTD, EachPitchSetterTouchesOnlyItsVoice)
{
    using Setter = void (mvWumblerTD::*) (float) noexcept;
    const Setter setters[] = { &mvWumblerTD::setVoicePitch1, &mvWumblerTD::setVoicePitch2,
                               &mvWumblerTD::setVoicePitch3, &mvWumblerTD::setVoicePitch4 };
    for (int v = 0; v < 4; ++v)
    {
        SCOPED_TRACE (v + 1);
        mvWumblerTD bank;
        (bank.*setters[v]) (-12.0f);
        for (int c = 0; c < 8; ++c)
        {
            const bool mine = c / 2 == v;
            const auto* shifter = bank.channels[c]->pitchShift;
            EXPECT_EQ (shifter->pitch, mine ? -12.0f : 0.0f) << c;
            EXPECT_NEAR (shifter->crossfadeHz, mine ? 7.6f : 4.0f, 1e-6f) << c;
            EXPECT_EQ (shifter->crossfadeOsc->frequency, shifter->crossfadeHz) << c;
        }
    }
}

namespace
{
    // Every section of a voice on, as the processor sets both channels alike.
    void setEverythingOn (mvWumblerTD& bank, int v)
    {
        bank.voiceOn[v] = 1.0f;
        bank.voiceBalance[v] = 0.7f;
        bank.setVoicePitch1 (-5.0f);
        for (auto* c : { bank.leftChannel (v), bank.rightChannel (v) })
        {
            c->lfoDepth = 0.0005f;
            c->lfo->frequency = 3.0f;
            c->randomDelayOn = c->ampVarOn = c->eqOn = c->pitchOn = true;
            c->randomDelayAmount = 0.4f;
            c->ampVarAmount = 0.5f;
            c->delayRandom->holdSamples = 300.0f;
            c->ampRandom->holdSamples = 200.0f;
            c->shelf->highShelf->setGain (6.0f);
            c->pitchShift->finePitch = 0.3f;
            c->pitchShift->randomOn = true;
            c->pitchShift->randomAmount = 0.6f;
            c->pitchShift->randomSource->holdSamples = 250.0f;
        }
    }

    bool sameBits (float a, float b) { return std::memcmp (&a, &b, sizeof a) == 0; }

    // Runs of 700 samples of a stereo signal through voice 1 of two banks,
    // one through runVoice inside beginRun / endRun, one channel by channel,
    // and checks the output bits and the right channels' state after each run.
    void expectRunMatchesChannelByChannel (mvWumblerTD& run, mvWumblerTD& apart)
    {
        int n = 0;
        for (int block = 0; block < 4; ++block)
        {
            run.beginRun();
            for (int i = 0; i < 700; ++i, ++n)
            {
                const float in[2] = { std::sin (0.01f * (float) n), 0.5f * std::cos (0.023f * (float) n) };
                float a[2] = { in[0], in[1] };
                float b[2] = { in[0], in[1] };
                run.runVoice (0, a, 0.004f);
                apart.leftChannel (0)->updateDelay (0.004f);
                apart.rightChannel (0)->updateDelay (0.004f);
                apart.processVoice (0, b);
                ASSERT_TRUE (sameBits (a[0], b[0]) && sameBits (a[1], b[1])) << "sample " << n;
            }
            run.endRun();
            for (int side = 0; side < 2; ++side)
            {
                const mvWumblerChannel* x = run.channels[side];
                const mvWumblerChannel* y = apart.channels[side];
                EXPECT_TRUE (x->modulationMatches (*y)) << "channel " << side << ", block " << block;
                EXPECT_TRUE (sameBits (x->delay->delaySeconds, y->delay->delaySeconds));
                EXPECT_TRUE (sameBits (x->pitchShift->rate, y->pitchShift->rate));
                EXPECT_TRUE (sameBits (x->ampSmoother->lastAttack, y->ampSmoother->lastAttack));
            }
        }
    }
}

TEST (WumblerTDRun, ChannelsSetAlikeShareTheirModulationWithTheSameBits)
{
    mvWumblerTD run, apart;
    for (auto* bank : { &run, &apart })
        setEverythingOn (*bank, 0);
    ASSERT_TRUE (run.leftChannel (0)->modulationMatches (*run.rightChannel (0)));
    expectRunMatchesChannelByChannel (run, apart);
}

TEST (WumblerTDRun, ChannelsSetApartRunOneByOne)
{
    // One difference anywhere in the modulation state is enough.
    using Nudge = void (*) (mvWumblerChannel&);
    const Nudge nudges[] = {
        [] (mvWumblerChannel& c) { c.lfo->phase = 0.25f; },
        [] (mvWumblerChannel& c) { c.delayRandom->seed = 7; },
        [] (mvWumblerChannel& c) { c.ampSmoother->envelope = 0.1f; },
        [] (mvWumblerChannel& c) { c.pitchShift->rampB->state = 1.0f; },
        [] (mvWumblerChannel& c) { c.pitchShift->crossfadeOsc->phase = 0.125f; },
        [] (mvWumblerChannel& c) { c.pitchShift->tapA->delaySeconds = 0.03f; },
        [] (mvWumblerChannel& c) { c.ampVarOn = false; },
    };
    for (std::size_t k = 0; k < std::size (nudges); ++k)
    {
        SCOPED_TRACE (k);
        mvWumblerTD run, apart;
        for (auto* bank : { &run, &apart })
        {
            setEverythingOn (*bank, 0);
            nudges[k] (*bank->rightChannel (0));
        }
        ASSERT_FALSE (run.leftChannel (0)->modulationMatches (*run.rightChannel (0)));
        expectRunMatchesChannelByChannel (run, apart);
    }
}
