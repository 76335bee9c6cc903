#pragma once

#include <functional>
#include <string>

#include "VstHost.h"
#include "AudioFile.h"

namespace mvhost
{
    // Runs the input through the effect in host blocks of blockSize samples
    // (the effect is resumed first). The input must have as many channels as
    // the effect has inputs; the output has the effect's output count.
    AudioData render (Effect& effect, const AudioData& input, int blockSize,
                      const std::function<void (double)>& progress = {});

    // Generated test signals: "sine[:HZ]", "chord", "noise", "impulse", "silence", "sweep".
    // Throws std::invalid_argument for an unknown kind.
    AudioData makeSignal (const std::string& kind, double sampleRate, double seconds, int channels);
}
