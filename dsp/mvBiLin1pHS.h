#pragma once

#include "mvEffect.h"

// First-order bilinear high shelf: gain 1 at 0 Hz, A^2 at half the sample rate.
class mvBiLin1pHS final : public mvEffect
{
public:
    mvBiLin1pHS();

    // Recomputes a1, b0, b1 only; the stored frequency and gain are left alone.
    void calcCoeffs (float frequencyHz, float shelfGainDb) noexcept;
    void setFrequency (float frequencyHz) noexcept;
    void setGain (float shelfGainDb) noexcept;

    float process (float x) override
    {
        const float xp = x + 1e-12f;
        const float y = (xp * b0 + a1 * y1) + b1 * x1;
        x1 = xp;
        y1 = y;
        return y;
    }

    float frequency = 0.0f;
    float gainDb = 0.0f;
    float y1 = 0.0f;
    float x1 = 0.0f;
    float a1 = 0.0f;
    float b0 = 0.0f;
    float b1 = 0.0f;
};
