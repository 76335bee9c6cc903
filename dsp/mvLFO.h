#pragma once

#include "mvEffect.h"
#include "mvHelpers.h"

// Cosine-like low-frequency oscillator driven by tick(); starts near +amplitude.
class mvLFO final : public mvEffect
{
public:
    mvLFO();

    float tick() noexcept;

    float frequency = 1.5f;
    float amplitude = 0.5f;
    float phase = 0.0f;

private:
    mvdsp::InverseRate inverseRate;
};

inline float mvLFO::tick() noexcept
{
    float increment = (float) (inverseRate.of (currentSampleRate()) * (double) frequency);
    // At most half a cycle per sample; a negative rate freezes the phase.
    if (increment < 0.0f)
        increment = 0.0f;
    else if (increment > 0.5f)
        increment = 0.5f;

    phase = increment + phase;
    if (phase > 0.5f)
        phase = (float) ((double) phase - 1.0);

    return polyCos (phase) * amplitude;
}
