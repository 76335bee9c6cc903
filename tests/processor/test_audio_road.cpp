// The audio road and the apply step, in-process through processBlock.

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "MVPluginAudioProcessor.h"
#include "mvDelay.h"
#include "mvDelay4p.h"
#include "mvNoFactoryBank.h"
#include "mvWumbler.h"
#include "mvWumblerChannel.h"
#include "mvWumblerTD.h"

namespace
{
    struct Road
    {
        Road()
        {
            mvtest::useEmptyDataHome();
            sampleRate.store (44100.0f);
            p = std::make_unique<MVPluginAudioProcessor>();
            p->prepareToPlay (44100.0, 512);
        }
        ~Road() { sampleRate.store (44100.0f); }

        void set (int index, float value) { p->setParameter (index, value); }

        // Runs a stereo signal through in host blocks of blockSize; returns the output.
        std::vector<std::vector<float>> run (const std::vector<std::vector<float>>& in, int blockSize)
        {
            std::vector<std::vector<float>> out (2, std::vector<float> (in[0].size()));
            juce::MidiBuffer midi;
            for (size_t start = 0; start < in[0].size(); start += (size_t) blockSize)
            {
                const int n = (int) std::min<size_t> ((size_t) blockSize, in[0].size() - start);
                juce::AudioBuffer<float> buffer (2, n);
                for (int c = 0; c < 2; ++c)
                    buffer.copyFrom (c, 0, in[(size_t) c].data() + start, n);
                p->processBlock (buffer, midi);
                for (int c = 0; c < 2; ++c)
                    std::copy (buffer.getReadPointer (c), buffer.getReadPointer (c) + n, out[(size_t) c].begin() + (long) start);
            }
            return out;
        }

        // Host calls of silence, to reach an acting apply step.
        void calls (int count, int blockSize = 64)
        {
            juce::MidiBuffer midi;
            for (int i = 0; i < count; ++i)
            {
                juce::AudioBuffer<float> buffer (2, blockSize);
                buffer.clear();
                p->processBlock (buffer, midi);
            }
        }

        std::unique_ptr<MVPluginAudioProcessor> p;
    };

    std::vector<std::vector<float>> noise (size_t frames, unsigned seed = 1)
    {
        std::vector<std::vector<float>> s (2, std::vector<float> (frames));
        unsigned state = seed;
        for (size_t i = 0; i < frames; ++i)
            for (int c = 0; c < 2; ++c)
            {
                state = state * 1664525u + 1013904223u;
                s[(size_t) c][i] = (float) ((double) (state >> 8) / 8388608.0 - 1.0) * 0.5f;
            }
        return s;
    }

    // Dry path alone, unity gains: the input delayed by one block.
    void dryOnly (Road& r)
    {
        r.set (OnButton, 1.0f);
        r.set (Ch1OnOff, 0.0f);
        r.set (DryOnOff, 1.0f);
        r.set (DryMix, 0.0f);
        r.set (DryGain, 1.0f);
        r.set (MasterGain, 0.5f);
        r.set (DryDelay, 0.0f);
        r.set (DryBalance, 0.5f);
    }

    size_t peakIndex (const std::vector<float>& x, size_t from = 0)
    {
        size_t best = from;
        for (size_t i = from; i < x.size(); ++i)
            if (std::abs (x[i]) > std::abs (x[best]))
                best = i;
        return best;
    }
}

TEST (AudioRoad, PowerOffPassesInputBitForBitAndMetersShowIt)
{
    Road r;
    const auto in = noise (3000);
    const auto out = r.run (in, 100);
    for (size_t i = 0; i < in[0].size(); ++i)
    {
        ASSERT_EQ (out[0][i], in[0][i]) << i;
        ASSERT_EQ (out[1][i], in[1][i]) << i;
    }
    EXPECT_EQ (r.p->inputLevel[0].load(), in[0].back());
    EXPECT_EQ (r.p->outputLevel[1].load(), in[1].back());
    EXPECT_EQ (r.p->getBlockPos(), 0);
}

