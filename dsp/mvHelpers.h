#pragma once

// Free helpers shared by the signal units, the processor and the editor.
// The rounding of every step is part of the sound, so float and double steps
// are spelled out; build with -ffp-contract=off and without fast-math.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__FAST_MATH__)
#error "The signal units need IEEE arithmetic: build without -ffast-math"
#endif

// MIDI note number to Hz: a single-precision power of 1.05946, scaled in double.
inline float noteToHz (float note) noexcept
{
    const float power = std::pow (1.05946f, note);
    return (float) (8.17742 * (double) power);
}

// Polynomial approximation of cos(2*pi*phase) for phase in cycles, [-0.5, 0.5].
inline float polyCos (float phase) noexcept
{
    const float a  = phase < 0.0f ? -phase : phase;
    const float x  = (float) (0.25 - (double) a);
    const float x2 = x * x;
    const float x3 = x2 * x;
    const float x5 = x3 * x2;
    const float t5 = (float) ((double) x5 * 81.2377);
    const float t3 = (float) ((double) x3 * -41.1555);
    const float t1 = (float) ((double) x * 6.25488);
    return (t5 + t3) + t1;
}

// Stereo balance of frame[0] (left) and frame[1] (right): 0 keeps only the
// left side, 0.5 leaves both, 1 keeps only the right side; never boosts.
inline void applyBalance (float* frame, float balance) noexcept
{
    const float f = (float) (2.0 * (double) balance - 1.0);
    if (f < 0.0f)
        frame[1] = (float) (((double) f + 1.0) * (double) frame[1]);
    if (f > 0.0f)
        frame[0] = (float) ((1.0 - (double) f) * (double) frame[0]);
}

namespace mvdsp
{
    // Truncation toward zero of a double, returned as a double, without the
    // undefined behaviour of casting an out-of-range or non-finite value.
    inline double truncate (double v) noexcept
    {
        // Every double of magnitude 2^52 or more is already whole (and NaN stays NaN).
        if (std::fabs (v) < 4503599627370496.0)
            return (double) (std::int64_t) v;
        return v;
    }

    // Signed 32-bit reading of an unsigned value (two's complement), well defined.
    inline std::int32_t toSigned32 (std::uint32_t u) noexcept
    {
        return u <= 0x7fffffffu ? (std::int32_t) u : -(std::int32_t) (~u) - 1;
    }

    inline std::uint32_t floatBits (float x) noexcept
    {
        std::uint32_t u;
        std::memcpy (&u, &x, sizeof u);
        return u;
    }

    // 1.0 / (double) rate, divided out again only when the bits of rate
    // change: the per-sample units read a rate that hardly ever moves.
    class InverseRate
    {
    public:
        double of (float rate) noexcept
        {
            const std::uint32_t bits = floatBits (rate);
            if (bits != key)
            {
                key = bits;
                value = 1.0 / (double) rate;
            }
            return value;
        }

    private:
        std::uint32_t key = 0; // the bits of +0, whose inverse is +infinity
        double value = std::numeric_limits<double>::infinity();
    };

    // numerator / denominator in single precision, divided again only when
    // the bits of either change.
    class Quotient
    {
    public:
        float of (float numerator, float denominator) noexcept
        {
            const std::uint32_t n = floatBits (numerator);
            const std::uint32_t d = floatBits (denominator);
            if (n != keyN || d != keyD || ! valid)
            {
                keyN = n;
                keyD = d;
                value = numerator / denominator;
                valid = true;
            }
            return value;
        }

    private:
        std::uint32_t keyN = 0;
        std::uint32_t keyD = 0;
        bool valid = false;
        float value = 0.0f;
    };
}
