#include "mvGUIPhaseVar.h"
#include "mvGUIDisplayHelpers.h"

mvGUIPhaseVar::mvGUIPhaseVar()
{
    setBounds (0, 0, 100, 80);
}

void mvGUIPhaseVar::resized()
{
    displayWidth = getWidth();
    displayHeight = getHeight();
}

void mvGUIPhaseVar::paint (juce::Graphics& g)
{
    g.reduceClipRegion (getLocalBounds());
    g.fillAll (mvColours::transparent);

    // A fraction that is no number has no curve to draw.
    if (! std::isfinite (curveFraction))
        return;

    const int w = displayWidth;
    const double h = static_cast<double> (displayHeight);
    const double x0 = static_cast<double> (static_cast<float> (w) * curveFraction);
    const float x0f = mvDrawable (x0);
    const auto ym = static_cast<float> (h * 0.5);
    const double a = (1.0 - static_cast<double> (curveFraction)) * static_cast<double> (w) * 0.5;
    const auto top = static_cast<float> (-0.1 * h);
    const auto bottom = static_cast<float> (1.1 * h);

    // A hump that nearly reaches the top edge, then a trough that nearly reaches the bottom.
    curve.clear();
    curve.startNewSubPath (x0f, ym);
    curve.cubicTo (mvDrawable (x0 + 0.33 * a), top,
                   mvDrawable (x0 + 0.66 * a), top,
                   mvDrawable (x0 + a), ym);
    curve.cubicTo (mvDrawable (x0 + 1.33 * a), bottom,
                   mvDrawable (x0 + 1.66 * a), bottom,
                   static_cast<float> (w), ym);
    curve.closeSubPath();

    g.setColour (colour);
    g.fillPath (curve);
    g.strokePath (curve, juce::PathStrokeType (0.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    // Two opposite arrows over the same line read as one double-headed arrow.
    g.drawArrow ({ 0.0f, ym, x0f, ym }, 2.0f, 6.0f, 6.0f);
    g.drawArrow ({ x0f, ym, 0.0f, ym }, 2.0f, 6.0f, 6.0f);
}
