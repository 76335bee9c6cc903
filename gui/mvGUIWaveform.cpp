#include "mvGUIWaveform.h"
#include "mvGUIDisplayHelpers.h"

mvGUIWaveform::mvGUIWaveform()
{
    setBounds (0, 0, 650, 94);
}

void mvGUIWaveform::resized()
{
    displayWidth = getWidth();
    displayHeight = getHeight();
}

void mvGUIWaveform::paint (juce::Graphics& g)
{
    g.reduceClipRegion (getLocalBounds());
    g.fillAll (mvColours::transparent);
    g.setColour (mvWithAlpha (colour, alpha));

    const int n = juce::jmin (segmentCount, mvMostSegmentsDrawn);
    if (n < 1)
        return;

    const int w = displayWidth;
    const int mid = displayHeight / 2;
    const int half = amplitude / 2;
    const auto low = mvDrawable (static_cast<double> (static_cast<std::int64_t> (mid) + half));
    const auto high = mvDrawable (static_cast<double> (static_cast<std::int64_t> (mid) - half));

    // Odd ramps rise, even ramps fall: the wave starts low at the left edge.
    for (std::int64_t i = 1; i <= n; ++i)
    {
        const auto xa = static_cast<float> (((i - 1) * w) / n);
        const auto xb = static_cast<float> ((i * w) / n);

        if (i % 2 == 1)
            g.drawLine (xa, low, xb, high);
        else
            g.drawLine (xa, high, xb, low);
    }
}
