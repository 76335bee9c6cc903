#pragma once

// Shared pieces of the conformance suite: parameter settings the tests use,
// a block runner that drives the effect the way hosts do, and output checks.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "hostTestSupport.h"

namespace mvtest
{
    constexpr int kNumParameters = 128;
    constexpr int kPower = 118;
    constexpr int kDryOnOff = 0, kDryGain = 1, kDryMix = 2, kDryBalance = 3, kDryDelay = 4, kMasterGain = 5;

    // Offsets inside a voice's block of 28.
    enum VoiceOffset
    {
        vOnOff, vGain, vDelay, vBalance, vQxvOnOff, vDepth, vShape, vShapeFreqShift, vModAmount, vModFreq, vModEnable,
        vPhaseVarEnable, vPhaseVarRate, vPhaseVarAmount, vAmpVarEnable, vAmpVarRate, vAmpVarAmount,
        vEqEnable, vHF, vHB, vLF, vLB, vPitchEnable, vPitchShift, vFinePitch, vPitchVarEnable, vPitchVarRate, vPitchVarAmp
    };
    inline int voiceParameter (int voice, VoiceOffset offset) { return 6 + 28 * (voice - 1) + (int) offset; }

    // Dry path and four plain voices: nothing that varies over time.
    inline void setUnmodulated (mvhost::Effect& fx)
    {
        fx.setParameter (kPower, 1.0f);
        fx.setParameter (kDryOnOff, 1.0f);
        fx.setParameter (kDryDelay, 0.05f);
        fx.setParameter (kDryMix, 0.4f);
        for (int v = 1; v <= 4; ++v)
        {
            fx.setParameter (voiceParameter (v, vOnOff), 1.0f);
            fx.setParameter (voiceParameter (v, vGain), 1.0f - 0.1f * (float) v);
            fx.setParameter (voiceParameter (v, vDelay), 0.003f * (float) v);
            fx.setParameter (voiceParameter (v, vBalance), 0.2f * (float) v);
        }
    }

    // Every section of every voice running, modulation and random variation included.
    inline void setEverythingOn (mvhost::Effect& fx)
    {
        setUnmodulated (fx);
        for (int v = 1; v <= 4; ++v)
        {
            const float k = 0.15f * (float) v;
            fx.setParameter (voiceParameter (v, vQxvOnOff), (v % 2) ? 1.0f : 0.0f);
            fx.setParameter (voiceParameter (v, vDepth), 0.3f + k);
            fx.setParameter (voiceParameter (v, vShape), 0.2f + k);
            fx.setParameter (voiceParameter (v, vShapeFreqShift), 0.05f * (float) v);
            fx.setParameter (voiceParameter (v, vModEnable), 1.0f);
            fx.setParameter (voiceParameter (v, vModAmount), 0.3f + k);
            fx.setParameter (voiceParameter (v, vModFreq), 0.1f + k);
            fx.setParameter (voiceParameter (v, vPhaseVarEnable), 1.0f);
            fx.setParameter (voiceParameter (v, vPhaseVarRate), 0.9f);
            fx.setParameter (voiceParameter (v, vPhaseVarAmount), 0.6f);
            fx.setParameter (voiceParameter (v, vAmpVarEnable), 1.0f);
            fx.setParameter (voiceParameter (v, vAmpVarRate), 0.9f);
            fx.setParameter (voiceParameter (v, vAmpVarAmount), 0.5f);
            fx.setParameter (voiceParameter (v, vEqEnable), 1.0f);
            fx.setParameter (voiceParameter (v, vHF), 0.8f);
            fx.setParameter (voiceParameter (v, vHB), 0.2f + k);
            fx.setParameter (voiceParameter (v, vLF), 0.3f);
            fx.setParameter (voiceParameter (v, vLB), 0.9f - k);
            fx.setParameter (voiceParameter (v, vPitchEnable), 1.0f);
            fx.setParameter (voiceParameter (v, vPitchShift), 1.0f - 0.05f * (float) v);
            fx.setParameter (voiceParameter (v, vFinePitch), 0.3f + k);
            fx.setParameter (voiceParameter (v, vPitchVarEnable), 1.0f);
            fx.setParameter (voiceParameter (v, vPitchVarRate), 0.9f);
            fx.setParameter (voiceParameter (v, vPitchVarAmp), 0.4f);
        }
    }

