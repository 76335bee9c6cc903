#include "mvGUIPitchShift.h"
#include "mvGUIDisplayHelpers.h"

mvGUIPitchShift::mvGUIPitchShift()
{
    setBounds (0, 0, 100, 50);
}

void mvGUIPitchShift::resized()
{
    displayWidth = getWidth();
    displayHeight = getHeight();
    repaint();
}

void mvGUIPitchShift::updateArrows()
{
    // The step is kept in float: at the default size it lies just below 0.45,
    // so pitch 0 shifts by 17 pixels, not 18.
    const auto step = static_cast<float> (static_cast<double> (displayWidth - headSize) * 0.5 / 100.0);
    const double stepD = static_cast<double> (step);
    pitchArrowX = mvTruncToInt (80.0 * static_cast<double> (step * pitch) + 40.0 * stepD);
    const int fineShift = mvTruncToInt (static_cast<double> (fine) * (40.0 * stepD));
    fineArrowX = mvClampToInt (static_cast<std::int64_t> (pitchArrowX) + fineShift);
    repaint();
}

void mvGUIPitchShift::paint (juce::Graphics& g)
{
    g.reduceClipRegion (getLocalBounds());
    g.fillAll (mvColours::transparent);

    // An arrow placed by a value that is no number is left out; the fine
    // arrow stands beside the pitch arrow, so it needs both.
    if (! std::isfinite (pitch))
        return;

    const auto half = static_cast<std::int64_t> (headSize / 2);
    const auto x1 = mvDrawable (static_cast<double> (half + pitchArrowX));
    const auto x2 = mvDrawable (static_cast<double> (half + fineArrowX));
    const auto h = static_cast<float> (displayHeight);
    const auto thickness = static_cast<float> (lineThickness);
    const auto size = static_cast<float> (headSize);

    g.setColour (colour);
    g.drawArrow ({ x1, h, x1, 0.0f }, thickness, size, size);
    if (std::isfinite (fine))
        g.drawArrow ({ x2, h, x2, static_cast<float> (0.2 * static_cast<double> (displayHeight)) }, thickness, size, size);
}
