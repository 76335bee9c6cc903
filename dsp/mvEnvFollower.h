#pragma once

#include <algorithm>
#include <cmath>

#include "mvEffect.h"

// One-pole follower of the input magnitude.
class mvEnvFollower final : public mvEffect
{
public:
    mvEnvFollower();

    float process (float x) override;

    // The coefficient every owner sets at its construction: half the distance
    // to |x| closed in half a second (ln 2 over half the sample rate).
    static float halfSecondCoefficient() noexcept
    {
        const float halfRate = std::max (1.0f, 0.5f * currentSampleRate());
        return (float) (0.693147 / (double) halfRate);
    }

    // Sets both coefficients to halfSecondCoefficient() at the current rate.
    void setHalfSecondCoefficients() noexcept
    {
        attack = halfSecondCoefficient();
        release = halfSecondCoefficient();
    }

    float attack = 0.5f;
    float release = 0.5f;
    float envelope = 0.0f;
    float lastAttack = 0.0f;
    float lastRelease = 0.0f;
};

inline float mvEnvFollower::process (float x)
{
    const float d = std::fabs (x) - envelope;
    // The tiny offsets keep the state away from denormals.
    envelope = envelope + 1e-13f;

    float k;
    if (d > 0.0f)
        k = lastAttack = attack;
    else
        k = lastRelease = release;

    const float y = k * d + envelope;
    envelope = y + 1e-13f;
    return y;
}
