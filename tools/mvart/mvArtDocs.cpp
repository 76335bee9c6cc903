#include "mvArtDocs.h"

#include "mvLayout.h"
#include "mvStyles.h"

#if MVART_WITH_WIDGETS
 #include <juce_gui_basics/juce_gui_basics.h>
 #include "mvBinaryData.h"
 #include "mvGUIDezer.h"
 #include "mvGUISlider.h"
 #include "mvGUISliderText.h"
 #include "mvGUIWumblerAmpButton.h"
 #include "mvGUIWumblerBG.h"
 #include "mvGUIWumblerBalanceSmallknob.h"
 #include "mvGUIWumblerBalanceknob.h"
 #include "mvGUIWumblerBrowserButton.h"
 #include "mvGUIWumblerBrowserEditButton.h"
 #include "mvGUIWumblerChannelButton.h"
 #include "mvGUIWumblerChannelSelect1.h"
 #include "mvGUIWumblerChannelSelect2.h"
 #include "mvGUIWumblerChannelSelect3.h"
 #include "mvGUIWumblerChannelSelect4.h"
 #include "mvGUIWumblerEqButton.h"
 #include "mvGUIWumblerFineButton.h"
 #include "mvGUIWumblerInfo.h"
 #include "mvGUIWumblerInputSelectL.h"
 #include "mvGUIWumblerInputSelectR.h"
 #include "mvGUIWumblerMasterDryButton.h"
 #include "mvGUIWumblerModulationButton.h"
 #include "mvGUIWumblerPhaseButton.h"
 #include "mvGUIWumblerPitchshiftButton.h"
 #include "mvGUIWumblerPowerButton.h"
 #include "mvGUIWumblerQxvButton.h"
 #include "mvGUIWumblerStereoSelect.h"
 #include <functional>
 #include <memory>
#endif

using namespace mvArt;

namespace
{
    const juce::Colour sheetGround { 0xFF2B3235 };
    const juce::Colour sheetText   { 0xFFDCE3E5 };
    const juce::Colour sheetDim    { 0xFF8C999D };

    void checkerboard (juce::Graphics& g, RectI area)
    {
        g.setColour (juce::Colour (0xFF9AA3A6));
        g.fillRect (area);
        g.setColour (juce::Colour (0xFF7E888B));
        for (int y = area.getY(); y < area.getBottom(); y += 6)
            for (int x = area.getX() + ((y - area.getY()) / 6 % 2) * 6; x < area.getRight(); x += 12)
                g.fillRect (RectI (x, y, 6, 6).getIntersection (area));
    }

    // Draws an image magnified by whole pixels, nearest neighbour.
    void drawScaled (juce::Graphics& g, const juce::Image& image, int x, int y, int scale, bool checker)
    {
        const RectI area (x, y, image.getWidth() * scale, image.getHeight() * scale);
        if (checker)
            checkerboard (g, area);
        juce::Graphics::ScopedSaveState state (g);
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        g.setColour (juce::Colours::black);
        g.drawImageTransformed (image, juce::AffineTransform::scale (static_cast<float> (scale))
                                           .translated (static_cast<float> (x), static_cast<float> (y)));
    }

    void label (juce::Graphics& g, const mvArtType& type, const juce::String& title, const juce::String& detail,
                int x, int baseline)
    {
        g.setColour (sheetText);
        type.aboutSmall.draw (g, title, x, baseline);
        g.setColour (sheetDim);
        type.aboutSmall.draw (g, detail, x, baseline + 13);
    }

    juce::String formatOf (const mvArtBitmap& b)
    {
        juce::String s = juce::String (b.width) + " x " + juce::String (b.height) + "  "
                       + (b.hasAlpha ? "RGBA" : "RGB") + (b.opaque ? ", opaque" : "");
        if (b.frames == 2)  s << "  2 frames of " << b.frameHeight();
        if (b.frames == 64) s << "  64 frames of " << b.frameHeight();
        return s;
    }

