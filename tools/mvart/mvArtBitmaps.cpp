#include "mvArtBitmaps.h"

#include <cmath>
#include <functional>

using namespace mvArt;

namespace
{
    // Draws each frame of a strip in its own coordinates, clipped to the
    // frame, so no glow or shadow reaches a neighbour.
    juce::Image strip (int width, int frameHeight, int frames, const std::function<void (juce::Graphics&, int)>& drawFrame)
    {
        juce::Image image (juce::Image::ARGB, width, frameHeight * frames, true);
        juce::Graphics g (image);
        for (int k = 0; k < frames; ++k)
        {
            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (0, k * frameHeight, width, frameHeight);
            g.setOrigin (0, k * frameHeight);
            drawFrame (g, k);
        }
        return image;
    }

    // A frame-sized image of a white symbol, for litSymbol.
    juce::Image symbolImage (int width, int height, const std::function<void (juce::Graphics&)>& draw)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        draw (g);
        return image;
    }

    //================================================================== keys
    juce::Image keyStrip (int width, int frameHeight, float radius, const juce::Image& symbol)
    {
        return strip (width, frameHeight, 2, [&] (juce::Graphics& g, int frame)
        {
            const bool lit = frame == 1;
            const RectF body (1.0f, 1.0f, static_cast<float> (width - 2), static_cast<float> (frameHeight - 3));
            keyBody (g, body, radius, lit);
            if (lit)
            {
                // The face glows faintly from below the symbol.
                g.setColour (mvPalette::lit.withAlpha (0.10f));
                g.fillRoundedRectangle (body.reduced (1.0f), juce::jmax (0.0f, radius - 1.0f));
            }
            litSymbol (g, symbol, lit);
        });
    }

    juce::Image powerKey()
    {
        constexpr int w = 46, h = 34;
        const auto symbol = symbolImage (w, h, [] (juce::Graphics& g)
        {
            const float cx = 23.0f, cy = 16.5f, r = 7.0f;
            juce::Path arc;
            arc.addCentredArc (cx, cy, r, r, 0.0f, juce::degreesToRadians (38.0f),
                               juce::degreesToRadians (322.0f), true);
            g.strokePath (arc, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            juce::Path bar;
            bar.startNewSubPath (cx, cy - r - 1.5f);
            bar.lineTo (cx, cy - 1.0f);
            g.strokePath (bar, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        });
        return keyStrip (w, h, 5.0f, symbol);
    }

    juce::Image letterKey (const mvArtType& type, const char* letter)
    {
        constexpr int w = 28, h = 22;
        const auto symbol = textShape (w, h, type.keyLetter, letter, w / 2,
                                       type.keyLetter.baselineForCapsCentredIn (1, h - 3));
        return keyStrip (w, h, 3.5f, symbol);
    }

    juce::Image captionKey (const mvArtType& type, const char* caption)
    {
        constexpr int w = 46, h = 25;
        const auto symbol = textShape (w, h, type.key, caption, w / 2,
                                       type.key.baselineForCapsCentredIn (1, h - 3));
        return keyStrip (w, h, 4.0f, symbol);
    }

    juce::Image stereoLamp()
    {
        constexpr int w = 10, h = 13;
        return strip (w, h, 2, [] (juce::Graphics& g, int frame)
        {
            const bool lit = frame == 1;
            const RectF bezel (0.5f, 2.0f, 9.0f, 9.0f);
            g.setColour (juce::Colours::black.withAlpha (0.5f));
            g.fillRoundedRectangle (bezel.translated (0.0f, 0.8f), 1.8f);
            g.setColour (mvPalette::chassisEdge);
            g.fillRoundedRectangle (bezel, 1.8f);
            const auto glass = bezel.reduced (1.5f);
            if (lit)
            {
                g.setGradientFill (juce::ColourGradient (mvPalette::litHot, glass.getCentreX(), glass.getCentreY() - 0.5f,
                                                         mvPalette::lit.darker (0.15f), glass.getX(), glass.getBottom(), true));
                g.fillRoundedRectangle (glass, 1.0f);
                g.setColour (mvPalette::lit.withAlpha (0.35f));
                g.drawRoundedRectangle (bezel.expanded (0.3f), 2.0f, 0.8f);
            }
            else
            {
                fillVertical (g, glass, juce::Colour (0xFF33474D), juce::Colour (0xFF1E2E33), 1.0f);
                g.setColour (juce::Colours::white.withAlpha (0.22f));
                g.fillRect (RectF (glass.getX() + 1.0f, glass.getY() + 1.0f, 2.0f, 1.0f));
            }
        });
    }

    //================================================================== channel tabs
    // The four tabs sit side by side and read as one segmented control:
    // only the outer ends are rounded.
    juce::Image channelTab (const mvArtType& type, int index, int width)
    {
        constexpr int h = 23;
        const juce::String digit (index);
        const auto symbol = textShape (width, h, type.digit, digit, width / 2 + (index == 1 ? 1 : index == 4 ? -1 : 0),
                                       type.digit.baselineForCapsCentredIn (1, 17));
        return strip (width, h, 2, [&] (juce::Graphics& g, int frame)
        {
            const bool lit = frame == 1;
            const float radius = 4.0f;
            // Extend the square sides past the frame so only the outer ends round.
            const float left = index == 1 ? 0.5f : -radius - 1.0f;
            const float right = index == 4 ? static_cast<float> (width) - 0.5f : static_cast<float> (width) + radius + 1.0f;
            const RectF body (left, 1.0f, right - left, 20.0f);

            g.setColour (juce::Colours::black.withAlpha (0.35f));
            g.fillRoundedRectangle (body.translated (0.0f, 1.0f), radius);
            g.setColour (mvPalette::chassisEdge);
            g.fillRoundedRectangle (body, radius);
            const auto face = body.reduced (1.0f);
            fillVertical (g, face, lit ? juce::Colour (0xFF3A5C66) : juce::Colour (0xFF2F444B),
                          lit ? juce::Colour (0xFF223C44) : juce::Colour (0xFF1A2A30), radius - 1.0f);
            g.setColour (juce::Colours::white.withAlpha (0.14f));
            g.fillRect (RectF (juce::jmax (face.getX() + 2.0f, 1.0f), face.getY(),
                               juce::jmin (face.getRight() - 2.0f, static_cast<float> (width) - 1.0f)
                                   - juce::jmax (face.getX() + 2.0f, 1.0f), 1.0f));

            // Separator on the left edge of tabs 2 to 4.
            if (index > 1)
            {
                g.setColour (mvPalette::chassisEdge);
                g.fillRect (0, 1, 1, 20);
            }

            if (lit)
            {
                // An indicator bar under the digit.
                const float x0 = index == 1 ? 4.0f : 3.0f;
                const float x1 = static_cast<float> (width) - (index == 4 ? 4.0f : 3.0f);
                g.setColour (mvPalette::lit.withAlpha (0.35f));
                g.fillRect (RectF (x0 - 1.0f, 16.5f, x1 - x0 + 2.0f, 3.0f));
                g.setColour (mvPalette::lit);
                g.fillRect (RectF (x0, 17.0f, x1 - x0, 2.0f));
            }
            litSymbol (g, symbol, lit);
        });
    }

    //================================================================== title plates
    // Opaque 70 x 10 plates: dim with dark lettering when off, dark with
    // light lettering and a lit lamp when on.
    juce::Image titlePlate (const mvArtType& type, const juce::String& title)
    {
        constexpr int w = 70, h = 10;
        juce::Image image (juce::Image::ARGB, w, 2 * h, true);
        juce::Graphics g (image);
        for (int frame = 0; frame < 2; ++frame)
        {
            const bool lit = frame == 1;
            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (0, frame * h, w, h);
            g.setOrigin (0, frame * h);

            const RectI all (0, 0, w, h);
            if (lit)
                fillVertical (g, all, juce::Colour (0xFF2E4C55), juce::Colour (0xFF182A30));
            else
                fillVertical (g, all, juce::Colour (0xFFB4C2C1), juce::Colour (0xFF9DACAC));
            raised (g, all, lit ? juce::Colour (0xFF4D6E78) : juce::Colour (0xFFD6E0DF),
                    lit ? juce::Colour (0xFF0E1B1F) : juce::Colour (0xFF7A8B8C));

            // Lamp.
            const RectI lamp (4, 3, 4, 4);
            if (lit)
            {
                g.setColour (mvPalette::lit.withAlpha (0.35f));
                g.fillRect (lamp.expanded (1));
                g.setColour (mvPalette::lit);
                g.fillRect (lamp);
                g.setColour (mvPalette::litHot);
                g.fillRect (lamp.getX() + 1, lamp.getY() + 1, 2, 2);
            }
            else
            {
                g.setColour (juce::Colour (0xFF5E7074));
                g.fillRect (lamp);
                g.setColour (juce::Colour (0xFF7E9094));
                g.fillRect (lamp.getX() + 1, lamp.getY() + 1, 2, 2);
            }

            // Long titles lose the letter spacing so they fit right of the lamp.
            const auto& font = type.plate.width (title) <= w - 14 ? type.plate : type.plateTight;
            const int baseline = font.baselineForCapsCentredIn (0, h);
            const int centre = 10 + (w - 12) / 2;
            if (lit)
            {
                g.setColour (juce::Colour (0xFFE8FAFC));
                font.drawCentred (g, title, centre, baseline);
            }
            else
            {
                g.setColour (juce::Colours::white.withAlpha (0.35f));
                font.drawCentred (g, title, centre, baseline + 1);
                g.setColour (mvPalette::slate);
                font.drawCentred (g, title, centre, baseline);
            }
        }
        return image;
    }

    //================================================================== film strips
    void drawNeedle (juce::Graphics& g, const mvArtNeedle& n, float proportion)
    {
        const float angle = juce::degreesToRadians (-n.sweepDegrees + 2.0f * n.sweepDegrees * proportion);
        const auto transform = juce::AffineTransform::rotation (angle).translated (n.pivotX, n.pivotY);

        juce::Path needle;
        const float base = n.hubRadius * 0.55f;
        needle.startNewSubPath (-base, 0.0f);
        needle.lineTo (-0.55f, -n.length);
        needle.lineTo (0.55f, -n.length);
        needle.lineTo (base, 0.0f);
        needle.lineTo (base * 0.7f, n.tail);
        needle.lineTo (-base * 0.7f, n.tail);
        needle.closeSubPath();

        juce::Path tip;
        const float tipLength = n.length * 0.22f;
        tip.startNewSubPath (-0.75f, -n.length + tipLength);
        tip.lineTo (-0.55f, -n.length);
        tip.lineTo (0.55f, -n.length);
        tip.lineTo (0.75f, -n.length + tipLength);
        tip.closeSubPath();

        // Soft shadow, faint: the knob draws the strip twice.
        g.setColour (juce::Colours::black.withAlpha (0.12f));
        g.fillPath (needle, transform.translated (0.8f, 1.2f));
        g.setColour (juce::Colours::black.withAlpha (0.07f));
        g.fillPath (needle, transform.translated (1.4f, 2.0f));

        g.setColour (mvPalette::ink);
        g.fillPath (needle, transform);
        g.setColour (juce::Colour (0xFF2C8C97));
        g.fillPath (tip, transform);

        // Hub.
        const RectF hub (n.pivotX - n.hubRadius, n.pivotY - n.hubRadius, 2 * n.hubRadius, 2 * n.hubRadius);
        g.setColour (juce::Colours::black.withAlpha (0.15f));
        g.fillEllipse (hub.translated (0.6f, 1.0f));
        g.setColour (mvPalette::chassisEdge);
        g.fillEllipse (hub);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF8FA3A7), hub.getX() + hub.getWidth() * 0.3f, hub.getY(),
                                                 juce::Colour (0xFF2B3E44), hub.getRight(), hub.getBottom(), false));
        g.fillEllipse (hub.reduced (0.9f));
        g.setColour (mvPalette::ink);
        g.fillEllipse (hub.withSizeKeepingCentre (n.hubRadius * 0.6f, n.hubRadius * 0.6f));
    }

    juce::Image needleStrip (int width, int frameHeight, const mvArtNeedle& needle)
    {
        return strip (width, frameHeight, 64, [&] (juce::Graphics& g, int frame)
        {
            drawNeedle (g, needle, static_cast<float> (frame) / 63.0f);
        });
    }

    juce::Image smallNeedleStrip()
    {
        // The channel knobs of rows 2 to 4 are 37 high and show the first
        // 7 rows of the next frame below their own, and channel 1's is only
        // 51 wide: every frame keeps those rows and columns empty.
        constexpr int width = 57, frameHeight = 30;
        return strip (width, frameHeight, 64, [&] (juce::Graphics& g, int frame)
        {
            g.reduceClipRegion (0, 7, 51, frameHeight - 7);
            drawNeedle (g, mvArtNeedles::small, static_cast<float> (frame) / 63.0f);
        });
    }

    juce::Image opaqueCopy (const juce::Image& image)
    {
        // Already opaque by construction; make sure rounding left no pixel
        // below full alpha.
        juce::Image copy = image.createCopy();
        juce::Image::BitmapData data (copy, juce::Image::BitmapData::readWrite);
        for (int y = 0; y < data.height; ++y)
            for (int x = 0; x < data.width; ++x)
                data.setPixelColour (x, y, data.getPixelColour (x, y).withAlpha (static_cast<juce::uint8> (255)));
        return copy;
    }
}