TEST (AudioRoad, DryPathIsTheInputDelayedByOneBlock)
{
    Road r;
    dryOnly (r);
    r.calls (11);
    ASSERT_EQ (r.p->getMasterGain(), 1.0f);
    ASSERT_EQ (r.p->getDryGain(), 1.0f);
    const auto in = noise (4096);
    const auto out = r.run (in, 512);
    // The first block out carries what was collected during the silent calls.
    for (size_t i = 1024; i < in[0].size(); ++i)
    {
        ASSERT_EQ (out[0][i], in[0][i - 512]) << i;
        ASSERT_EQ (out[1][i], in[1][i - 512]) << i;
    }
}

TEST (AudioRoad, SpectralStageAddsOneBlockOfLag)
{
    auto impulseDelay = [] (bool spectral)
    {
        Road r;
        r.set (OnButton, 1.0f);
        r.set (DryOnOff, 0.0f);
        r.set (Ch1Gain, 1.0f);
        r.set (MasterGain, 0.5f);
        r.set (Ch1QXVOnOff, spectral ? 1.0f : 0.0f);
        r.set (Depth, 0.0f);
        r.calls (11, 512);
        std::vector<std::vector<float>> in (2, std::vector<float> (8192, 0.0f));
        in[0][100] = in[1][100] = 1.0f;
        return peakIndex (r.run (in, 512)[0]);
    };
    const size_t plain = impulseDelay (false);
    const size_t spectral = impulseDelay (true);
    EXPECT_GE (plain, 612u);
    EXPECT_EQ (spectral, plain + 512);
}

TEST (AudioRoad, InputSelectionLeftWins)
{
    struct Case { float left, right; bool leftChosen, rightChosen; };
    const Case cases[] = { { 1, 0, true, false }, { 0, 1, false, true }, { 1, 1, true, false }, { 0.5f, 0, true, false } };
    for (auto& c : cases)
    {
        Road r;
        dryOnly (r);
        r.set (LeftButton, c.left);
        r.set (RightButton, c.right);
        r.calls (11);
        const auto in = noise (2048, 7);
        const auto out = r.run (in, 256);
        const auto& source = c.leftChosen ? in[0] : in[1];
        for (size_t i = 1024; i < 2048; ++i)
        {
            ASSERT_EQ (out[0][i], source[i - 512]);
            ASSERT_EQ (out[1][i], source[i - 512]);
        }
        EXPECT_EQ (r.p->inputLevel[0].load(), c.rightChosen ? 0.0f : in[0].back());
        EXPECT_EQ (r.p->inputLevel[1].load(), c.leftChosen ? 0.0f : in[1].back());
    }
}

TEST (AudioRoad, MonoCopiesTheFilteredLeftBlock)
{
    Road r;
    r.set (OnButton, 1.0f);
    r.set (StereoButton, 0.0f);
    r.set (Ch1QXVOnOff, 1.0f);
    r.set (Depth, 1.0f);
    r.calls (11, 512);
    r.run (noise (2048, 3), 512);
    const float* outL = r.p->getBlockBuffer (MVPluginAudioProcessor::outLeft);
    const float* outR = r.p->getBlockBuffer (MVPluginAudioProcessor::outRight);
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ (outL[i], outR[i]) << i;
    float energy = 0;
    for (int i = 0; i < 512; ++i) energy += outL[i] * outL[i];
    EXPECT_GT (energy, 0.0f);
}

TEST (AudioRoad, DryOffMakesTheMixInert)
{
    auto render = [] (float mix)
    {
        Road r;
        r.set (OnButton, 1.0f);
        r.set (DryOnOff, 0.0f);
        r.set (Ch1Gain, 0.8f);
        r.set (DryMix, mix);
        r.calls (11);
        return r.run (noise (4096, 5), 128);
    };
    EXPECT_EQ (render (0.1f), render (0.9f));
}

TEST (AudioRoad, VoiceSwitchedOffIsSilentFromTheNextActingApply)
{
    Road r;
    r.set (OnButton, 1.0f);
    r.set (DryOnOff, 0.0f);
    r.set (Ch1Gain, 1.0f);
    r.calls (11, 512);
    auto out = r.run (noise (4096, 9), 512);
    float energy = 0;
    for (size_t i = 2048; i < 4096; ++i) energy += out[0][i] * out[0][i];
    EXPECT_GT (energy, 1.0f);

    r.set (Ch1OnOff, 0.0f);
    r.calls (3, 512);   // eleven calls since the last acting one
    EXPECT_EQ (r.p->getVoiceBank()->voiceOn[0], 0.0f);
    out = r.run (noise (2048, 10), 512);
    for (size_t i = 0; i < 2048; ++i)
        ASSERT_EQ (out[0][i], 0.0f) << i;
}

