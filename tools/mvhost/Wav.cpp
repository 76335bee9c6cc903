#include "Wav.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace mvhost
{
    namespace
    {
        uint32_t le32 (const uint8_t* p) { return (uint32_t) p[0] | ((uint32_t) p[1] << 8) | ((uint32_t) p[2] << 16) | ((uint32_t) p[3] << 24); }
        uint16_t le16 (const uint8_t* p) { return (uint16_t) (p[0] | (p[1] << 8)); }

        void put32 (std::vector<uint8_t>& out, uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back ((uint8_t) (v >> (8 * i))); }
        void put16 (std::vector<uint8_t>& out, uint16_t v) { out.push_back ((uint8_t) v); out.push_back ((uint8_t) (v >> 8)); }

        [[noreturn]] void fail (const std::string& path, const std::string& why)
        {
            throw std::runtime_error ("'" + path + "': " + why);
        }
    }

    AudioData readWav (const std::string& path)
    {
        std::ifstream in (path, std::ios::binary);
        if (! in)
            fail (path, "cannot open for reading");
        std::vector<uint8_t> bytes ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char>());
        if (bytes.size() < 12 || std::memcmp (bytes.data(), "RIFF", 4) != 0 || std::memcmp (bytes.data() + 8, "WAVE", 4) != 0)
            fail (path, "not a WAV file (no RIFF/WAVE header)");

        uint16_t format = 0, channels = 0, bits = 0;
        uint32_t rate = 0;
        const uint8_t* data = nullptr;
        size_t dataSize = 0;
        bool haveFormat = false;

        size_t pos = 12;
        while (pos + 8 <= bytes.size())
        {
            const uint8_t* chunk = bytes.data() + pos;
            const uint32_t size = le32 (chunk + 4);
            const size_t available = bytes.size() - (pos + 8);
            const size_t bodySize = size <= available ? size : available;
            if (std::memcmp (chunk, "fmt ", 4) == 0)
            {
                if (bodySize < 16)
                    fail (path, "format chunk too short");
                format = le16 (chunk + 8);
                channels = le16 (chunk + 10);
                rate = le32 (chunk + 12);
                bits = le16 (chunk + 22);
                if (format == 0xFFFE && bodySize >= 40)
                    format = le16 (chunk + 8 + 24);   // sub-format GUID starts with the format tag
                haveFormat = true;
            }
            else if (std::memcmp (chunk, "data", 4) == 0)
            {
                data = chunk + 8;
                dataSize = bodySize;
            }
            pos += 8 + (size_t) size + (size & 1);
        }

        if (! haveFormat)
            fail (path, "no format chunk");
        if (data == nullptr)
            fail (path, "no data chunk");
        if (channels == 0)
            fail (path, "zero channels");
        if (rate == 0)
            fail (path, "zero sample rate");

        const bool isFloat = format == 3;
        if (! (format == 1 || isFloat))
            fail (path, "unsupported sample format " + std::to_string (format) + " (PCM and float only)");
        if (isFloat ? ! (bits == 32 || bits == 64) : ! (bits == 8 || bits == 16 || bits == 24 || bits == 32))
            fail (path, "unsupported bit depth " + std::to_string (bits));

        const size_t bytesPerSample = bits / 8;
        const size_t frames = dataSize / (bytesPerSample * channels);

        AudioData audio;
        audio.sampleRate = rate;
        audio.channels.assign (channels, std::vector<float> (frames));
        for (size_t f = 0; f < frames; ++f)
        {
            for (size_t c = 0; c < channels; ++c)
            {
                const uint8_t* s = data + (f * channels + c) * bytesPerSample;
                float v = 0.0f;
                if (isFloat && bits == 32) { uint32_t u = le32 (s); std::memcpy (&v, &u, 4); }
                else if (isFloat)          { uint64_t u = (uint64_t) le32 (s) | ((uint64_t) le32 (s + 4) << 32); double d; std::memcpy (&d, &u, 8); v = (float) d; }
                else if (bits == 8)        v = ((int) s[0] - 128) / 128.0f;
                else if (bits == 16)       v = (int16_t) le16 (s) / 32768.0f;
                else if (bits == 24)       v = (float) ((int32_t) ((uint32_t) s[0] << 8 | (uint32_t) s[1] << 16 | (uint32_t) s[2] << 24) >> 8) / 8388608.0f;
                else                       v = (float) ((double) (int32_t) le32 (s) / 2147483648.0);
                audio.channels[c][f] = v;
            }
        }
        return audio;
    }

    void writeWav (const std::string& path, const AudioData& audio)
    {
        const auto channels = (uint16_t) audio.channels.size();
        if (channels == 0)
            throw std::runtime_error ("nothing to write");
        const size_t frames = audio.numFrames();
        const uint64_t dataBytes = (uint64_t) frames * channels * 4;
        if (dataBytes > 0xFFFFFFF0ull)
            throw std::runtime_error ("output too long for a WAV file");

        std::vector<uint8_t> out;
        out.reserve (44 + (size_t) dataBytes);
        out.insert (out.end(), { 'R', 'I', 'F', 'F' });
        put32 (out, (uint32_t) (36 + dataBytes));
        out.insert (out.end(), { 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ' });
        put32 (out, 16);
        put16 (out, 3);
        put16 (out, channels);
        put32 (out, (uint32_t) audio.sampleRate);
        put32 (out, (uint32_t) audio.sampleRate * channels * 4);
        put16 (out, (uint16_t) (channels * 4));
        put16 (out, 32);
        out.insert (out.end(), { 'd', 'a', 't', 'a' });
        put32 (out, (uint32_t) dataBytes);
        for (size_t f = 0; f < frames; ++f)
            for (size_t c = 0; c < channels; ++c)
            {
                uint32_t u;
                std::memcpy (&u, &audio.channels[c][f], 4);
                put32 (out, u);
            }

        const std::string temp = path + ".partial";
        {
            std::ofstream file (temp, std::ios::binary | std::ios::trunc);
            if (! file)
                throw std::runtime_error ("'" + path + "': cannot open for writing");
            file.write (reinterpret_cast<const char*> (out.data()), (std::streamsize) out.size());
            file.close();
            if (! file)
            {
                std::remove (temp.c_str());
                throw std::runtime_error ("'" + path + "': write failed");
            }
        }
        if (std::rename (temp.c_str(), path.c_str()) != 0)
        {
            std::remove (temp.c_str());
            throw std::runtime_error ("'" + path + "': cannot move the finished file into place");
        }
    }
}