    // A film strip laid out as a grid of its frames, row by row.
    juce::Image frameGrid (const mvArtBitmap& b, int columns)
    {
        const int fw = b.width, fh = b.frameHeight();
        const int rows = (b.frames + columns - 1) / columns;
        juce::Image grid (juce::Image::ARGB, columns * fw, rows * fh, true);
        juce::Graphics g (grid);
        for (int k = 0; k < b.frames; ++k)
            g.drawImage (b.image, (k % columns) * fw, (k / columns) * fh, fw, fh, 0, k * fh, fw, fh);
        return grid;
    }
}

juce::Image mvArtContactSheet (const std::vector<mvArtBitmap>& bitmaps, const mvArtType& type)
{
    auto find = [&bitmaps] (const char* file) -> const mvArtBitmap&
    {
        for (const auto& b : bitmaps)
            if (b.fileName == file)
                return b;
        return bitmaps.front();
    };

    constexpr int margin = 24;
    constexpr int width = 1720;
    juce::Image sheet (juce::Image::ARGB, width, 2400, true);
    juce::Graphics g (sheet);
    g.fillAll (sheetGround);

    g.setColour (sheetText);
    type.aboutMaker.draw (g, "MV-WUMBLER QXV  BITMAPS", margin, margin + 12);

    int y = margin + 34;

    // The big pictures at full size: the background, and beside it the
    // about panel over the preset browser panel.
    {
        const auto& bg = find ("background.png");
        drawScaled (g, bg.image, margin, y, 1, false);
        label (g, type, bg.fileName, formatOf (bg), margin, y + bg.height + 16);

        const int x2 = margin + bg.width + margin;
        const auto& info = find ("infoOverlay.png");
        drawScaled (g, info.image, x2, y, 1, false);
        label (g, type, info.fileName, formatOf (info), x2, y + info.height + 16);

        const int y2 = y + info.height + 48;
        const auto& lib = find ("presetLibrary.png");
        drawScaled (g, lib.image, x2, y2, 1, false);
        label (g, type, lib.fileName, formatOf (lib), x2, y2 + lib.height + 16);
        y = juce::jmax (y + bg.height, y2 + lib.height) + 60;
    }

    // Save panel and the two film strips as frame grids.
    {
        int x = margin, rowHeight = 0;
        const auto& save = find ("presetSave.png");
        drawScaled (g, save.image, x, y, 1, false);
        label (g, type, save.fileName, formatOf (save), x, y + save.height + 16);
        x += save.width + margin * 2;
        rowHeight = save.height;

        for (const char* file : { "balanceKnob.png", "balanceSmallKnob.png" })
        {
            const auto& knob = find (file);
            const auto grid = frameGrid (knob, 8);
            drawScaled (g, grid, x, y, 1, true);
            label (g, type, knob.fileName + "  (frames 0 to 63: left to right, top to bottom)", formatOf (knob), x,
                   y + grid.getHeight() + 16);
            x += grid.getWidth() + margin * 2;
            rowHeight = juce::jmax (rowHeight, grid.getHeight());
        }
        y += rowHeight + 60;
    }

    // The two-frame strips, magnified: off above, on below.
    {
        g.setColour (sheetDim);
        type.aboutSmall.draw (g, "two-frame strips, magnified (frame 0 off above, frame 1 on below)", margin, y);
        y += 14;
        int x = margin, rowHeight = 0;
        for (const auto& b : bitmaps)
        {
            if (b.frames != 2)
                continue;
            const int scale = b.width <= 30 ? 4 : 3;
            const int cellW = juce::jmax (b.width * scale, 110) + 22;
            if (x + cellW > width - margin)
            {
                x = margin;
                y += rowHeight;
                rowHeight = 0;
            }
            drawScaled (g, b.image, x, y, scale, b.hasAlpha && ! b.opaque);
            label (g, type, b.fileName, juce::String (b.width) + " x " + juce::String (b.height)
                                            + (b.opaque ? "  opaque" : ""), x, y + b.height * scale + 14);
            rowHeight = juce::jmax (rowHeight, b.height * scale + 44);
            x += cellW;
        }
        y += rowHeight + margin;
    }
    return sheet.getClippedImage (RectI (0, 0, width, y)).createCopy();
}

