#pragma once

#include "mvEffect.h"

// Fractional ring-buffer delay read by a 4-point cubic Hermite (Catmull-Rom
// slopes); the delay is given in seconds and follows the current sample rate.
class mvDelay4p final : public mvEffect
{
public:
    mvDelay4p();
    ~mvDelay4p() override;
    mvDelay4p (const mvDelay4p&) = delete;
    mvDelay4p& operator= (const mvDelay4p&) = delete;

    float process (float x) override;

    static constexpr int bufferSize = 960000;

    float delaySeconds = 0.5f;
    float fraction = 0.0f;
    float* buffer = nullptr;
    int writeIndex = 0;

private:
    static int wrap (int i) noexcept
    {
        if (i < 0)
            return i + bufferSize;
        if (i >= bufferSize)
            return i - bufferSize;
        return i;
    }
};

inline float mvDelay4p::process (float x)
{
    // A delay of exactly 0 passes through and records nothing.
    if (bypassed || delaySeconds == 0.0f)
        return x;

    if (++writeIndex >= bufferSize)
        writeIndex = 0;

    float d = delaySeconds * currentSampleRate();
    if (! (d >= 0.0f)) // negative or NaN
        d = 0.0f;
    else if (d >= (float) (bufferSize - 1))
        d = (float) (bufferSize - 1);

    // From D >= 0.5 on, the fraction lies in [0.5, 1.5): the cubic is read from
    // the middle of one interval to the middle of the next.
    const int n = (int) (d - 0.5f);
    fraction = d - (float) n;

    // All taps are read before the store, so xm may be the slot about to be overwritten.
    const int c = writeIndex - n;
    const float x0 = buffer[wrap (c)];
    const float x1 = buffer[wrap (c - 1)];
    const float xm = buffer[wrap (c + 1)];
    const float x2 = buffer[wrap (c - 2)];

    buffer[writeIndex] = x;

    const float cc = (float) (0.5 * (double) (x1 - xm));
    const float v = x0 - x1;
    const float w = v + cc;
    const float a = (float) (0.5 * ((double) x2 - (double) x0) + (double) w) + v;
    const float b = a + w;
    return ((a * fraction - b) * fraction + cc) * fraction + x0;
}
