#pragma once

#include "mvEffect.h"
#include "mvHelpers.h"

// Parabolic approximation of a sine, driven by tick(): 0 at phase 0, +1 at a
// quarter cycle, -1 at minus a quarter cycle (before amplitude).
class mvOscParabolic final : public mvEffect
{
public:
    mvOscParabolic();

    float tick() noexcept;

    float frequency = 1.5f;
    float amplitude = 1.0f;
    float phase = 0.0f;
    float increment = 0.0f;

private:
    mvdsp::InverseRate inverseRate;
};

inline float mvOscParabolic::tick() noexcept
{
    increment = (float) (inverseRate.of (currentSampleRate()) * (double) frequency);
    float p = increment + phase;
    // Wrap into [-0.5, 0.5) by the whole part of p + 0.5.
    const double whole = mvdsp::truncate ((double) p + 0.5);
    p = p - (float) whole;
    // The stored phase carries a tiny offset against denormals; the output uses p.
    phase = p + 1e-13f;

    const double dp = (double) p;
    const float shaped = (float) ((8.0 - 16.0 * std::fabs (dp)) * dp);
    return shaped * amplitude;
}
