// The audio road through the built library: the power switch, the block
// latency of the dry path and of a voice with and without its spectral
// stage, sample rates set by the host, and the host tool's render command
// with its input formats and channel counts.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sndfile.h>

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

    // A setting that runs voices, the spectral stage, pitch, EQ and the dry path.
    const std::vector<std::pair<int, float>> busySetting = {
        { OnButton, 1.0f }, { mvVoiceIndex (1, mvVoiceParameter::Gain), 0.8f },
        { mvVoiceIndex (2, mvVoiceParameter::OnOff), 1.0f }, { mvVoiceIndex (2, mvVoiceParameter::Gain), 0.7f },
        { mvVoiceIndex (2, mvVoiceParameter::QXVOnOff), 1.0f }, { mvVoiceIndex (2, mvVoiceParameter::PitchEnable), 1.0f },
        { mvVoiceIndex (2, mvVoiceParameter::PitchShift), 0.75f },
        { mvVoiceIndex (1, mvVoiceParameter::EQEnable), 1.0f }, { mvVoiceIndex (1, mvVoiceParameter::HB), 0.8f },
        { DryMix, 0.3f } };

    // The same with voice 2 off centre: a channel swapped or lost on the way in shows in the output.
    const std::vector<std::pair<int, float>> lopsidedSetting = []
    {
        auto sets = busySetting;
        sets.emplace_back (mvVoiceIndex (2, mvVoiceParameter::Balance), 0.1f);
        return sets;
    }();

    std::string setArguments (const std::vector<std::pair<int, float>>& sets)
    {
        std::string args;
        for (auto& [index, value] : sets)
            args += " --set " + std::to_string (index) + "=" + std::to_string (value);
        return args;
    }

    // Renders a file through the host tool and reads the result back.
    mvhost::AudioData renderFileWithTool (const std::string& inPath, const std::string& outName)
    {
        const std::string outPath = tempPath (outName);
        std::remove (outPath.c_str());
        const auto r = runHost ("render " + quotedPlugin() + " --in '" + inPath + "' --out '" + outPath + "' --quiet"
                                + setArguments (lopsidedSetting));
        EXPECT_EQ (r.status, 0) << r.output;
        return r.status == 0 ? mvhost::readAudio (outPath) : mvhost::AudioData {};
    }

    // Writes planar integer samples (full 32-bit scale) through libsndfile in the given format.
    void writeIntegerFile (const std::string& path, int format, const std::vector<std::vector<int>>& channels)
    {
        SF_INFO info {};
        info.samplerate = 44100;
        info.channels = (int) channels.size();
        info.format = format;
        SNDFILE* file = sf_open (path.c_str(), SFM_WRITE, &info);
        ASSERT_NE (file, nullptr) << path << ": " << sf_strerror (nullptr);
        std::vector<int> interleaved;
        for (size_t f = 0; f < channels[0].size(); ++f)
            for (auto& c : channels)
                interleaved.push_back (c[f]);
        EXPECT_EQ (sf_writef_int (file, interleaved.data(), (sf_count_t) channels[0].size()), (sf_count_t) channels[0].size());
        EXPECT_EQ (sf_close (file), 0);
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
    const Case cases[] = { { "power off", { { OnButton, 0.0f } }, true }, { "voices and dry path", busySetting, false } };
    for (const auto& k : cases)
    {
        std::string args = "render " + quotedPlugin() + " --in '" + inPath + "' --block 100 --quiet" + setArguments (k.sets);
        const std::string outPath = tempPath ("audio-out.wav");
        std::remove (outPath.c_str());
        args += " --out '" + outPath + "'";
        const auto r = runHost (args);
        ASSERT_EQ (r.status, 0) << r.output;

        const auto written = mvhost::readAudio (outPath);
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

TEST (HostAudio, RenderCommandReadsEachInputFormatToTheSameSamples)
{
    // The same integer samples as WAV, extensible WAV, AIFF and FLAC: each
    // file must render exactly as the samples scaled to [-1, 1) do in process,
    // so a FLAC file gives what its WAV twin gives.
    struct Case { const char* name; int format; int bits; };
    const Case cases[] = {
        { "WAV 16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16 }, { "FLAC 16-bit", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16 },
        { "WAV 24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 24 }, { "FLAC 24-bit", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 24 },
        { "extensible WAV 24-bit", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 24 }, { "AIFF 24-bit", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 24 },
    };
    for (int bits : { 16, 24 })
    {
        // Noise at the full resolution of the bit depth, the low bits included.
        const auto shift = 32 - bits;
        std::vector<std::vector<int>> samples (2, std::vector<int> (13000));
        uint32_t state = 5u;
        for (auto& c : samples)
            for (auto& v : c)
            {
                state = state * 1664525u + 1013904223u;
                v = (int) (state & (0xFFFFFFFFu << shift));
            }
        Channels expectedIn (2);
        for (int c = 0; c < 2; ++c)
            for (int v : samples[(size_t) c])
                expectedIn[(size_t) c].push_back ((float) ((double) v / 2147483648.0));
        auto fx = newEffect();
        for (auto& [index, value] : lopsidedSetting)
            fx->setParameter (index, (float) std::stod (std::to_string (value)));
        const auto expected = renderThrough (*fx, expectedIn, 512);

        for (const auto& k : cases)
        {
            if (k.bits != bits)
                continue;
            const std::string inPath = tempPath (std::string ("format-in-") + std::to_string (k.format));
            writeIntegerFile (inPath, k.format, samples);
            const auto out = renderFileWithTool (inPath, "format-out.wav");
            EXPECT_EQ (out.channels, expected) << k.name;
        }
    }
}

TEST (HostAudio, RenderCommandFeedsAMonoFileToBothInputs)
{
    // A mono file renders as the stereo file with its signal in both channels.
    mvhost::AudioData mono;
    mono.channels = { mvhost::makeSignal ("noise", 44100.0, 0.3, 1).channels[0] };
    mvhost::AudioData twin = mono;
    twin.channels.push_back (mono.channels[0]);
    const std::string monoPath = tempPath ("mono-in.wav"), twinPath = tempPath ("twin-in.wav");
    mvhost::writeWav (monoPath, mono);
    mvhost::writeWav (twinPath, twin);

    const auto fromMono = renderFileWithTool (monoPath, "mono-out.wav");
    const auto fromTwin = renderFileWithTool (twinPath, "twin-out.wav");
    ASSERT_EQ (fromMono.channels.size(), 2u);
    EXPECT_EQ (fromMono.channels, fromTwin.channels);
    EXPECT_NE (fromMono.channels[0], fromMono.channels[1]);
}
