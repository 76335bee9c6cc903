#include "mvGUIVU.h"
#include "mvGUIDisplayHelpers.h"

#include <cmath>
#include <cstdint>
#include <limits>

mvGUIVU::mvGUIVU()
{
    setSize (barWidth, 20);
}

int mvGUIVU::lengthForSample (float sample) noexcept
{
    const float magnitude = std::fabs (sample);
    const float scaled = (20.0f * std::log (magnitude / 0.775f) + 90.0f) * 0.66f;

    // The cast itself would be undefined here; finite values stay within about +-1300.
    if (! std::isfinite (scaled))
        return std::numeric_limits<int>::min();

    return static_cast<int> (scaled);
}

void mvGUIVU::step (float sample, int& length, int& peak, int& hold)
{
    const int level = lengthForSample (sample);

    if (level > peak)
    {
        peak = level;
        length = level;
        hold = holdCalls;
    }
    else if (hold <= 0)
    {
        peak = level;
        length = level;
    }
    else
    {
        // Linear fall from the held peak, reaching the level on the last call.
        // 64-bit: the level may be the most negative int.
        --hold;
        const auto drop = static_cast<std::int64_t> (holdCalls - hold) * (static_cast<std::int64_t> (peak) - level);
        length = mvClampToInt (peak - (holdCalls != 0 ? drop / holdCalls : 0));
    }

    repaint();
}

void mvGUIVU::setLevelLeft (float sample)
{
    step (sample, lengthLeft, peakLeft, holdLeft);
}

void mvGUIVU::setLevelRight (float sample)
{
    step (sample, lengthRight, peakRight, holdRight);
}

void mvGUIVU::fillBar (juce::Graphics& g, int& length, int y)
{
    g.setGradientFill (juce::ColourGradient (mvWithAlpha (startColour, startAlpha), 0.0f, 8.0f,
                                             mvWithAlpha (endColour, endAlpha), static_cast<float> (barWidth), 8.0f,
                                             false));
    length = juce::jlimit (0, barWidth, length);
    g.fillRect (0, y, length, 7);
}

void mvGUIVU::paint (juce::Graphics& g)
{
    fillBar (g, lengthLeft, 0);
    fillBar (g, lengthRight, 12);
}
