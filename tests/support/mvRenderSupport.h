#pragma once

// Renders components into images and measures what was drawn, for the
// display and look-and-feel tests.

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace mvRender
{
    // The component and its children on a transparent (or given) ground, 1:1.
    inline juce::Image render (juce::Component& component, juce::Colour ground = juce::Colour (0x00000000))
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()), true);
        juce::Graphics g (image);
        if (! ground.isTransparent())
            g.fillAll (ground);
        component.paintEntireComponent (g, false);
        return image;
    }

    inline int alphaAt (const juce::Image& image, int x, int y)
    {
        return image.getPixelAt (x, y).getAlpha();
    }

    inline bool isEmpty (const juce::Image& image)
    {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (alphaAt (image, x, y) != 0)
                    return false;
        return true;
    }

    inline int maxAlpha (const juce::Image& image)
    {
        int result = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                result = juce::jmax (result, alphaAt (image, x, y));
        return result;
    }

    // Sum of alpha down one column (or along one row): the coverage of a thin
    // line crossing it, times its alpha.
    inline int columnAlphaSum (const juce::Image& image, int x, int y0, int y1)
    {
        int sum = 0;
        for (int y = y0; y < y1; ++y)
            sum += alphaAt (image, x, y);
        return sum;
    }

    // Alpha-weighted centre of what crosses a column, in pixel coordinates
    // (a 1-pixel line drawn along y = 29 gives 29.0); -1 when nothing does.
    inline double centreY (const juce::Image& image, int x, int y0 = 0, int y1 = -1)
    {
        if (y1 < 0)
            y1 = image.getHeight();
        double weight = 0.0, moment = 0.0;
        for (int y = y0; y < y1; ++y)
        {
            const double a = alphaAt (image, x, y);
            weight += a;
            moment += a * (y + 0.5);
        }
        return weight > 0.0 ? moment / weight : -1.0;
    }

    // Alpha-weighted centres of the separate runs of drawn pixels along a row,
    // left to right: one per vertical line or arrow shaft crossing it.
    inline std::vector<double> runCentresX (const juce::Image& image, int y)
    {
        std::vector<double> centres;
        double weight = 0.0, moment = 0.0;
        for (int x = 0; x <= image.getWidth(); ++x)
        {
            const double a = x < image.getWidth() ? alphaAt (image, x, y) : 0.0;
            if (a > 0.0)
            {
                weight += a;
                moment += a * (x + 0.5);
            }
            else if (weight > 0.0)
            {
                centres.push_back (moment / weight);
                weight = moment = 0.0;
            }
        }
        return centres;
    }

    // Bounding box of the pixels whose alpha exceeds a threshold.
    inline juce::Rectangle<int> drawnBounds (const juce::Image& image, int threshold = 0)
    {
        int x0 = image.getWidth(), y0 = image.getHeight(), x1 = -1, y1 = -1;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (alphaAt (image, x, y) > threshold)
                {
                    x0 = juce::jmin (x0, x); y0 = juce::jmin (y0, y);
                    x1 = juce::jmax (x1, x); y1 = juce::jmax (y1, y);
                }
        return x1 < 0 ? juce::Rectangle<int>() : juce::Rectangle<int> (x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    }
}
