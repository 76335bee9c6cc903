#include "mvArtStyle.h"

#include <cmath>

mvArtType::mvArtType()
    : caption      (mvArtFonts::condensedBold(), 8, 1),
      captionSmall (mvArtFonts::condensed(), 7, 0),
      plate        (mvArtFonts::condensedBold(), 8, 1),
      plateTight   (mvArtFonts::condensedBold(), 8, 0),
      key          (mvArtFonts::sansBold(), 9, 0),
      keyLetter    (mvArtFonts::sansBold(), 12, 0),
      digit        (mvArtFonts::sansBold(), 11, 0),
      badge        (mvArtFonts::condensedBold(), 8, 0),
      heading      (mvArtFonts::condensedBold(), 9, 2),
      wordmark     (mvArtFonts::sansBold(), 13, 3),
      wordmarkTight (mvArtFonts::sansBold(), 13, 2),
      nameplate    (mvArtFonts::sansBold(), 15, 1),
      nameplateTag (mvArtFonts::condensedBold(), 11, 2),
      aboutTitle   (mvArtFonts::sansBold(), 30, 1),
      aboutMaker   (mvArtFonts::sansBold(), 15, 6),
      aboutText    (mvArtFonts::sans(), 13, 0),
      aboutSmall   (mvArtFonts::condensed(), 11, 1)
{
}

bool mvArtType::isValid() const
{
    return caption.isValid() && captionSmall.isValid() && plate.isValid() && plateTight.isValid() && key.isValid()
        && keyLetter.isValid() && digit.isValid() && badge.isValid() && heading.isValid()
        && wordmark.isValid() && wordmarkTight.isValid() && nameplate.isValid() && nameplateTag.isValid()
        && aboutTitle.isValid() && aboutMaker.isValid() && aboutText.isValid() && aboutSmall.isValid();
}

namespace mvArt
{
    void fillVertical (juce::Graphics& g, RectI area, juce::Colour top, juce::Colour bottom)
    {
        g.setGradientFill (juce::ColourGradient::vertical (top, static_cast<float> (area.getY()),
                                                           bottom, static_cast<float> (area.getBottom())));
        g.fillRect (area);
    }

    void fillVertical (juce::Graphics& g, RectF area, juce::Colour top, juce::Colour bottom, float cornerRadius)
    {
        g.setGradientFill (juce::ColourGradient::vertical (top, area.getY(), bottom, area.getBottom()));
        g.fillRoundedRectangle (area, cornerRadius);
    }

    void recess (juce::Graphics& g, RectI a, juce::Colour dark, juce::Colour light)
    {
        g.setColour (dark);
        g.fillRect (a.getX(), a.getY(), a.getWidth(), 1);
        g.fillRect (a.getX(), a.getY() + 1, 1, a.getHeight() - 1);
        g.setColour (light);
        g.fillRect (a.getX() + 1, a.getBottom() - 1, a.getWidth() - 1, 1);
        g.fillRect (a.getRight() - 1, a.getY() + 1, 1, a.getHeight() - 2);
    }

    void raised (juce::Graphics& g, RectI a, juce::Colour light, juce::Colour dark)
    {
        recess (g, a, light, dark);
    }

    void screen (juce::Graphics& g, RectI a)
    {
        // Outer lip: a dark line above and left, a light one below and right.
        recess (g, a, mvPalette::panelRule.darker (0.35f), juce::Colour (0xFFEAF0EF));
        const auto inner = a.reduced (1);
        fillVertical (g, inner, mvPalette::screenTop, mvPalette::screenBottom);
        // Inner shadow along the top and left edges.
        g.setColour (mvPalette::screenShadow.withAlpha (0.55f));
        g.fillRect (inner.getX(), inner.getY(), inner.getWidth(), 1);
        g.fillRect (inner.getX(), inner.getY() + 1, 1, inner.getHeight() - 1);
        g.setColour (mvPalette::screenShadow.withAlpha (0.18f));
        g.fillRect (inner.getX() + 1, inner.getY() + 1, inner.getWidth() - 1, 1);
        g.fillRect (inner.getX() + 1, inner.getY() + 2, 1, inner.getHeight() - 2);
    }

    void field (juce::Graphics& g, RectI box)
    {
        const auto frame = box.expanded (1);
        recess (g, frame, mvPalette::slate.withAlpha (0.55f), juce::Colour (0xFFF0F4F3));
        g.setColour (mvPalette::fieldGround);
        g.fillRect (box);
        g.setColour (mvPalette::screenShadow.withAlpha (0.25f));
        g.fillRect (box.getX(), box.getY(), box.getWidth(), 1);
    }

    void slot (juce::Graphics& g, RectI area, juce::Colour face)
    {
        const auto frame = area.expanded (1);
        recess (g, frame, mvPalette::slate.withAlpha (0.6f), juce::Colour (0xFFF2F6F5));
        g.setColour (face);
        g.fillRect (area);
        g.setColour (juce::Colours::black.withAlpha (0.10f));
        g.fillRect (area.getX(), area.getY(), area.getWidth(), 1);
    }

