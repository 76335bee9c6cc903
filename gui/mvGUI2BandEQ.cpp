#include "mvGUI2BandEQ.h"
#include "mvGUIDisplayHelpers.h"

mvGUI2BandEQ::mvGUI2BandEQ()
{
    setBounds (0, 0, 149, 48);
}

void mvGUI2BandEQ::resized()
{
    displayWidth = static_cast<float> (getWidth());
    displayHeight = static_cast<float> (getHeight());
}

void mvGUI2BandEQ::setColours (juce::Colour lowFill, juce::Colour lowOutline,
                               juce::Colour highFill, juce::Colour highOutline, float newLineWidth)
{
    lowFillColour = lowFill;
    lowOutlineColour = lowOutline;
    highFillColour = highFill;
    highOutlineColour = highOutline;
    lineWidth = newLineWidth;
    repaint();
}

void mvGUI2BandEQ::paint (juce::Graphics& g)
{
    g.reduceClipRegion (getLocalBounds());

    const float w = displayWidth;
    const float h = displayHeight;
    const float middle = h / 2.0f;
    const double wd = static_cast<double> (w);

    // A shelf whose level or knee is no number is left out.
    const bool lowShown = std::isfinite (lowGain) && std::isfinite (lowFrequency);
    const bool highShown = std::isfinite (highGain) && std::isfinite (highFrequency);

    // Low shelf: flat at its level on the left, curving into the middle line at the knee.
    const float yL = mvDrawable (static_cast<double> (h - h * lowGain));
    const double kL = wd * static_cast<double> (lowFrequency);
    lowShape.clear();
    if (lowShown)
    {
        lowShape.startNewSubPath (w, middle);
        lowShape.lineTo (w, h);
        lowShape.lineTo (0.0f, h);
        lowShape.lineTo (0.0f, yL);
        lowShape.lineTo (mvDrawable (kL - 0.16 * wd), yL);
        lowShape.quadraticTo (mvDrawable (kL - 0.08 * wd), yL, mvDrawable (kL), middle);
        lowShape.closeSubPath();
    }

    // High shelf: the mirror image, flat on the right.
    const float yH = mvDrawable (static_cast<double> (h - h * highGain));
    const double kH = wd * static_cast<double> (highFrequency);
    highShape.clear();
    if (highShown)
    {
        highShape.startNewSubPath (0.0f, middle);
        highShape.lineTo (0.0f, h);
        highShape.lineTo (w, h);
        highShape.lineTo (w, yH);
        highShape.lineTo (mvDrawable (kH + 0.16 * wd), yH);
        highShape.quadraticTo (mvDrawable (kH + 0.08 * wd), yH, mvDrawable (kH), middle);
        highShape.closeSubPath();
    }

    g.setColour (lowFillColour);
    g.fillPath (lowShape);
    g.setColour (highFillColour);
    g.fillPath (highShape);

    const juce::PathStrokeType stroke (lineWidth, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    g.setColour (lowOutlineColour);
    g.strokePath (lowShape, stroke);
    g.setColour (highOutlineColour);
    g.strokePath (highShape, stroke);
}
