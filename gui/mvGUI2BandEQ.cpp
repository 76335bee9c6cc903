#include "mvGUI2BandEQ.h"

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
    const float w = displayWidth;
    const float h = displayHeight;
    const float middle = h / 2.0f;
    const double wd = static_cast<double> (w);

    // Low shelf: flat at its level on the left, curving into the middle line at the knee.
    const float yL = h - h * lowGain;
    const double kL = wd * static_cast<double> (lowFrequency);
    lowShape.clear();
    lowShape.startNewSubPath (w, middle);
    lowShape.lineTo (w, h);
    lowShape.lineTo (0.0f, h);
    lowShape.lineTo (0.0f, yL);
    lowShape.lineTo (static_cast<float> (kL - 0.16 * wd), yL);
    lowShape.quadraticTo (static_cast<float> (kL - 0.08 * wd), yL, static_cast<float> (kL), middle);
    lowShape.closeSubPath();

    // High shelf: the mirror image, flat on the right.
    const float yH = h - h * highGain;
    const double kH = wd * static_cast<double> (highFrequency);
    highShape.clear();
    highShape.startNewSubPath (0.0f, middle);
    highShape.lineTo (0.0f, h);
    highShape.lineTo (w, h);
    highShape.lineTo (w, yH);
    highShape.lineTo (static_cast<float> (kH + 0.16 * wd), yH);
    highShape.quadraticTo (static_cast<float> (kH + 0.08 * wd), yH, static_cast<float> (kH), middle);
    highShape.closeSubPath();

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