#if ! MVART_WITH_WIDGETS

bool mvArtEmbeddedBitmapsMatch (const std::vector<std::pair<juce::String, juce::MemoryBlock>>&, juce::StringArray& stale)
{
    stale.add ("(built without the embedded bitmaps)");
    return false;
}

juce::Image mvArtWidgetSheet (const mvArtType&)   { return {}; }
juce::Image mvArtWindowPreview (const mvArtType&) { return {}; }

#else

bool mvArtEmbeddedBitmapsMatch (const std::vector<std::pair<juce::String, juce::MemoryBlock>>& written,
                                juce::StringArray& stale)
{
    for (const auto& [file, data] : written)
    {
        int size = 0;
        const char* embedded = mvBinaryData::getNamedResource (
            file.replaceCharacter ('.', '_').toRawUTF8(), size);
        if (embedded == nullptr || static_cast<size_t> (size) != data.getSize()
            || std::memcmp (embedded, data.getData(), data.getSize()) != 0)
            stale.add (file);
    }
    return stale.isEmpty();
}

namespace
{
    // Paints a component into g at its own bounds' position.
    void paintAt (juce::Graphics& g, juce::Component& c, int x, int y)
    {
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (x, y);
        g.reduceClipRegion (c.getLocalBounds());
        c.paintEntireComponent (g, false);
    }

    juce::Image backgroundImage()
    {
        mvGUIWumblerBG bg;
        juce::Image image (juce::Image::ARGB, bg.getWidth(), bg.getHeight(), true);
        juce::Graphics g (image);
        paintAt (g, bg, 0, 0);
        return image;
    }

    template <typename Button>
    std::unique_ptr<juce::Component> makeButton (double value)
    {
        auto b = std::make_unique<Button>();
        b->setToggleValue (value);
        return b;
    }

    struct ButtonEntry
    {
        const char* name;
        mvRect bounds;
        std::function<std::unique_ptr<juce::Component> (double)> make;
    };

    std::vector<ButtonEntry> buttonEntries()
    {
        using namespace mvLayout;
        return {
            { "mvGUIWumblerPowerButton", powerButton, makeButton<mvGUIWumblerPowerButton> },
            { "mvGUIWumblerInputSelectL", inputLeftButton, makeButton<mvGUIWumblerInputSelectL> },
            { "mvGUIWumblerInputSelectR", inputRightButton, makeButton<mvGUIWumblerInputSelectR> },
            { "mvGUIWumblerStereoSelect", stereoButton, makeButton<mvGUIWumblerStereoSelect> },
            { "mvGUIWumblerChannelSelect1", channelSelectButton1, makeButton<mvGUIWumblerChannelSelect1> },
            { "mvGUIWumblerChannelSelect2", channelSelectButton2, makeButton<mvGUIWumblerChannelSelect2> },
            { "mvGUIWumblerChannelSelect3", channelSelectButton3, makeButton<mvGUIWumblerChannelSelect3> },
            { "mvGUIWumblerChannelSelect4", channelSelectButton4, makeButton<mvGUIWumblerChannelSelect4> },
            { "mvGUIWumblerBrowserButton", libraryButton, makeButton<mvGUIWumblerBrowserButton> },
            { "mvGUIWumblerBrowserEditButton", editButton, makeButton<mvGUIWumblerBrowserEditButton> },
            { "mvGUIWumblerMasterDryButton", dryOnButton, makeButton<mvGUIWumblerMasterDryButton> },
            { "mvGUIWumblerChannelButton", page::onButton, makeButton<mvGUIWumblerChannelButton> },
            { "mvGUIWumblerQxvButton", page::qxvButton, makeButton<mvGUIWumblerQxvButton> },
            { "mvGUIWumblerModulationButton", page::modButton, makeButton<mvGUIWumblerModulationButton> },
            { "mvGUIWumblerPhaseButton", page::phaseButton, makeButton<mvGUIWumblerPhaseButton> },
            { "mvGUIWumblerAmpButton", page::ampButton, makeButton<mvGUIWumblerAmpButton> },
            { "mvGUIWumblerEqButton", page::eqButton, makeButton<mvGUIWumblerEqButton> },
            { "mvGUIWumblerPitchshiftButton", page::pitchButton, makeButton<mvGUIWumblerPitchshiftButton> },
            { "mvGUIWumblerFineButton", page::pitchVarButton, makeButton<mvGUIWumblerFineButton> },
        };
    }

