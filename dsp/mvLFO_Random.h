#pragma once

#include <cstdint>
#include <limits>

#include "mvEffect.h"
#include "mvHelpers.h"

// Sample-and-hold random source driven by tick(): a linear congruential draw
// held for holdSamples calls (+infinity: never draws).
class mvLFO_Random final : public mvEffect
{
public:
    mvLFO_Random();

    float tick() noexcept;

    float holdSamples;
    float amplitude = 1.0f;
    std::int32_t seed = 1;
    float counter = 0.0f;
    float value = 0.0f;
};

inline float mvLFO_Random::tick() noexcept
{
    if (holdSamples > counter)
    {
        counter = counter + 1.0f;
        return value * amplitude;
    }

    counter = 0.0f;
    // 32-bit wrap-around done in unsigned arithmetic.
    const std::uint32_t next = (std::uint32_t) seed * 1103515245u + 12345u;
    seed = mvdsp::toSigned32 (next);
    value = (float) ((double) seed * 4.6567e-10);
    return value * amplitude;
}
