// The audio road through the built library: the power switch, the block
// latency of the dry path and of a voice with and without its spectral
// stage, sample rates set by the host, and the host tool's render command.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hostTestSupport.h"
#include "mvParameters.h"

using namespace mvtest;

namespace
{
    using Channels = std::vector<std::vector<float>>;

    Channels noise (double rate, double seconds) { return mvhost::makeSignal ("noise", rate, seconds, 2).channels; }

    Channels renderThrough (mvhost::Effect& fx, const Channels& in, int blockSize, double rate = 44100.0)
    {
        mvhost::AudioData audio;
        audio.sampleRate = rate;
        audio.channels = in;
        return mvhost::render (fx, audio, blockSize).channels;
    }

    size_t peakIndex (const std::vector<float>& x, size_t from)
    {
        size_t best = from;
        for (size_t i = from; i < x.size(); ++i)
            if (std::fabs (x[i]) > std::fabs (x[best]))
                best = i;
        return best;
    }
}

TEST (HostAudio, PowerOffPassesTheInputBitForBitWithNoDelay)
{
    const auto in = noise (44100.0, 0.5);
    for (int blockSize : { 1, 100, 512, 4096 })
    {
        auto fx = newEffect();
        // Everything else on: none of it may touch the signal.
        for (int v = 1; v <= 4; ++v)
            for (auto p : { mvVoiceParameter::OnOff, mvVoiceParameter::QXVOnOff, mvVoiceParameter::PitchEnable,
                            mvVoiceParameter::EQEnable, mvVoiceParameter::ModEnable, mvVoiceParameter::Gain })
                fx->setParameter (mvVoiceIndex (v, p), 1.0f);
        fx->setParameter (OnButton, 0.0f);
        EXPECT_EQ (renderThrough (*fx, in, blockSize), in) << "host block " << blockSize;
    }
}

TEST (HostAudio, DryPathAtUnityIsTheInputOneBlockLate)
{
    // Until the eleventh host call the gains are 0; from its first sample on,
    // the output is the input of exactly 512 samples before.
    const auto in = noise (44100.0, 1.0);
    for (int blockSize : { 64, 100, 512 })
    {
        auto fx = newEffect();
        const std::pair<int, float> settings[] = { { OnButton, 1.0f }, { DryOnOff, 1.0f }, { DryGain, 1.0f },
                                                   { DryMix, 0.0f }, { DryDelay, 0.0f }, { DryBalance, 0.5f },
                                                   { MasterGain, 0.5f }, { mvVoiceIndex (1, mvVoiceParameter::OnOff), 0.0f } };
        for (auto& [index, value] : settings)
            fx->setParameter (index, value);
        const auto out = renderThrough (*fx, in, blockSize);

        const size_t acting = (size_t) (10 * blockSize);
        for (int c = 0; c < 2; ++c)
        {
            for (size_t i = 0; i < acting; ++i)
                ASSERT_EQ (out[(size_t) c][i], 0.0f) << "host block " << blockSize << " channel " << c << " sample " << i;
            for (size_t i = acting; i < in[0].size(); ++i)
                ASSERT_EQ (out[(size_t) c][i], in[(size_t) c][i - 512]) << "host block " << blockSize << " channel " << c << " sample " << i;
        }
    }
}

