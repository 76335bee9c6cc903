#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cmath>
#include <cstdint>
#include <limits>

// Small numeric helpers shared by the section displays, the level meter and
// the look-and-feel.

// Truncation toward zero. A plain cast is undefined for values outside the
// int range and for not-a-number; those saturate and give 0 instead, so an
// out-of-range parameter can at worst push a drawing off its component.
inline int mvTruncToInt (double value) noexcept
{
    if (std::isnan (value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int> (value);
}

// Saturates a 64-bit intermediate back into an int.
inline int mvClampToInt (std::int64_t value) noexcept
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int> (value);
}

// The rasteriser keeps coordinates in 1/256 pixel steps in an int, so a
// coordinate beyond about 8 million pixels wraps round. A display keeps its
// shapes within a million pixels of itself: far past anything it shows, so a
// shape that reaches further looks the same. Not-a-number goes to the far
// left, out of sight.
inline constexpr double mvFarthestCoordinate = 1.0e6;

inline float mvDrawable (double coordinate) noexcept
{
    if (! (coordinate > -mvFarthestCoordinate))
        return static_cast<float> (-mvFarthestCoordinate);
    if (! (coordinate < mvFarthestCoordinate))
        return static_cast<float> (mvFarthestCoordinate);
    return static_cast<float> (coordinate);
}

// Most ramps or half-periods a wave draws: far beyond the 44 a rate of 2
// gives and beyond the pixels across any display, so a larger count looks
// the same, but a count of billions from a wild host value costs no more.
inline constexpr int mvMostSegmentsDrawn = 1000;

// Ramps or half-periods for a rate: 4 + trunc(20 x rate), 4 to 24 over 0..1.
// A rate that is no number gives none, so its wave is not drawn.
inline int mvSegmentsForRate (double rate) noexcept
{
    if (! std::isfinite (rate))
        return 0;
    return mvClampToInt (4 + static_cast<std::int64_t> (mvTruncToInt (20.0 * rate)));
}

// A colour with its alpha replaced by a fraction, the alpha byte being the
// integer part of a x 255.996. The framework's own withAlpha rounds instead
// (0.1 gives 26 there, 25 here; 0.25 gives 64, 63 here).
inline juce::Colour mvWithAlpha (juce::Colour colour, float alpha) noexcept
{
    const auto byte = ! (alpha > 0.0f) ? 0      // also not-a-number
                    : alpha >= 1.0f    ? 255
                                       : static_cast<int> (alpha * 255.996f);
    return colour.withAlpha (static_cast<juce::uint8> (byte));
}
