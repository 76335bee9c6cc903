#pragma once

#include <string>
#include <vector>

namespace mvhost
{
    struct AudioData
    {
        double sampleRate = 44100.0;
        std::vector<std::vector<float>> channels;   // planar

        size_t numFrames() const { return channels.empty() ? 0 : channels[0].size(); }
    };

    // Reads any file libsndfile reads (WAV in every variant, AIFF, and FLAC
    // where the library was built with it), as floats: integer samples scaled
    // to [-1, 1), float samples as stored. Throws std::runtime_error with a
    // readable reason.
    AudioData readAudio (const std::string& path);

    // Writes 32-bit float WAV; the file appears only when complete.
    void writeWav (const std::string& path, const AudioData& audio);
}
