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