std::vector<mvArtBitmap> mvArtDrawInventory (const mvArtType& type)
{
    std::vector<mvArtBitmap> list;
    auto add = [&list] (const char* file, const char* title, int frames, bool hasAlpha, bool opaque, juce::Image image)
    {
        mvArtBitmap b;
        b.fileName = file;
        b.title = title;
        b.width = image.getWidth();
        b.height = image.getHeight();
        b.frames = frames;
        b.hasAlpha = hasAlpha;
        b.opaque = opaque;
        b.image = opaque && hasAlpha ? opaqueCopy (image)
                : ! hasAlpha         ? image.convertedToFormat (juce::Image::RGB)
                                     : image;
        list.push_back (std::move (b));
    };

    add ("background.png",        "window background",      1,  true,  true,  mvArtDrawBackground (type));
    add ("infoOverlay.png",       "info overlay",           1,  false, true,  mvArtDrawInfoOverlay (type));
    add ("balanceKnob.png",       "balance knob strip",     64, true,  false, needleStrip (70, 37, mvArtNeedles::large));
    add ("balanceSmallKnob.png",  "small balance knob strip", 64, true, false, smallNeedleStrip());
    add ("powerButton.png",       "power",                  2,  true,  false, powerKey());
    add ("inputSelectL.png",      "input left",             2,  true,  false, letterKey (type, "L"));
    add ("inputSelectR.png",      "input right",            2,  true,  false, letterKey (type, "R"));
    add ("stereoSelect.png",      "stereo",                 2,  true,  false, stereoLamp());
    add ("channelSelect1.png",    "channel tab 1",          2,  true,  false, channelTab (type, 1, 23));
    add ("channelSelect2.png",    "channel tab 2",          2,  true,  false, channelTab (type, 2, 24));
    add ("channelSelect3.png",    "channel tab 3",          2,  true,  false, channelTab (type, 3, 24));
    add ("channelSelect4.png",    "channel tab 4",          2,  true,  false, channelTab (type, 4, 23));
    add ("browserButton.png",     "browse",                 2,  true,  false, captionKey (type, "Browse"));
    add ("browserEditButton.png", "edit",                   2,  true,  false, captionKey (type, "Edit"));
    add ("masterDryButton.png",   "dry plate",              2,  true,  true,  titlePlate (type, "DRY CHANNEL"));
    add ("channelButton.png",     "channel plate",          2,  true,  true,  titlePlate (type, "CHANNEL"));
    add ("qxvButton.png",         "QXV plate",              2,  true,  true,  titlePlate (type, "QXV COLOR"));
    add ("modulationButton.png",  "modulation plate",       2,  true,  true,  titlePlate (type, "MODULATION"));
    add ("phaseButton.png",       "phase plate",            2,  true,  true,  titlePlate (type, "PHASE"));
    add ("ampButton.png",         "amplifier plate",        2,  true,  true,  titlePlate (type, "AMPLIFIER"));
    add ("eqButton.png",          "EQ plate",               2,  true,  true,  titlePlate (type, "EQ"));
    add ("pitchshiftButton.png",  "pitch shift plate",      2,  true,  true,  titlePlate (type, "PITCH SHIFT"));
    add ("fineButton.png",        "pitch variation plate",  2,  true,  true,  titlePlate (type, "PITCH VAR"));
    add ("presetLibrary.png",     "preset browser panel",   1,  true,  true,  mvArtDrawPresetLibrary (type));
    add ("presetSave.png",        "save panel",             1,  true,  true,  mvArtDrawPresetSave (type));
    return list;
}
