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

    // Reads 8/16/24/32-bit PCM and 32/64-bit float WAV files (plain or extensible);
    // throws std::runtime_error with a readable reason.
    AudioData readWav (const std::string& path);

    // Writes 32-bit float WAV. The file appears only when complete: it is
    // written beside the target and renamed into place.
    void writeWav (const std::string& path, const AudioData& audio);
}
