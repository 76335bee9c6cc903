#pragma once

#include "mvEffect.h"

// Whole-sample ring-buffer delay; the delay is given in seconds and follows
// the current sample rate on every call.
class mvDelay final : public mvEffect
{
public:
    mvDelay();
    ~mvDelay() override;
    mvDelay (const mvDelay&) = delete;
    mvDelay& operator= (const mvDelay&) = delete;

    float process (float x) override;

    static constexpr int bufferSize = 960000;

    float delaySeconds = 0.5f;
    float* buffer = nullptr;
    int writeIndex = 0;
    int delaySamples = 0;
    int readIndex = 0;
};

inline float mvDelay::process (float x)
{
    if (bypassed)
        return x;

    if (++writeIndex >= bufferSize)
        writeIndex = 0;

    const float d = currentSampleRate() * delaySeconds;
    // Negative (and NaN) become 0; the comparison in float is exact for the whole limit.
    if (! (d > 0.0f))
        delaySamples = 0;
    else if (d >= (float) (bufferSize - 1))
        delaySamples = bufferSize - 1;
    else
        delaySamples = (int) d;

    readIndex = writeIndex - delaySamples;
    if (readIndex < 0)
        readIndex += bufferSize;

    // Store first, so a delay of 0 returns x itself.
    buffer[writeIndex] = x;
    return buffer[readIndex];
}
