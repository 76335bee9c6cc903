#pragma once

#include "mvArtText.h"
#include "mvStyles.h"

#include <juce_graphics/juce_graphics.h>

// One palette for every bitmap, built around the colours the widgets draw
// with: the label ink, the value-box text, the display lines and the slider
// ground. Everything else is a shade or tint of those.
namespace mvPalette
{
    inline const juce::Colour ink          { mvColours::ink };           // label text; darkest chassis
    inline const juce::Colour slate        { mvColours::slate };         // value text; captions on light ground
    inline const juce::Colour display      { mvColours::display };       // display lines (drawn at 0xCC)
    inline const juce::Colour sliderGround { mvColours::sliderGround };  // slider ground

    inline const juce::Colour chassisTop    { 0xFF2A4149 };
    inline const juce::Colour chassisBottom { 0xFF15252B };
    inline const juce::Colour chassisEdge   { 0xFF0C171B };

    inline const juce::Colour panelTop      { 0xFFD3DCDB };
    inline const juce::Colour panelBottom   { 0xFFBDC9C8 };
    inline const juce::Colour panelRule     { 0xFF8E9E9F };

    inline const juce::Colour screenTop     { 0xFFE6ECEB };  // display windows
    inline const juce::Colour screenBottom  { 0xFFD9E1E0 };
    inline const juce::Colour screenShadow  { 0xFF7D8E90 };

    inline const juce::Colour fieldGround   { 0xFFE9EEED };  // under the value boxes

    inline const juce::Colour captionLight  { 0xFFB8C8CA };  // captions on the chassis
    inline const juce::Colour captionDim    { 0xFF7F9398 };

    inline const juce::Colour lit           { 0xFF63DCE6 };  // switched on
    inline const juce::Colour litHot        { 0xFFD9FBFF };
    inline const juce::Colour unlit         { 0xFF4F6167 };

    inline const juce::Colour meterGround   { 0xFF0F1D22 };
}

// The type set: every face and size the artwork uses.
struct mvArtType
{
    mvArtType();

    mvArtFont caption;      // captions under value boxes and column heads
    mvArtFont captionSmall; // meter scales
    mvArtFont plate;        // 70 x 10 title plates
    mvArtFont plateTight;   // the same without letter spacing, for long titles
    mvArtFont key;          // captions on keys
    mvArtFont keyLetter;    // L and R
    mvArtFont digit;        // channel tabs
    mvArtFont badge;        // row numbers
    mvArtFont heading;      // panel heads
    mvArtFont wordmark;     // maker's name in the emblem
    mvArtFont wordmarkTight;
    mvArtFont nameplate;    // product name
    mvArtFont nameplateTag; // the QXV tag
    mvArtFont aboutTitle;
    mvArtFont aboutMaker;
    mvArtFont aboutText;
    mvArtFont aboutSmall;

    bool isValid() const;
};

namespace mvArt
{
    using RectI = juce::Rectangle<int>;
    using RectF = juce::Rectangle<float>;

    void fillVertical (juce::Graphics& g, RectI area, juce::Colour top, juce::Colour bottom);
    void fillVertical (juce::Graphics& g, RectF area, juce::Colour top, juce::Colour bottom, float cornerRadius);

    // One-pixel edges inside area: a recess (dark above and left) or a
    // raised face (light above and left).
    void recess (juce::Graphics& g, RectI area, juce::Colour dark, juce::Colour light);
    void raised (juce::Graphics& g, RectI area, juce::Colour light, juce::Colour dark);

    // A display window: inner shadow, face gradient, highlight at the bottom.
    void screen (juce::Graphics& g, RectI area);

    // The inset field a value box sits in; area is the box itself, the
    // frame lies one pixel outside it.
    void field (juce::Graphics& g, RectI box);

    // A slot a bar or a plate sits in, frame one pixel outside area.
    void slot (juce::Graphics& g, RectI area, juce::Colour face);

    void screw (juce::Graphics& g, juce::Point<float> centre, float radius, float angle);

    // Gaussian-blurred copy of an ARGB image (for glows and shadows).
    juce::Image blurred (const juce::Image& source, float radius);

    // Draws the alpha of a shape image in one colour at an offset.
    void drawTinted (juce::Graphics& g, const juce::Image& shape, juce::Colour colour, int dx, int dy);

    // A dark key body for the RGBA keys: rounded, with rim, top sheen and a
    // soft drop shadow inside the image's transparent margin.
    void keyBody (juce::Graphics& g, RectF body, float radius, bool lit);

    // A glyph or symbol drawn lit (with glow) or unlit, centred by the
    // caller: content is a white-on-transparent image of the symbol.
    void litSymbol (juce::Graphics& g, const juce::Image& content, bool lit);

    // Renders text in white into an ARGB image of the given size (for
    // symbols that get glows).
    juce::Image textShape (int width, int height, const mvArtFont& font, const juce::String& text,
                           int centreX, int baseline);

    // The maker's emblem: a ring around three stacked waves.
    void emblemMark (juce::Graphics& g, juce::Point<float> centre, float radius,
                     juce::Colour ring, juce::Colour waves);
}
