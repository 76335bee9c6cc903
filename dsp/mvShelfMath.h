#pragma once

// Parts of the shelf coefficient calculation shared by both shelves.

#include <cmath>

#include "mvEffect.h"

namespace mvdsp
{
    // Square root of the linear shelf gain (base 1.05925, single precision).
    inline float shelfAmplitude (float shelfGainDb) noexcept
    {
        return std::pow (1.05925f, shelfGainDb);
    }

    // Limits the moved corner to [SR / 24576, SR / 2.125] and returns the
    // prewarped tangent from a fifth-order series.
    inline float shelfPrewarp (float corner, float sr) noexcept
    {
        const float high = sr / 2.125f;
        const float low = sr / 24576.0f;
        if (corner > high)
            corner = high;
        else if (low > corner)
            corner = low;

        const float w = (float) ((3.14159 / (double) sr) * (double) corner);
        const float w2 = w * w;
        const float w3 = w2 * w;
        const float w5 = w3 * w2;
        const float t5 = (float) ((double) w5 * 0.133333);
        const float t3 = (float) ((double) w3 * 0.3333333);
        return (t5 + t3) + w;
    }
}
