#include "mvGUIQXVColor.h"
#include "mvGUIDisplayHelpers.h"

namespace
{
    constexpr juce::uint32 sectionOnMask = mvStyles::starMaskOn.argb;
}

mvGUIQXVColor::mvGUIQXVColor()
{
    setBounds (0, 0, 100, 100);
}

void mvGUIQXVColor::resized()
{
    displayWidth = getWidth();
    displayHeight = getHeight();
}

void mvGUIQXVColor::setAmount (float value)
{
    amount = mvTruncToInt (static_cast<double> (value) * 100.0 + 0.5);
    repaint();
}

void mvGUIQXVColor::setOpacity (float value)
{
    opacity = mvTruncToInt (static_cast<double> (value) * 100.0 + 0.5);
    repaint();
}

void mvGUIQXVColor::paint (juce::Graphics& g)
{
    g.reduceClipRegion (getLocalBounds());

    // Laid out from the width alone, in both directions.
    const int W = displayWidth;
    const auto side = static_cast<float> (static_cast<double> (static_cast<std::int64_t> (sizePercent) * W) / 100.0);
    const auto perPercent = static_cast<float> (static_cast<double> (side) / 100.0);
    const int d = mvTruncToInt (static_cast<double> (static_cast<float> (amount) * perPercent));
    const float o = (static_cast<float> (W) - side) * 0.5f;
    const float c = side * 0.5f + o;
    const float e = o + side;

    const bool sectionOn = maskColour.getARGB() == sectionOnMask;
    const float fillAlpha = sectionOn ? static_cast<float> (opacity) / 100.0f : 0.1f;
    const auto fill = mvWithAlpha (fillColour, fillAlpha);
    const float far = mvDrawable (static_cast<double> (e));
    g.setGradientFill (juce::ColourGradient (fill, c, c, fill, far, far, true));

    const float df = static_cast<float> (d);
    const float quarterD = df / 4.0f;
    const float thirdD = df / 3.0f;
    const double od = static_cast<double> (o);
    const double sd = static_cast<double> (side);
    const auto nearPoint = static_cast<float> (od + sd / 4.0 - static_cast<double> (quarterD));
    const auto farPoint = static_cast<float> (od + 3.0 * sd / 4.0 + static_cast<double> (quarterD));

    // A star far larger than the display keeps its corners within reach.
    auto vertex = [this] (bool first, double x, double y)
    {
        if (first)
            star.startNewSubPath (mvDrawable (x), mvDrawable (y));
        else
            star.lineTo (mvDrawable (x), mvDrawable (y));
    };
    star.clear();
    vertex (true, c, nearPoint);                                           // top point
    vertex (false, e - thirdD, o + thirdD);                                // top-right corner
    vertex (false, farPoint, c);                                           // right point
    vertex (false, e - thirdD, e - thirdD);                                // bottom-right corner
    vertex (false, c, farPoint);                                           // bottom point
    vertex (false, o + thirdD, e - static_cast<float> (d / 3));            // bottom-left corner
    vertex (false, nearPoint, c);                                          // left point
    vertex (false, o + thirdD, o + thirdD);                                // top-left corner
    star.closeSubPath();

    g.fillPath (star);
    g.setColour (juce::Colour (outlineColour.getARGB() & maskColour.getARGB()));
    g.strokePath (star, juce::PathStrokeType (0.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