    // The editor's styles for the bars and the frequency boxes.
    void styleBar (mvGUISlider& bar, int trackHeight)
    {
        bar.setTrackSize (mvLayout::channelBarTrackWidth, trackHeight);
        mvStyles::applyBarStyle (bar, mvStyles::levelBar);
    }

    void styleFrequencyBox (mvGUISliderText& box)
    {
        const auto& style = mvStyles::frequencyBox;
        box.setSliderRange (0.0, 1.0, 0.0005);
        box.setTrackSize (mvLayout::page::frequencyTrackWidth, mvLayout::page::frequencyTrackHeight);
        mvStyles::applyBarStyle (box, style.bar);
        box.layoutValueLabel();
        for (const auto& c : style.label)
            box.setLabelColour (c.id, c.colour);
        box.valueLabel.setFont (style.font.font());
        box.setSuffix (style.suffix);
        box.displayMinimum = style.displayMinimum;
        box.displayMaximum = style.displayMaximum;
        // Whole hertz, as the editor writes the text itself.
        box.decimalPlaces = 0;
    }

    // The value boxes are the editor's framework sliders; a stand-in with
    // their colours shows how the captions and fields line up.
    std::unique_ptr<juce::Slider> valueBoxStandIn (mvRect bounds, double proportion, const juce::String& suffix,
                                                   double minimum, double maximum, double interval)
    {
        auto s = std::make_unique<juce::Slider> ("box");
        s->setSliderStyle (juce::Slider::LinearBar);
        s->setRange (minimum, maximum, interval);
        s->setTextValueSuffix (suffix);
        s->setBounds (bounds.x, bounds.y, bounds.w, bounds.h);
        s->setValue (minimum + (maximum - minimum) * proportion, juce::dontSendNotification);
        mvStyles::applyColours (*s, mvStyles::valueBox);
        return s;
    }
}

