#include "mvGUIDelay.h"
#include "mvGUIDisplayHelpers.h"

mvGUIDelay::mvGUIDelay()
{
    setBounds (0, 0, 100, 50);
}

void mvGUIDelay::resized()
{
    displayWidth = getWidth();
    displayHeight = getHeight();
}

void mvGUIDelay::setPosition (float value)
{
    // A value that is no number has no place for the arrow.
    arrowShown = std::isfinite (value);

    // Whole hundredths first: 0.999 lands one pixel short of 1.0.
    const int hundredths = mvTruncToInt (static_cast<double> (value) * 100.0);
    const double travel = static_cast<double> (displayWidth - headSize);
    position = mvTruncToInt (travel * 0.5 / 100.0 * static_cast<double> (hundredths));
    repaint();
}

void mvGUIDelay::paint (juce::Graphics& g)
{
    g.reduceClipRegion (getLocalBounds());
    g.fillAll (mvColours::transparent);
    if (! arrowShown)
        return;

    const auto x = mvDrawable (static_cast<double> (static_cast<std::int64_t> (headSize / 2) + position));
    const auto size = static_cast<float> (headSize);
    g.setColour (colour);
    g.drawArrow ({ x, static_cast<float> (displayHeight), x, 0.0f },
                 static_cast<float> (lineThickness), size, size);
}
