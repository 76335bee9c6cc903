#include "AudioFile.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <sndfile.h>

#include "AtomicFile.h"

namespace mvhost
{
    namespace
    {
        struct SndFileCloser
        {
            void operator() (SNDFILE* file) const { sf_close (file); }
        };
        using SndFile = std::unique_ptr<SNDFILE, SndFileCloser>;

        // Frames moved per library call: the interleaved buffer stays small.
        constexpr sf_count_t framesPerCall = 8192;
    }

    AudioData readAudio (const std::string& path)
    {
        SF_INFO info {};
        SndFile file (sf_open (path.c_str(), SFM_READ, &info));
        if (file == nullptr)
            throw std::runtime_error ("'" + path + "': cannot read audio: " + sf_strerror (nullptr));
        if (info.channels < 1)
            throw std::runtime_error ("'" + path + "': zero channels");
        if (info.samplerate < 1)
            throw std::runtime_error ("'" + path + "': zero sample rate");

        const auto channels = (size_t) info.channels;
        AudioData audio;
        audio.sampleRate = info.samplerate;
        audio.channels.resize (channels);
        for (auto& c : audio.channels)
            c.reserve ((size_t) std::max<sf_count_t> (info.frames, 0));

        std::vector<float> interleaved ((size_t) framesPerCall * channels);
        for (;;)
        {
            const sf_count_t got = sf_readf_float (file.get(), interleaved.data(), framesPerCall);
            if (got <= 0)
                break;
            for (size_t f = 0; f < (size_t) got; ++f)
                for (size_t c = 0; c < channels; ++c)
                    audio.channels[c].push_back (interleaved[f * channels + c]);
        }
        if (sf_error (file.get()) != SF_ERR_NO_ERROR)
            throw std::runtime_error ("'" + path + "': " + sf_strerror (file.get()));
        return audio;
    }

    void writeWav (const std::string& path, const AudioData& audio)
    {
        const size_t channels = audio.channels.size();
        if (channels == 0)
            throw std::runtime_error ("nothing to write");
        const size_t frames = audio.numFrames();
        // The RIFF size fields are 32 bits and count the header too.
        if ((uint64_t) frames * channels * 4 > 0xFFFFFFFFull - 1024)
            throw std::runtime_error ("output too long for a WAV file");

        writeFileAtomically (path, [&] (const std::string& temp)
        {
            SF_INFO info {};
            info.samplerate = (int) audio.sampleRate;
            info.channels = (int) channels;
            info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
            SndFile file (sf_open (temp.c_str(), SFM_WRITE, &info));
            if (file == nullptr)
                throw std::runtime_error (std::string ("cannot open for writing: ") + sf_strerror (nullptr));
            // The peak chunk carries the time of writing; without it the same
            // render always gives the same bytes.
            sf_command (file.get(), SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);

            std::vector<float> interleaved ((size_t) framesPerCall * channels);
            for (size_t start = 0; start < frames; start += (size_t) framesPerCall)
            {
                const size_t n = std::min (frames - start, (size_t) framesPerCall);
                for (size_t f = 0; f < n; ++f)
                    for (size_t c = 0; c < channels; ++c)
                        interleaved[f * channels + c] = audio.channels[c][start + f];
                if (sf_writef_float (file.get(), interleaved.data(), (sf_count_t) n) != (sf_count_t) n)
                    throw std::runtime_error (std::string ("write failed: ") + sf_strerror (file.get()));
            }
            if (sf_close (file.release()) != 0)
                throw std::runtime_error ("write failed");
        });
    }
}
