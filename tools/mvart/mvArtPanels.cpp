// The about panel and the two preset panels.

#include "mvArtBitmaps.h"
#include "mvLayout.h"

#include <cmath>

using namespace mvArt;

namespace
{
    RectI rect (mvRect r) { return { r.x, r.y, r.w, r.h }; }

    // A light key printed on a light panel: the buttons over it draw nothing
    // of their own.
    void printedKey (juce::Graphics& g, const mvArtType& type, mvRect bounds, const juce::String& text)
    {
        const auto r = rect (bounds).toFloat();
        g.setColour (juce::Colours::black.withAlpha (0.22f));
        g.fillRoundedRectangle (r.translated (0.0f, 1.0f), 3.0f);
        g.setColour (mvPalette::slate.withAlpha (0.85f));
        g.fillRoundedRectangle (r, 3.0f);
        fillVertical (g, r.reduced (1.0f), juce::Colour (0xFFEEF3F2), juce::Colour (0xFFC3CFCE), 2.0f);
        g.setColour (juce::Colours::white.withAlpha (0.8f));
        g.fillRect (RectF (r.getX() + 3.0f, r.getY() + 1.0f, r.getWidth() - 6.0f, 1.0f));
        g.setColour (mvPalette::ink);
        type.key.drawCentred (g, text, bounds.centreX(), type.key.baselineForCapsCentredIn (bounds.y, bounds.h - 1));
    }

    void panelGround (juce::Graphics& g, RectI all)
    {
        fillVertical (g, all, mvPalette::panelTop, mvPalette::panelBottom);
        g.setColour (mvPalette::chassisEdge);
        g.drawRect (all, 1);
        g.setColour (juce::Colours::white.withAlpha (0.6f));
        g.fillRect (1, 1, all.getWidth() - 2, 1);
        g.fillRect (1, 2, 1, all.getHeight() - 3);
        g.setColour (juce::Colours::black.withAlpha (0.12f));
        g.fillRect (2, all.getHeight() - 2, all.getWidth() - 3, 1);
        g.fillRect (all.getWidth() - 2, 2, 1, all.getHeight() - 4);
    }

    void paper (juce::Graphics& g, RectI area)
    {
        recess (g, area.expanded (1), mvPalette::slate.withAlpha (0.45f), juce::Colour (0xFFF2F6F5));
        fillVertical (g, area, juce::Colour (0xFFF1F5F4), juce::Colour (0xFFE6ECEB));
    }

    void head (juce::Graphics& g, const mvArtType& type, const juce::String& text, int centreX, int baseline)
    {
        g.setColour (juce::Colours::white.withAlpha (0.5f));
        type.heading.drawCentred (g, text, centreX, baseline + 1);
        g.setColour (mvPalette::ink);
        type.heading.drawCentred (g, text, centreX, baseline);
    }

    void grooveV (juce::Graphics& g, int x, int top, int bottom)
    {
        g.setColour (mvPalette::panelRule);
        g.fillRect (x, top, 1, bottom - top);
        g.setColour (juce::Colours::white.withAlpha (0.6f));
        g.fillRect (x + 1, top, 1, bottom - top);
    }
}

