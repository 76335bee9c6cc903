#pragma once

#include "mvArtStyle.h"

#include <vector>

// The 25 bitmaps the window uses, with the sizes, formats and frame layouts
// the widgets select frames by.
struct mvArtBitmap
{
    juce::String fileName;      // written to resources/; the embedded symbol derives from it
    juce::String title;         // caption on the contact sheet
    int width = 0, height = 0;
    int frames = 1;             // 1, 2 (off above on) or 64 (needle left to right)
    bool hasAlpha = true;       // false: written as RGB
    bool opaque = false;        // every pixel fully opaque
    juce::Image image;

    int frameHeight() const noexcept { return height / frames; }
};

std::vector<mvArtBitmap> mvArtDrawInventory (const mvArtType& type);

// Individual pictures, also used by the documentation sheets.
juce::Image mvArtDrawBackground (const mvArtType& type);
juce::Image mvArtDrawInfoOverlay (const mvArtType& type);
juce::Image mvArtDrawPresetLibrary (const mvArtType& type);
juce::Image mvArtDrawPresetSave (const mvArtType& type);

// Needle geometry shared by the strips and the dial scales printed on the
// background, so the needle turns about the scale's centre.
struct mvArtNeedle
{
    float pivotX, pivotY;       // within one frame
    float length, tail;
    float hubRadius;
    float sweepDegrees;         // each side of upright
};

namespace mvArtNeedles
{
    constexpr mvArtNeedle large { 35.0f, 32.0f, 25.0f, 5.0f, 4.5f, 80.0f };
    constexpr mvArtNeedle small { 25.0f, 26.0f, 16.5f, 3.0f, 3.2f, 80.0f };
}