juce::Image mvArtWidgetSheet (const mvArtType& type)
{
    const auto bg = backgroundImage();
    constexpr int scale = 2, margin = 24;
    const auto entries = buttonEntries();

    juce::Image sheet (juce::Image::ARGB, 1380, 1300, true);
    juce::Graphics g (sheet);
    g.fillAll (sheetGround);
    g.setColour (sheetText);
    type.aboutMaker.draw (g, "MV-WUMBLER QXV  WIDGETS", margin, margin + 12);

    // A widget painted over the background where the editor places it,
    // magnified.
    auto cell = [&] (juce::Component& c, mvRect at, int pad, int x, int y)
    {
        const RectI area (at.x - pad, at.y - pad, at.w + 2 * pad, at.h + 2 * pad);
        juce::Image crop (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
        {
            juce::Graphics cg (crop);
            cg.drawImageAt (bg, -area.getX(), -area.getY());
            paintAt (cg, c, pad, pad);
        }
        drawScaled (g, crop, x, y, scale, false);
        return area.getWidth() * scale;
    };

    // Two-state buttons: off, then on; column pairs.
    int y = margin + 40;
    {
        g.setColour (sheetDim);
        type.aboutSmall.draw (g, "two-state buttons: setToggleValue (0.0) | setToggleValue (1.0)", margin, y);
        y += 12;
        int x = margin, rowHeight = 0;
        const int columnWidth = 440;
        for (const auto& e : entries)
        {
            if (x + columnWidth > 1380 - margin)
            {
                x = margin;
                y += rowHeight + 10;
                rowHeight = 0;
            }
            const int pad = 4;
            auto off = e.make (0.0);
            auto on = e.make (1.0);
            g.setColour (sheetText);
            type.captionSmall.draw (g, e.name, x, y + 9);
            const int w1 = cell (*off, e.bounds, pad, x, y + 14);
            cell (*on, e.bounds, pad, x + w1 + 10, y + 14);
            rowHeight = juce::jmax (rowHeight, (e.bounds.h + 2 * pad) * scale + 16);
            x += columnWidth;
        }
        y += rowHeight + 24;
    }

    // Knobs at 0, 0.25, 0.5, 0.75 and 1.
    {
        g.setColour (sheetDim);
        type.aboutSmall.draw (g, "film-strip knobs: setKnobValue (0, 0.25, 0.5, 0.75, 1)", margin, y);
        y += 16;
        const double values[] = { 0.0, 0.25, 0.5, 0.75, 1.0 };
        int x = margin;
        g.setColour (sheetText);
        type.captionSmall.draw (g, "mvGUIWumblerBalanceknob", x, y + 9);
        for (double v : values)
        {
            mvGUIWumblerBalanceknob knob;
            knob.setKnobValue (v);
            x += cell (knob, mvLayout::dryBalanceKnob, 4, x, y + 14) + 10;
        }
        x = margin;
        y += (37 + 8) * scale + 24;
        g.setColour (sheetText);
        type.captionSmall.draw (g, "mvGUIWumblerBalanceSmallknob", x, y + 9);
        for (double v : values)
        {
            mvGUIWumblerBalanceSmallknob knob;
            knob.setSize (70, 37);
            knob.setKnobValue (v);
            x += cell (knob, mvLayout::balanceKnob (2), 2, x, y + 14) + 10;
        }
        y += (37 + 4) * scale + 40;
    }

    // Bars and frequency boxes.
    {
        g.setColour (sheetDim);
        type.aboutSmall.draw (g, "bar sliders: setBarValue / setValueAndText (0, 0.5, 1)", margin, y);
        y += 16;
        int x = margin;
        g.setColour (sheetText);
        type.captionSmall.draw (g, "mvGUISlider", x, y + 9);
        for (double v : { 0.0, 0.5, 1.0 })
        {
            mvGUISlider bar;
            bar.setSize (68, 8);
            styleBar (bar, 8);
            bar.setBarValue (v);
            x += cell (bar, mvLayout::overview::gainBar, 6, x, y + 14) + 10;
        }
        x += 20;
        g.setColour (sheetText);
        type.captionSmall.draw (g, "mvGUISliderText", x, y + 9);
        for (double v : { 0.0, 0.5, 1.0 })
        {
            mvGUISliderText box;
            box.setSize (78, 11);
            styleFrequencyBox (box);
            box.setValueAndText (v);
            x += cell (box, mvLayout::page::highFreqBox, 6, x, y + 14) + 10;
        }
        y += (11 + 12) * scale + 40;
    }

    // The logo area and the background component.
    {
        g.setColour (sheetDim);
        type.aboutSmall.draw (g, "mvGUIDezer: an invisible click area over the logo (outlined here); "
                                 "mvGUIWumblerBG and mvGUIWumblerInfo: see the window renderings", margin, y);
        y += 16;
        mvGUIDezer dezer;
        const int w = cell (dezer, mvLayout::logoButton, 8, margin, y);
        const auto at = mvLayout::logoButton;
        g.setColour (mvPalette::lit.withAlpha (0.8f));
        const float x0 = static_cast<float> (margin + 8 * scale), y0 = static_cast<float> (y + 8 * scale);
        const juce::Line<float> edges[] = {
            { x0, y0, x0 + static_cast<float> (at.w * scale), y0 },
            { x0, y0 + static_cast<float> (at.h * scale), x0 + static_cast<float> (at.w * scale), y0 + static_cast<float> (at.h * scale) },
            { x0, y0, x0, y0 + static_cast<float> (at.h * scale) },
            { x0 + static_cast<float> (at.w * scale), y0, x0 + static_cast<float> (at.w * scale), y0 + static_cast<float> (at.h * scale) } };
        const float dashes[] = { 4.0f, 3.0f };
        for (const auto& line : edges)
            g.drawDashedLine (line, dashes, 2, 1.0f);
        juce::ignoreUnused (w);
    }
    return sheet.getClippedImage (RectI (0, 0, 1380, juce::jmin (1300, y + (40 + 16) * scale + margin))).createCopy();
}

juce::Image mvArtWindowPreview (const mvArtType&)
{
    using namespace mvLayout;
    // The editor's look-and-feel derives from this one.
    juce::LookAndFeel_V2 lookAndFeel;
    mvStyles::applyColours (lookAndFeel, mvStyles::lookAndFeelSliders);
    juce::Component window;
    window.setLookAndFeel (&lookAndFeel);
    window.setSize (windowWidth, windowHeight);
    std::vector<std::unique_ptr<juce::Component>> children;
    auto add = [&] (std::unique_ptr<juce::Component> c, mvRect at)
    {
        c->setBounds (at.x, at.y, at.w, at.h);
        window.addAndMakeVisible (*c);
        children.push_back (std::move (c));
    };

    add (std::make_unique<mvGUIWumblerBG>(), backgroundPanel);
    add (std::make_unique<mvGUIDezer>(), logoButton);

    // A plausible set of switches: power on, stereo input, page 1 shown.
    const auto entries = buttonEntries();
    for (const auto& e : entries)
    {
        const juce::String name (e.name);
        const bool on = name.contains ("Power") || name.contains ("Select1") || name.contains ("InputSelect")
                     || name.contains ("Stereo") || name.contains ("MasterDry") || name.contains ("ChannelButton")
                     || name.contains ("Qxv") || name.contains ("Modulation") || name.contains ("Eq");
        add (e.make (on ? 1.0 : 0.0), e.bounds);
    }

    auto dryKnob = std::make_unique<mvGUIWumblerBalanceknob>();
    dryKnob->setKnobValue (0.5);
    add (std::move (dryKnob), dryBalanceKnob);
    const double balances[] = { 0.3, 0.7, 0.5, 0.0 };
    for (int v = 1; v <= channelCount; ++v)
    {
        auto knob = std::make_unique<mvGUIWumblerBalanceSmallknob>();
        knob->setKnobValue (balances[v - 1]);
        add (std::move (knob), balanceKnob (v));
    }

    auto bar = [&] (mvRect at, int trackHeight, double value)
    {
        auto b = std::make_unique<mvGUISlider>();
        styleBar (*b, trackHeight);
        b->setBarValue (value);
        b->setEnabled (false);
        add (std::move (b), at);
    };
    bar (dryGainBar, 9, 0.8);
    bar (dryMixBar, 9, 0.5);
    bar (masterGainBar, 9, 0.5);
    const double gains[] = { 0.9, 0.75, 0.6, 0.85 };
    for (int v = 1; v <= channelCount; ++v)
        bar (channelRow (overview::gainBar, v), 8, gains[v - 1]);

    for (auto [at, value] : { std::pair<mvRect, double> { page::highFreqBox, 0.82 }, { page::lowFreqBox, 0.35 } })
    {
        auto box = std::make_unique<mvGUISliderText>();
        styleFrequencyBox (*box);
        box->setValueAndText (value);
        add (std::move (box), at);
    }

    struct Box { mvRect at; double p; const char* suffix; double lo, hi, step; };
    const Box boxes[] = {
        { dryDelayBox, 0.1, " ms", 0, 100, 0.1 }, { dryBalanceBox, 0.5, " %", -100, 100, 0.1 },
        { dryMixBox, 0.5, " %", 0, 100, 0.1 }, { masterGainBox, 0.5, " db", -20, 20, 0.1 },
        { page::delayBox, 0.2, " ms", 1, 101, 0.1 }, { page::balanceBox, 0.3, " %", -100, 100, 0.01 },
        { page::gainBox, 0.9, " db", -20, 0, 0.1 },
        { page::shapeBox, 0.4, "", 0, 100, 1 }, { page::shapeFreqShiftBox, 0.2, "", 0, 100, 1 },
        { page::depthBox, 0.6, " %", 0, 100, 0.1 },
        { page::modFreqBox, 0.3, " Hz", 0, 8, 0.01 }, { page::modAmountBox, 0.4, " %", 0, 100, 0.1 },
        { page::phaseRateBox, 0.2, " Hz", 0.5, 3, 0.01 }, { page::phaseAmountBox, 0.3, " %", 0, 100, 0.01 },
        { page::ampRateBox, 0.5, " Hz", 0.5, 3, 0.01 }, { page::ampAmountBox, 0.2, " %", 0, 100, 0.01 },
        { page::pitchShiftBox, 0.9, " sem", -12, 0, 0.01 }, { page::finePitchBox, 0.55, " sem", -1, 1, 0.01 },
        { page::pitchVarRateBox, 0.3, " Hz", 0.2, 3, 0.01 }, { page::pitchVarAmpBox, 0.1, " %", 0, 100, 0.01 },
        { page::highGainBox, 0.6, " db", -12, 12, 0.1 }, { page::lowGainBox, 0.45, " db", -12, 12, 0.1 },
    };
    for (const auto& b : boxes)
    {
        auto s = valueBoxStandIn (b.at, b.p, b.suffix, b.lo, b.hi, b.step);
        add (std::move (s), b.at);
    }
    {
        // The dry gain box keeps the look-and-feel's own slider colours.
        auto s = std::make_unique<juce::Slider> ("Dry Gain");
        s->setSliderStyle (juce::Slider::LinearBar);
        s->setRange (-20.0, 0.0, 0.1);
        s->setTextValueSuffix (" db");
        s->setValue (-4.0, juce::dontSendNotification);
        mvStyles::applyColours (*s, mvStyles::lookAndFeelSliders);
        add (std::move (s), dryGainBox);
    }

    auto text = [&] (mvRect at, const juce::String& s, bool centred)
    {
        auto l = std::make_unique<juce::Label> (juce::String(), s);
        mvStyles::applyColours (*l, mvStyles::infoLabel);
        l->setFont (mvStyles::infoText.font());
        if (centred)
            l->setJustificationType (juce::Justification::centred);
        add (std::move (l), at);
    };
    text (programNumberLabel, "000", true);
    text (presetNameLabel, "Wide Chorus", false);
    text (presetCategoryLabel, "Stereo", false);
    text (presetSubCategoryLabel, "Thickener", false);
    {
        auto d = std::make_unique<juce::TextEditor> ("descEditor");
        d->setMultiLine (true);
        d->setReadOnly (true);
        d->setScrollbarsShown (false);
        d->setFont (mvStyles::infoText.font());
        mvStyles::applyColours (*d, mvStyles::textBox);
        d->setText ("Four voices spread across the stereo field.", false);
        add (std::move (d), descriptionBox);
    }

    juce::Image image (juce::Image::ARGB, windowWidth, windowHeight, true);
    {
        juce::Graphics g (image);
        window.paintEntireComponent (g, false);
    }
    window.setLookAndFeel (nullptr);
    return image;
}

#endif