    // Host block sizes: a fixed size, or random sizes 1..8192 from a fixed seed.
    using BlockSizes = std::function<int()>;
    inline BlockSizes fixedBlocks (int n) { return [n] { return n; }; }
    inline BlockSizes randomBlocks (uint32_t seed)
    {
        auto rng = std::make_shared<std::mt19937> (seed);
        return [rng] { return std::uniform_int_distribution<int> (1, 8192) (*rng); };
    }

    struct Run
    {
        mvhost::AudioData output;
        size_t eleventhCallStart = 0;   // first sample of the eleventh host call
    };

    // Drives the effect block by block, separate or in-place buffers; between
    // blocks `between` may change the effect.
    inline Run runBlocks (mvhost::Effect& fx, const mvhost::AudioData& input, const BlockSizes& nextSize, bool inPlace,
                          const std::function<void (int call)>& between = {})
    {
        constexpr int maxBlock = 8192;
        if (fx.sampleRate() != input.sampleRate || fx.blockSize() != maxBlock)
            fx.prepare (input.sampleRate, maxBlock);
        fx.resume();

        Run run;
        const size_t frames = input.numFrames();
        run.output.sampleRate = input.sampleRate;
        run.output.channels.assign (2, std::vector<float> (frames));
        std::vector<float> in[2] = { std::vector<float> (maxBlock), std::vector<float> (maxBlock) };
        std::vector<float> out[2] = { std::vector<float> (maxBlock), std::vector<float> (maxBlock) };
        float* inPtrs[2] = { in[0].data(), in[1].data() };
        float* outPtrs[2] = { out[0].data(), out[1].data() };

        int call = 0;
        for (size_t start = 0; start < frames; ++call)
        {
            const int n = (int) std::min<size_t> ((size_t) std::min (nextSize(), maxBlock), frames - start);
            if (call == 10)
                run.eleventhCallStart = start;
            for (int c = 0; c < 2; ++c)
                std::copy_n (input.channels[(size_t) c].begin() + (long) start, n, in[c].begin());
            fx.process (inPtrs, inPlace ? inPtrs : outPtrs, n);
            for (int c = 0; c < 2; ++c)
                std::copy_n ((inPlace ? in[c] : out[c]).begin(), n, run.output.channels[(size_t) c].begin() + (long) start);
            start += (size_t) n;
            if (between)
                between (call);
        }
        return run;
    }

    struct Cleanliness
    {
        size_t notFinite = 0, subnormal = 0;
        double peak = 0.0;
    };

    inline Cleanliness inspect (const mvhost::AudioData& audio)
    {
        Cleanliness c;
        for (auto& channel : audio.channels)
            for (float v : channel)
            {
                if (! std::isfinite (v))
                    ++c.notFinite;
                else if (std::fpclassify (v) == FP_SUBNORMAL)
                    ++c.subnormal;
                else
                    c.peak = std::max (c.peak, (double) std::fabs (v));
            }
        return c;
    }

    // Noise followed by silence, so decaying recursive state shows up too.
    inline mvhost::AudioData noiseThenSilence (double sampleRate, double noiseSeconds, double silenceSeconds)
    {
        auto audio = mvhost::makeSignal ("noise", sampleRate, noiseSeconds + silenceSeconds, 2);
        const auto silentFrom = (size_t) std::llround (sampleRate * noiseSeconds);
        for (auto& c : audio.channels)
            std::fill (c.begin() + (long) silentFrom, c.end(), 0.0f);
        return audio;
    }

    // The index of the first differing sample, or -1 when equal from `from` on.
    inline long firstDifference (const mvhost::AudioData& a, const mvhost::AudioData& b, size_t from = 0)
    {
        if (a.numFrames() != b.numFrames() || a.channels.size() != b.channels.size())
            return 0;
        for (size_t i = from; i < a.numFrames(); ++i)
            for (size_t c = 0; c < a.channels.size(); ++c)
                if (std::memcmp (&a.channels[c][i], &b.channels[c][i], sizeof (float)) != 0)
                    return (long) i;
        return -1;
    }

    inline std::vector<float> liveValues (mvhost::Effect& fx)
    {
        std::vector<float> v;
        for (int i = 0; i < kNumParameters; ++i)
            v.push_back (fx.getParameter (i));
        return v;
    }

    // Bitwise, so NaN values compare as the same stored value.
    inline bool sameBits (const std::vector<float>& a, const std::vector<float>& b)
    {
        return a.size() == b.size() && std::memcmp (a.data(), b.data(), a.size() * sizeof (float)) == 0;
    }
}