TEST (ApplyStep, ActsOnTheEleventhCallAndEveryEleventhAfter)
{
    Road r;
    r.set (OnButton, 1.0f);
    r.set (MasterGain, 0.5f);
    r.calls (10);
    EXPECT_EQ (r.p->getMasterGain(), 0.0f);
    EXPECT_EQ (r.p->getApplyCounter(), 10);
    EXPECT_FALSE (r.p->getVoiceBank()->bypassed);   // the constructor's state
    r.calls (1);
    EXPECT_EQ (r.p->getMasterGain(), 1.0f);
    EXPECT_EQ (r.p->getApplyCounter(), 0);

    r.set (MasterGain, 1.0f);
    r.calls (10);
    EXPECT_EQ (r.p->getMasterGain(), 1.0f);
    r.calls (1);
    EXPECT_NEAR (r.p->getMasterGain(), 53.53f, 0.01f);
}

TEST (ApplyStep, GainsShiftsAndShelvesAtTheirExactValues)
{
    Road r;
    r.set (OnButton, 1.0f);
    r.set (MasterGain, 0.5f);
    r.set (Ch1Gain, 1.0f);
    r.set (Ch2Gain, 0.5f);
    r.set (Ch3Gain, 0.0f);
    r.set (DryGain, 1.0f);
    r.set (ShapeFreqShift, 0.999f);
    r.set (Ch2ShapeFreqShift, 1.0f);
    r.set (Ch3Depth, 0.25f);
    r.set (DryDelay, 1.0f);
    r.calls (11);
    EXPECT_EQ (r.p->getMasterGain(), 1.0f);
    EXPECT_EQ (r.p->getVoiceGain (0), 1.0f);
    EXPECT_EQ (r.p->getVoiceGain (1), ::powf (1.2202f, -10.0f));
    EXPECT_NEAR (r.p->getVoiceGain (1), 0.1367f, 0.0001f);
    EXPECT_NEAR (r.p->getVoiceGain (2), 0.01868f, 0.00001f);
    EXPECT_EQ (r.p->getDryGain(), 1.0f);
    EXPECT_EQ (r.p->getSpectralStage (0)->binShift, 99);
    EXPECT_EQ (r.p->getSpectralStage (1)->binShift, 100);
    EXPECT_EQ (r.p->getSpectralStage (2)->depth, 0.25f);
    EXPECT_EQ (r.p->getDryDelay (0)->delaySeconds, (float) (1.0 * 0.1));
    EXPECT_EQ (r.p->getDryDelay (1)->delaySeconds, (float) (1.0 * 0.1));
}

TEST (ApplyStep, PowerOffBypassesAndKeepsTheLastSettings)
{
    Road r;
    r.set (OnButton, 1.0f);
    r.set (Ch1ModFreq, 0.5f);
    r.set (Depth, 0.7f);
    r.calls (11);
    auto* bank = r.p->getVoiceBank();
    ASSERT_EQ (bank->leftChannel (0)->lfo->frequency, 4.0f);

    r.set (OnButton, 0.0f);
    r.set (Ch1ModFreq, 1.0f);
    r.set (Depth, 0.1f);
    r.calls (11);
    EXPECT_TRUE (bank->bypassed);
    for (int v = 0; v < 4; ++v)
    {
        EXPECT_TRUE (r.p->getSpectralStage (v)->bypassed);
        EXPECT_EQ (r.p->getVoiceGain (v), 0.0f);
    }
    EXPECT_EQ (r.p->getDryGain(), 1.0f);
    EXPECT_EQ (r.p->getMasterGain(), 1.0f);
    EXPECT_EQ (bank->leftChannel (0)->lfo->frequency, 4.0f);
    EXPECT_EQ (r.p->getSpectralStage (0)->depth, 0.7f);
}

