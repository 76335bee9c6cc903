#pragma once

#include <juce_graphics/juce_graphics.h>

#include <memory>

// Hinted text for the artwork. The framework draws glyph outlines unhinted,
// which smears the 6 to 9 pixel captions the panels need; FreeType's hinted
// bitmaps keep stems and baselines on the pixel grid. Each run of text is
// rendered into a coverage mask and drawn through juce::Graphics with the
// current fill, so gradients and clipping work as for any other shape.
class mvArtFont
{
public:
    // pixelSize: the em size in pixels; tracking: extra pixels between letters.
    mvArtFont (const juce::File& fontFile, int pixelSize, int tracking = 0);
    ~mvArtFont();

    mvArtFont (mvArtFont&&) noexcept;
    mvArtFont& operator= (mvArtFont&&) noexcept;

    bool isValid() const noexcept;

    int width (const juce::String& text) const;
    int ascent() const noexcept;       // pixels above the baseline
    int descent() const noexcept;      // pixels below the baseline
    int capHeight() const noexcept;    // height of "H" as rendered

    // A coverage mask of the text (SingleChannel) and where its top-left
    // lies relative to the pen's start on the baseline.
    juce::Image mask (const juce::String& text, juce::Point<int>& offset) const;

    // Draws with the context's current colour or gradient; x is the pen
    // start, baseline the baseline row.
    void draw (juce::Graphics& g, const juce::String& text, int x, int baseline) const;
    void drawCentred (juce::Graphics& g, const juce::String& text, int centreX, int baseline) const;
    void drawRight (juce::Graphics& g, const juce::String& text, int right, int baseline) const;

    // Baseline that centres the capitals vertically in [top, top + height).
    int baselineForCapsCentredIn (int top, int height) const noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The faces the artwork uses, all from Debian's DejaVu packages
// (fonts-dejavu-core and fonts-dejavu-extra).
namespace mvArtFonts
{
    juce::File sans();
    juce::File sansBold();
    juce::File condensedBold();
    juce::File condensed();
    bool available();
}