    void screw (juce::Graphics& g, juce::Point<float> c, float r, float angle)
    {
        const RectF head (c.x - r, c.y - r, 2 * r, 2 * r);
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.fillEllipse (head.translated (0.0f, 0.8f).expanded (0.6f));
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF9AABAE), c.x - r * 0.6f, c.y - r * 0.8f,
                                                 juce::Colour (0xFF3A4D53), c.x + r * 0.6f, c.y + r, false));
        g.fillEllipse (head);
        g.setColour (juce::Colour (0xFF1B2A2F));
        const auto dx = std::cos (angle) * r * 0.72f, dy = std::sin (angle) * r * 0.72f;
        g.drawLine (c.x - dx, c.y - dy, c.x + dx, c.y + dy, 1.3f);
        g.setColour (juce::Colours::white.withAlpha (0.18f));
        g.drawEllipse (head.reduced (0.5f), 0.6f);
    }

    juce::Image blurred (const juce::Image& source, float radius)
    {
        auto copy = source.createCopy().convertedToFormat (juce::Image::ARGB);
        juce::ImageConvolutionKernel kernel (juce::roundToInt (radius * 2.0f) * 2 + 1);
        kernel.createGaussianBlur (radius);
        kernel.applyToImage (copy, source.convertedToFormat (juce::Image::ARGB), copy.getBounds());
        return copy;
    }

    void drawTinted (juce::Graphics& g, const juce::Image& shape, juce::Colour colour, int dx, int dy)
    {
        g.setColour (colour);
        g.drawImageAt (shape, dx, dy, true);
    }

    void keyBody (juce::Graphics& g, RectF body, float radius, bool lit)
    {
        // Drop shadow.
        g.setColour (juce::Colours::black.withAlpha (0.35f));
        g.fillRoundedRectangle (body.translated (0.0f, 1.0f).expanded (0.5f), radius + 0.5f);
        // Rim.
        g.setColour (mvPalette::chassisEdge);
        g.fillRoundedRectangle (body, radius);
        // Face.
        const auto face = body.reduced (1.0f);
        const auto top = lit ? juce::Colour (0xFF35535C) : juce::Colour (0xFF324850);
        const auto bottom = lit ? juce::Colour (0xFF1D333A) : juce::Colour (0xFF1A2B31);
        fillVertical (g, face, top, bottom, juce::jmax (0.0f, radius - 1.0f));
        // Top sheen.
        g.setColour (juce::Colours::white.withAlpha (0.16f));
        g.drawHorizontalLine (static_cast<int> (face.getY()), face.getX() + radius * 0.6f, face.getRight() - radius * 0.6f);
        g.setColour (juce::Colours::white.withAlpha (0.05f));
        g.fillRoundedRectangle (face.withHeight (face.getHeight() * 0.45f), juce::jmax (0.0f, radius - 1.0f));
    }

    void litSymbol (juce::Graphics& g, const juce::Image& content, bool lit)
    {
        if (lit)
        {
            const auto glow = blurred (content, 2.2f);
            drawTinted (g, glow, mvPalette::lit.withAlpha (0.85f), 0, 0);
            drawTinted (g, content, mvPalette::litHot, 0, 0);
        }
        else
        {
            drawTinted (g, content, juce::Colours::black.withAlpha (0.55f), 0, 1);
            drawTinted (g, content, mvPalette::unlit.brighter (0.25f), 0, 0);
        }
    }

    juce::Image textShape (int width, int height, const mvArtFont& font, const juce::String& text,
                           int centreX, int baseline)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        font.drawCentred (g, text, centreX, baseline);
        return image;
    }

    void emblemMark (juce::Graphics& g, juce::Point<float> c, float r, juce::Colour ring, juce::Colour waves)
    {
        g.setColour (ring);
        g.drawEllipse (c.x - r, c.y - r, 2 * r, 2 * r, juce::jmax (1.2f, r * 0.11f));

        // Three waves of growing depth, the middle one strongest: several
        // voices summed into one.
        const float span = r * 1.25f;
        for (int i = 0; i < 3; ++i)
        {
            juce::Path wave;
            const float y = c.y + (static_cast<float> (i) - 1.0f) * r * 0.42f;
            const float depth = r * (0.12f + 0.07f * static_cast<float> (i == 1 ? 2 : 1));
            for (int k = 0; k <= 48; ++k)
            {
                const float t = static_cast<float> (k) / 48.0f;
                const float x = c.x - span * 0.5f + span * t;
                const float envelope = std::sin (t * juce::MathConstants<float>::pi);
                const float yy = y - depth * envelope * std::sin (t * juce::MathConstants<float>::twoPi * 2.0f);
                if (k == 0) wave.startNewSubPath (x, yy);
                else        wave.lineTo (x, yy);
            }
            g.setColour (i == 1 ? waves : waves.withMultipliedAlpha (0.6f));
            g.strokePath (wave, juce::PathStrokeType (juce::jmax (1.1f, r * (i == 1 ? 0.12f : 0.08f)),
                                                      juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        }
    }
}