TEST (ApplyStep, HostValuesOutsideTheRangeAreSafe)
{
    Road r;
    r.set (OnButton, 1.0f);
    for (int i = 0; i < 118; ++i)
        r.set (i, (i % 3 == 0) ? std::numeric_limits<float>::quiet_NaN() : (i % 3 == 1 ? 1.0e30f : -1.0e30f));
    r.calls (11);
    r.run (noise (2048), 256);
    // Beyond the int range (and NaN) the bin shift falls back to 0 rather
    // than an undefined conversion.
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ (r.p->getSpectralStage (v)->binShift, 0) << v;

    // With the dry path and every voice on, the wild delay times (NaN,
    // +1e30 and -1e30 among them) still read inside the delay buffers.
    r.set (DryOnOff, 1.0f);
    for (int v = 1; v <= 4; ++v)
        r.set (mvVoiceIndex (v, mvVoiceParameter::OnOff), 1.0f);
    r.calls (11);
    r.run (noise (2048), 256);
    for (int side = 0; side < 2; ++side)
    {
        const auto* d = r.p->getDryDelay (side);
        EXPECT_EQ (d->delaySamples, mvDelay::bufferSize - 1) << side;   // 1e30 x 0.1 s, limited
        EXPECT_GE (d->readIndex, 0) << side;
        EXPECT_LT (d->readIndex, mvDelay::bufferSize) << side;
    }
    auto* bank = r.p->getVoiceBank();
    for (int v = 0; v < 4; ++v)
        for (auto* c : { bank->leftChannel (v), bank->rightChannel (v) })
        {
            // The tap position was limited before its whole part was taken.
            EXPECT_GE (c->delay->fraction, 0.0f) << v;
            EXPECT_LT (c->delay->fraction, 1.5f) << v;
        }
}

TEST (HostBlocks, BoundariesAndDryOutputDoNotDependOnBlockSize)
{
    const auto in = noise (11 * 4096 + 8192, 4);
    std::vector<std::vector<float>> reference;
    for (int blockSize : { 1, 100, 512, 4096 })
    {
        Road r;
        dryOnly (r);
        r.run (std::vector<std::vector<float>> (2, std::vector<float> (100, 0.0f)), 100);
        EXPECT_EQ (r.p->getBlockPos(), 100);

        Road s;
        dryOnly (s);
        auto out = s.run (in, blockSize);
        EXPECT_EQ (s.p->getBlockPos(), (int) ((in[0].size() - 1) % 512 + 1));   // a full block resets at the next sample
        // Every run has applied by the end of the first eleven 4096-sample blocks.
        out[0].erase (out[0].begin(), out[0].begin() + 11 * 4096 + 512);
        if (reference.empty())
            reference.push_back (out[0]);
        else
            EXPECT_EQ (out[0], reference[0]) << "block size " << blockSize;
    }
}

TEST (HostBlocks, ModulationMakesBlockSizesMatter)
{
    auto render = [] (int blockSize)
    {
        Road r;
        r.set (OnButton, 1.0f);
        r.set (Ch1Gain, 1.0f);
        r.set (Ch1ModEnable, 1.0f);
        r.set (Ch1ModAmount, 1.0f);
        r.set (Ch1ModFreq, 0.5f);
        return r.run (noise (22050, 2), blockSize)[0];
    };
    const auto a = render (64);
    EXPECT_EQ (a, render (64));      // the same run gives the same output
    EXPECT_NE (a, render (512));     // the apply step counts calls, not samples
}

TEST (SampleRates, PrepareSetsTheSharedRateAndTheDryPathStillLagsOneBlock)
{
    for (double rate : { 44100.0, 96000.0 })
    {
        Road r;
        r.p->prepareToPlay (rate, 256);
        EXPECT_EQ (sampleRate.load(), (float) rate);
        dryOnly (r);
        r.set (DryDelay, 0.0f);
        r.calls (11);
        const auto in = noise (3072, 11);
        const auto out = r.run (in, 256);
        for (size_t i = 1024; i < in[0].size(); ++i)
            ASSERT_EQ (out[1][i], in[1][i - 512]);
    }
}
