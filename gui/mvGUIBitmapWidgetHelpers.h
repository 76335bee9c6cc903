#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>

// Arithmetic and drawing shared by the bitmap buttons, the film-strip knobs
// and the bar sliders. Each widget class keeps its own members; these
// functions only take values, so the classes stay plain framework subclasses.

namespace mvBitmapWidgets
{
    // Component name of every own slider class; nothing reads it.
    inline const char* const sliderPlaceholderName = "mvSlider";

    //=========================================================== two-frame strips
    inline bool isOn (double toggleValue) noexcept { return toggleValue == 1.0; }

    // A click turns exactly 0.0 on and anything else off.
    inline double flipped (double toggleValue) noexcept { return toggleValue == 0.0 ? 1.0 : 0.0; }

    // Draws the whole strip unscaled, shifted up by one frame when on; the
    // component's bounds clip it to the frame shown. Black makes the strip
    // fully opaque whatever colour the context held.
    inline void paintTwoFrameStrip (juce::Graphics& g, const juce::Image& strip, bool on,
                                    int frameWidth, int frameHeight)
    {
        g.setColour (juce::Colours::black);
        g.drawImageWithin (strip, 0, on ? -frameHeight : 0, frameWidth, 2 * frameHeight,
                           juce::RectanglePlacement::centred, false);
    }

    //=========================================================== range clamping
    // Not-a-number ends at the minimum, like every value not above it.
    inline double clampToRange (double value, double minimum, double maximum) noexcept
    {
        if (! (value > minimum))
            return minimum;
        if (! (value < maximum))
            return maximum;
        return value;
    }

    // Truncates toward zero and limits to 0..upper; the limit comes first so
    // that the conversion never sees a value outside the int range.
    inline int truncateWithin (double value, int upper) noexcept
    {
        if (! (value > 0.0))
            return 0;
        if (value >= static_cast<double> (upper))
            return upper;
        return static_cast<int> (value);
    }

    //=========================================================== film strips
    // Frame of a value: truncated, so the last frame only at the maximum.
    inline int filmStripFrame (double clampedValue, double minimum, double maximum, int lastFrame) noexcept
    {
        const double proportion = (clampedValue - minimum) / (maximum - minimum);
        return truncateWithin (proportion * static_cast<double> (lastFrame), lastFrame);
    }

    // The strip is drawn twice on purpose: its soft edges come out denser.
    inline void paintFilmStrip (juce::Graphics& g, const juce::Image& strip, int stripTop,
                                int stripWidth, int stripHeight)
    {
        g.setColour (juce::Colours::black);
        for (int pass = 0; pass < 2; ++pass)
            g.drawImageWithin (strip, 0, stripTop, stripWidth, stripHeight,
                               juce::RectanglePlacement::centred, false);
    }

    //=========================================================== bars
    // The value itself is divided by the pixel size of one step (not its
    // distance from the minimum); every owner uses ranges starting at 0.
    inline int barLength (double barValue, double minimum, double maximum, int trackWidth) noexcept
    {
        const double valuePerPixel = (maximum - minimum) / static_cast<double> (trackWidth);
        return truncateWithin (barValue / valuePerPixel, trackWidth);
    }

    // The value a plain drag to x stands for; x is not limited here.
    inline double valueAtX (int x, double minimum, double maximum, int trackWidth) noexcept
    {
        return (maximum - minimum) / static_cast<double> (trackWidth) * static_cast<double> (x) + minimum;
    }

    struct BarStyle
    {
        int trackWidth, trackHeight;
        juce::Colour trackColour, trackOutlineColour;
        int trackOutlineThickness;
        juce::Colour barColour, barOutlineColour;
        int barOutlineThickness;
    };

    inline void paintBar (juce::Graphics& g, const BarStyle& style, int length)
    {
        g.setColour (style.trackColour);
        g.fillRect (0, 0, style.trackWidth, style.trackHeight);
        g.setColour (style.trackOutlineColour);
        g.drawRect (0, 0, style.trackWidth, style.trackHeight, style.trackOutlineThickness);
        g.setColour (style.barColour);
        g.fillRect (0, 0, length, style.trackHeight);
        g.setColour (style.barOutlineColour);
        g.drawRect (0, 0, length, style.trackHeight, style.barOutlineThickness);
    }
}
