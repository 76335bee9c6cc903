#include "mvGUISquareWave.h"
#include "mvGUIDisplayHelpers.h"

mvGUISquareWave::mvGUISquareWave()
{
    setBounds (0, 0, 100, 80);
}

void mvGUISquareWave::resized()
{
    displayWidth = getWidth();
    displayHeight = getHeight();
}

void mvGUISquareWave::setRate (float value)
{
    segmentCount = mvSegmentsForRate (static_cast<double> (value));
    repaint();
}

void mvGUISquareWave::paint (juce::Graphics& g)
{
    g.reduceClipRegion (getLocalBounds());
    g.fillAll (mvColours::transparent);
    g.setColour (colour);

    const int n = juce::jmin (segmentCount, mvMostSegmentsDrawn);
    if (n < 1 || ! std::isfinite (amplitudeFactor))
        return;

    const int w = displayWidth;
    const int h = displayHeight;
    const float scaled = static_cast<float> (h) * amplitudeFactor;
    const int amplitude = mvTruncToInt (static_cast<double> (scaled) * 0.97);
    const std::int64_t half = amplitude / 2;
    const std::int64_t mid = h / 2;
    const auto top = mvDrawable (static_cast<double> (mid - half));
    const auto bottom = mvDrawable (static_cast<double> (mid + half));

    // Edges at integer x; 64-bit products so a large count cannot overflow.
    for (int i = 0; i < n; ++i)
    {
        const auto xi = static_cast<float> ((static_cast<std::int64_t> (i) * w) / n);
        const auto xnext = static_cast<float> ((static_cast<std::int64_t> (i + 1) * w) / n);

        if (i % 2 == 0)
        {
            g.drawLine (xi, bottom, xi, top);
            g.drawLine (xi, top, xnext, top);
        }
        else
        {
            g.drawLine (xi, top, xi, bottom);
            g.drawLine (xi, bottom, xnext, bottom);
        }
    }
}