juce::Image mvArtDrawInfoOverlay (const mvArtType& type)
{
    constexpr int w = mvLayout::infoOverlay.w, h = mvLayout::infoOverlay.h;
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);

    const float cx = static_cast<float> (w) / 2.0f;
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF2D4952), cx, 110.0f,
                                             juce::Colour (0xFF101E23), cx, static_cast<float> (h) + 120.0f, true));
    g.fillAll();

    // Faint voices running across the panel.
    for (int i = 0; i < 4; ++i)
    {
        juce::Path wave;
        const float baseY = 265.0f + 16.0f * static_cast<float> (i);
        for (int x = 0; x <= w; x += 2)
        {
            const float t = static_cast<float> (x) / static_cast<float> (w);
            const float y = baseY + 22.0f * std::sin (t * 6.2832f * (1.3f + 0.21f * static_cast<float> (i)) + static_cast<float> (i) * 0.9f)
                                  * std::sin (t * 3.1416f);
            if (x == 0) wave.startNewSubPath (static_cast<float> (x), y);
            else        wave.lineTo (static_cast<float> (x), y);
        }
        g.setColour (mvPalette::lit.withAlpha (0.05f + 0.012f * static_cast<float> (i)));
        g.strokePath (wave, juce::PathStrokeType (1.4f));
    }

    g.setColour (mvPalette::chassisEdge);
    g.drawRect (0, 0, w, h, 1);
    g.setColour (mvPalette::lit.withAlpha (0.25f));
    g.drawRect (3, 3, w - 6, h - 6, 1);

    // Emblem.
    const juce::Point<float> centre (cx, 84.0f);
    g.setColour (juce::Colours::black.withAlpha (0.3f));
    g.fillEllipse (centre.x - 46.0f, centre.y - 44.0f, 92.0f, 92.0f);
    emblemMark (g, centre, 40.0f, juce::Colour (0xFFDCE7E8), mvPalette::lit);

    // Product and maker.
    {
        const juce::String name = "MV-Wumbler ";
        const juce::String tag = "QXV";
        const int total = type.aboutTitle.width (name) + type.aboutTitle.width (tag);
        const int x0 = w / 2 - total / 2;
        const int baseline = 170;
        g.setColour (juce::Colours::black.withAlpha (0.5f));
        type.aboutTitle.draw (g, name + tag, x0, baseline + 2);
        g.setColour (juce::Colour (0xFFEFF7F8));
        type.aboutTitle.draw (g, name, x0, baseline);
        g.setColour (mvPalette::lit);
        type.aboutTitle.draw (g, tag, x0 + type.aboutTitle.width (name), baseline);
    }
    g.setColour (mvPalette::captionLight);
    type.aboutMaker.drawCentred (g, "MERVANE", w / 2 + 3, 198);

    g.setGradientFill (juce::ColourGradient::horizontal (mvPalette::lit.withAlpha (0.0f), cx - 170.0f,
                                                         mvPalette::lit.withAlpha (0.0f), cx + 170.0f));
    {
        juce::ColourGradient rule (mvPalette::lit.withAlpha (0.0f), cx - 170.0f, 0.0f, mvPalette::lit.withAlpha (0.0f), cx + 170.0f, 0.0f, false);
        rule.addColour (0.5, mvPalette::lit.withAlpha (0.6f));
        g.setGradientFill (rule);
        g.fillRect (static_cast<int> (cx) - 170, 218, 340, 1);
    }

    // The version caption; the editor shows the version text beside it.
    {
        const auto label = mvLayout::versionLabelOnOverlay;
        const int baseline = label.y + 15;
        g.setColour (mvPalette::captionLight);
        type.aboutText.drawRight (g, "Version", label.x - 6, baseline);
    }

    g.setColour (mvPalette::captionDim.brighter (0.3f));
    type.aboutSmall.drawCentred (g, "www.mervane.com", w / 2, 330);

    return image;
}

juce::Image mvArtDrawPresetLibrary (const mvArtType& type)
{
    using namespace mvLayout::library;
    constexpr int w = mvLayout::presetLibrary.w, h = mvLayout::presetLibrary.h;
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    panelGround (g, RectI (0, 0, w, h));

    const int headBaseline = 18;

    head (g, type, "BANK", loadBankButton.centreX(), headBaseline);
    printedKey (g, type, loadBankButton, "Load");
    printedKey (g, type, saveBankButton, "Save");
    printedKey (g, type, saveAsBankButton, "Save As");
    printedKey (g, type, newBankButton, "New");

    // The table draws its rows, header names and outline over this.
    {
        const auto area = rect (table).reduced (1, 1);
        fillVertical (g, area, juce::Colour (0xFFF1F5F4), juce::Colour (0xFFE4EBEA));
        fillVertical (g, area.withHeight (headerHeight - 1), juce::Colour (0xFFCBD6D5), juce::Colour (0xFFB9C6C5));
        g.setColour (mvPalette::panelRule);
        g.fillRect (area.getX(), area.getY() + headerHeight - 1, area.getWidth(), 1);
    }
    grooveV (g, (newBankButton.right() + table.x) / 2 - 1, 8, h - 8);

    head (g, type, "DESCRIPTION", descriptionEditor.centreX(), headBaseline);
    paper (g, rect (descriptionEditor));
    grooveV (g, (descriptionEditor.right() + editPresetButton.x) / 2, 8, h - 8);

    head (g, type, "PRESET", editPresetButton.centreX(), headBaseline);
    printedKey (g, type, editPresetButton, "Edit");
    printedKey (g, type, loadPresetButton, "Load");
    printedKey (g, type, savePresetButton, "Save");
    printedKey (g, type, deletePresetButton, "Delete");
    return image;
}

juce::Image mvArtDrawPresetSave (const mvArtType& type)
{
    using namespace mvLayout::save;
    constexpr int w = mvLayout::presetSavePanel.w, h = mvLayout::presetSavePanel.h;
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    panelGround (g, RectI (0, 0, w, h));

    for (auto field : { nameEditor, categoryEditor, subEditor, descriptionEditor })
        paper (g, rect (field));

    g.setColour (mvPalette::panelRule);
    g.fillRect (6, saveButton.y - 10, w - 12, 1);
    g.setColour (juce::Colours::white.withAlpha (0.6f));
    g.fillRect (6, saveButton.y - 9, w - 12, 1);

    printedKey (g, type, cancelButton, "Cancel");
    printedKey (g, type, saveButton, "Save");
    return image;
}