TEST (HostAudio, VoiceLatencyIsOneBlockAndOneMoreWithTheSpectralStageAtEachRate)
{
    // Voice 1 alone at unity, its base delay 1 ms: an impulse comes out 512
    // samples plus 1 ms late, and 1024 plus 1 ms with the spectral stage
    // running (depth 0: the stage only delays). The rate reaches the units
    // through the host's effSetSampleRate.
    struct Case { double rate; bool spectral; size_t lag; };
    const Case cases[] = { { 44100.0, false, 512 + 44 }, { 44100.0, true, 1024 + 44 },
                           { 96000.0, false, 512 + 96 }, { 96000.0, true, 1024 + 96 } };
    for (const auto& k : cases)
    {
        auto fx = newEffect();
        const std::pair<int, float> settings[] = {
            { OnButton, 1.0f }, { DryOnOff, 0.0f }, { MasterGain, 0.5f },
            { mvVoiceIndex (1, mvVoiceParameter::OnOff), 1.0f }, { mvVoiceIndex (1, mvVoiceParameter::Gain), 1.0f },
            { mvVoiceIndex (1, mvVoiceParameter::Balance), 0.5f }, { mvVoiceIndex (1, mvVoiceParameter::Delay), 0.0f },
            { mvVoiceIndex (1, mvVoiceParameter::QXVOnOff), k.spectral ? 1.0f : 0.0f },
            { mvVoiceIndex (1, mvVoiceParameter::Depth), 0.0f } };
        for (auto& [index, value] : settings)
            fx->setParameter (index, value);

        // Past the first acting apply step (eleven calls of 512) before the impulse.
        const size_t at = 8000;
        Channels in (2, std::vector<float> ((size_t) (k.rate * 0.5), 0.0f));
        in[0][at] = in[1][at] = 1.0f;
        const auto out = renderThrough (*fx, in, 512, k.rate);

        for (int c = 0; c < 2; ++c)
        {
            const size_t peak = peakIndex (out[(size_t) c], at);
            EXPECT_GE (peak, at + k.lag) << k.rate << " Hz, spectral " << k.spectral << ", channel " << c;
            EXPECT_LE (peak, at + k.lag + 1) << k.rate << " Hz, spectral " << k.spectral << ", channel " << c;
            EXPECT_GT (std::fabs (out[(size_t) c][peak]), 0.4f);
        }
    }
}

TEST (HostAudio, RenderCommandWritesWhatAnInProcessRenderGives)
{
    mvhost::AudioData input;
    input.sampleRate = 44100.0;
    input.channels = noise (44100.0, 0.6);
    const std::string inPath = tempPath ("audio-in.wav");
    mvhost::writeWav (inPath, input);

    struct Case { const char* name; std::vector<std::pair<int, float>> sets; bool passThrough; };
    const Case cases[] = {
        { "power off", { { OnButton, 0.0f } }, true },
        { "voices and dry path", { { OnButton, 1.0f }, { mvVoiceIndex (1, mvVoiceParameter::Gain), 0.8f },
                                   { mvVoiceIndex (2, mvVoiceParameter::OnOff), 1.0f },
                                   { mvVoiceIndex (2, mvVoiceParameter::Gain), 0.7f },
                                   { mvVoiceIndex (2, mvVoiceParameter::QXVOnOff), 1.0f },
                                   { mvVoiceIndex (2, mvVoiceParameter::PitchEnable), 1.0f },
                                   { mvVoiceIndex (2, mvVoiceParameter::PitchShift), 0.75f },
                                   { mvVoiceIndex (1, mvVoiceParameter::EQEnable), 1.0f },
                                   { mvVoiceIndex (1, mvVoiceParameter::HB), 0.8f }, { DryMix, 0.3f } }, false },
    };
    for (const auto& k : cases)
    {
        std::string args = "render " + quotedPlugin() + " --in '" + inPath + "' --block 100 --quiet";
        for (auto& [index, value] : k.sets)
            args += " --set " + std::to_string (index) + "=" + std::to_string (value);
        const std::string outPath = tempPath ("audio-out.wav");
        std::remove (outPath.c_str());
        args += " --out '" + outPath + "'";
        const auto r = runHost (args);
        ASSERT_EQ (r.status, 0) << r.output;

        const auto written = mvhost::readWav (outPath);
        EXPECT_EQ (written.sampleRate, 44100.0);
        auto fx = newEffect();
        for (auto& [index, value] : k.sets)
            fx->setParameter (index, (float) std::stod (std::to_string (value)));
        const auto expected = renderThrough (*fx, input.channels, 100);
        EXPECT_EQ (written.channels, expected) << k.name;
        if (k.passThrough)
            EXPECT_EQ (written.channels, input.channels) << k.name;
        else
            EXPECT_NE (written.channels, input.channels) << k.name;
    }
}
