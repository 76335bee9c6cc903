// The window background. Every frame, slot and caption is placed from the
// shared layout table, so it lies exactly under the control it belongs to.

#include "mvArtBitmaps.h"
#include "mvLayout.h"

#include <cmath>

using namespace mvArt;

namespace
{
    RectI rect (mvRect r) { return { r.x, r.y, r.w, r.h }; }

    // Captions sit under their boxes: the capitals end 9 pixels below.
    int captionBaselineUnder (mvRect box) { return box.bottom() + 9; }

    void caption (juce::Graphics& g, const mvArtType& type, const juce::String& text, int centreX, int baseline,
                  juce::Colour colour = mvPalette::slate)
    {
        g.setColour (juce::Colours::white.withAlpha (0.45f));
        type.caption.drawCentred (g, text, centreX, baseline + 1);
        g.setColour (colour);
        type.caption.drawCentred (g, text, centreX, baseline);
    }

    void chassisCaption (juce::Graphics& g, const mvArtFont& font, const juce::String& text, int x, int baseline,
                         juce::Justification just = juce::Justification::centred, juce::Colour colour = mvPalette::captionLight)
    {
        g.setColour (juce::Colours::black.withAlpha (0.55f));
        auto drawAt = [&] (int dy)
        {
            if (just == juce::Justification::centred)   font.drawCentred (g, text, x, baseline + dy);
            else if (just == juce::Justification::right) font.drawRight (g, text, x, baseline + dy);
            else                                          font.draw (g, text, x, baseline + dy);
        };
        drawAt (1);
        g.setColour (colour);
        drawAt (0);
    }

    // Deterministic fine grain, so large flat areas do not look synthetic.
    void grain (juce::Image& image, RectI area, int strength, juce::int64 seed)
    {
        juce::Random random (seed);
        juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
        for (int y = area.getY(); y < area.getBottom(); ++y)
        {
            // Horizontal streaks: a per-row offset plus a little per-pixel noise.
            const int row = random.nextInt (strength + 1) - strength / 2;
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const int d = row + random.nextInt (strength + 1) - strength / 2;
                auto c = data.getPixelColour (x, y);
                auto adjust = [d] (juce::uint8 v) { return static_cast<juce::uint8> (juce::jlimit (0, 255, v + d)); };
                data.setPixelColour (x, y, juce::Colour (adjust (c.getRed()), adjust (c.getGreen()), adjust (c.getBlue()),
                                                          static_cast<juce::uint8> (255)));
            }
        }
    }

    //================================================================== dial scales
    void dialScale (juce::Graphics& g, float cx, float cy, float inner, float outer, float sweep, int ticks,
                    juce::Colour colour)
    {
        juce::Path arc;
        arc.addCentredArc (cx, cy, inner, inner, 0.0f, juce::degreesToRadians (-sweep), juce::degreesToRadians (sweep), true);
        g.setColour (colour.withMultipliedAlpha (0.55f));
        g.strokePath (arc, juce::PathStrokeType (1.0f));

        for (int i = 0; i < ticks; ++i)
        {
            const float t = static_cast<float> (i) / static_cast<float> (ticks - 1);
            const float a = juce::degreesToRadians (-sweep + 2.0f * sweep * t);
            const bool major = i == 0 || i == ticks - 1 || i == ticks / 2;
            const float r1 = inner, r2 = major ? outer : inner + (outer - inner) * 0.55f;
            g.setColour (major ? colour : colour.withMultipliedAlpha (0.7f));
            g.drawLine (cx + r1 * std::sin (a), cy - r1 * std::cos (a), cx + r2 * std::sin (a), cy - r2 * std::cos (a),
                        major ? 1.3f : 1.0f);
        }
    }

    //================================================================== the parts
    void chassis (juce::Graphics& g)
    {
        fillVertical (g, RectI (0, 0, mvLayout::windowWidth, mvLayout::windowHeight),
                      mvPalette::chassisTop, mvPalette::chassisBottom);
        // Lighter band behind the top strip.
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::white.withAlpha (0.06f), 0.0f,
                                                           juce::Colours::white.withAlpha (0.0f), 70.0f));
        g.fillRect (0, 0, mvLayout::windowWidth, 70);

        const RectI all (0, 0, mvLayout::windowWidth, mvLayout::windowHeight);
        g.setColour (mvPalette::chassisEdge);
        g.drawRect (all, 1);
        g.setColour (juce::Colours::white.withAlpha (0.10f));
        g.fillRect (1, 1, mvLayout::windowWidth - 2, 1);
        g.fillRect (1, 2, 1, mvLayout::windowHeight - 3);
        g.setColour (juce::Colours::black.withAlpha (0.25f));
        g.fillRect (2, mvLayout::windowHeight - 2, mvLayout::windowWidth - 3, 1);
        g.fillRect (mvLayout::windowWidth - 2, 2, 1, mvLayout::windowHeight - 4);
    }

    void screws (juce::Graphics& g)
    {
        const float w = static_cast<float> (mvLayout::windowWidth), h = static_cast<float> (mvLayout::windowHeight);
        screw (g, { 13.5f, 13.5f }, 4.5f, 0.6f);
        screw (g, { w - 13.5f, 13.5f }, 4.5f, 2.1f);
        screw (g, { 13.5f, h - 13.5f }, 4.5f, 1.2f);
        screw (g, { w - 13.5f, h - 13.5f }, 4.5f, 2.7f);
    }

    // A recessed well a key sits in.
    void keyWell (juce::Graphics& g, mvRect key, float radius)
    {
        const auto r = rect (key).toFloat().expanded (2.0f, 2.0f);
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        g.fillRoundedRectangle (r, radius + 2.0f);
        g.setColour (juce::Colours::white.withAlpha (0.10f));
        g.drawRoundedRectangle (r.expanded (0.5f).translated (0.0f, 0.5f), radius + 2.5f, 1.0f);
    }

    void meter (juce::Graphics& g, const mvArtType& type, mvRect m, const juce::String& title)
    {
        const auto window = rect (m).expanded (2, 2);
        g.setColour (mvPalette::chassisEdge);
        g.fillRect (window);
        recess (g, window.expanded (1), juce::Colours::black.withAlpha (0.5f), juce::Colours::white.withAlpha (0.14f));
        fillVertical (g, window.reduced (1), juce::Colour (0xFF0B171B), mvPalette::meterGround);

        // Faint lanes where the two bars run.
        g.setColour (juce::Colours::white.withAlpha (0.035f));
        g.fillRect (m.x, m.y, m.w, 7);
        g.fillRect (m.x, m.y + 12, m.w, 7);

        // Lane letters left of the window.
        g.setColour (mvPalette::captionDim);
        type.captionSmall.drawCentred (g, "L", m.x - 7, m.y + 7);
        type.captionSmall.drawCentred (g, "R", m.x - 7, m.y + 19);

        // Ticks where a sample of 0.01, 0.1, 0.5 and 1.0 ends the bar:
        // -40, -20, -6 and 0 dB full scale.
        const int tickX[] = { 1, 32, 53, 62 };
        for (int i = 0; i < 4; ++i)
        {
            const int x = m.x + tickX[i];
            g.setColour (i == 3 ? mvPalette::lit.withAlpha (0.9f) : mvPalette::captionDim);
            g.fillRect (x, m.bottom() + 3, 1, i == 3 ? 4 : 3);
        }
        chassisCaption (g, type.caption, title, m.x - 2, 21, juce::Justification::left);
    }

    void topStrip (juce::Graphics& g, const mvArtType& type)
    {
        using namespace mvLayout;

        keyWell (g, powerButton, 5.0f);
        chassisCaption (g, type.caption, "POWER", powerButton.centreX(), 21);

        // One tray for the two input keys and the stereo lamp between them.
        keyWell (g, { inputLeftButton.x, inputLeftButton.y, inputRightButton.right() - inputLeftButton.x, inputLeftButton.h }, 3.5f);
        chassisCaption (g, type.caption, "INPUT", (inputLeftButton.x + inputRightButton.right()) / 2, 21);
        chassisCaption (g, type.captionSmall, "ST", stereoButton.centreX(), stereoButton.y - 3,
                        juce::Justification::centred, mvPalette::captionDim);

        // Emblem: ring and waves, then the maker's name, under the logo area.
        {
            const auto area = rect (logoButton);
            const float r = 15.0f;
            const juce::Point<float> centre (static_cast<float> (area.getX()) + r + 3.0f, static_cast<float> (area.getCentreY()));
            g.setColour (juce::Colours::black.withAlpha (0.35f));
            g.fillEllipse (centre.x - r - 2.0f, centre.y - r - 1.0f, 2 * r + 4.0f, 2 * r + 4.0f);
            emblemMark (g, centre, r, mvPalette::captionLight, mvPalette::lit);
            const int textX = static_cast<int> (centre.x + r) + 8;
            // The name must end inside the click area.
            const int space = area.getRight() - 3 - textX;
            const auto& font = type.wordmark.width ("MERVANE") <= space ? type.wordmark : type.wordmarkTight;
            const int baseline = area.getCentreY() + font.capHeight() / 2 - 1;
            chassisCaption (g, font, "MERVANE", textX, baseline, juce::Justification::left, juce::Colour (0xFFDCE7E8));
            g.setColour (mvPalette::lit.withAlpha (0.75f));
            g.fillRect (textX, baseline + 4, font.width ("MERVANE"), 1);
        }

        meter (g, type, inputMeter, "INPUT LEVEL");
        meter (g, type, outputMeter, "OUTPUT LEVEL");
    }

    // Section heads over the overview columns, on the chassis just above
    // the main panel.
    void columnHeads (juce::Graphics& g, const mvArtType& type)
    {
        using namespace mvLayout;
        const int baseline = mainPanel.y - 4;
        // No head over the dry column: the power key sits there, and the
        // column's own plate names it.
        const char* heads[] = { "CHANNEL", "QXV COLOR", "MODULATION", "PHASE", "AMPLIFIER", "PITCH SHIFT", "PITCH VAR", "EQ" };
        for (int c = 0; c < pageColumnCount; ++c)
        {
            const int left = pageColumnX[c];
            chassisCaption (g, type.caption, heads[c], left + valueBoxWidth / 2, baseline);
        }
    }

    void drawMainPanel (juce::Graphics& g)
    {
        const auto panel = rect (mvLayout::mainPanel);
        // Dark lip around it, then the face.
        g.setColour (mvPalette::chassisEdge);
        g.drawRect (panel.expanded (2), 1);
        g.setColour (juce::Colours::black.withAlpha (0.35f));
        g.drawRect (panel.expanded (1), 1);
        fillVertical (g, panel, mvPalette::panelTop, mvPalette::panelBottom);
        g.setColour (juce::Colours::white.withAlpha (0.55f));
        g.fillRect (panel.getX(), panel.getY(), panel.getWidth(), 1);
        g.setColour (juce::Colours::white.withAlpha (0.25f));
        g.fillRect (panel.getX(), panel.getY() + 1, 1, panel.getHeight() - 1);
        g.setColour (juce::Colours::black.withAlpha (0.15f));
        g.fillRect (panel.getX(), panel.getBottom() - 1, panel.getWidth(), 1);
    }

    // A groove: a dark line with a light one beside it.
    void grooveV (juce::Graphics& g, int x, int top, int bottom)
    {
        g.setColour (mvPalette::panelRule.withAlpha (0.9f));
        g.fillRect (x, top, 1, bottom - top);
        g.setColour (juce::Colours::white.withAlpha (0.6f));
        g.fillRect (x + 1, top, 1, bottom - top);
    }

    void grooveH (juce::Graphics& g, int y, int left, int right)
    {
        g.setColour (mvPalette::panelRule.withAlpha (0.9f));
        g.fillRect (left, y, right - left, 1);
        g.setColour (juce::Colours::white.withAlpha (0.6f));
        g.fillRect (left, y + 1, right - left, 1);
    }

    void barSlot (juce::Graphics& g, mvRect bar)
    {
        slot (g, rect (bar), juce::Colour (0xFFCAD4D3));
    }

    void plateSlot (juce::Graphics& g, mvRect plate)
    {
        const auto frame = rect (plate).expanded (1);
        recess (g, frame, mvPalette::slate.withAlpha (0.75f), juce::Colour (0xFFF2F6F5));
    }

    void dryColumn (juce::Graphics& g, const mvArtType& type)
    {
        using namespace mvLayout;
        const int left = mainPanel.x + 4, right = pageStrip.x - 3;

        // The overview window: delay arrow, balance needle and three bars.
        const RectI window (left, overview::delayArrow.y - 6, right - left, masterGainBar.bottom() + 13 - (overview::delayArrow.y - 6));
        screen (g, window);

        // Delay scale under the arrow's travel (0 to 100 ms).
        {
            const int x0 = dryDelayArrow.x + 4, x1 = dryDelayArrow.x + 4 + (dryDelayArrow.w - 8) / 2;
            const int y = dryDelayArrow.bottom();
            g.setColour (mvPalette::display.withAlpha (0.55f));
            g.fillRect (x0, y, x1 - x0 + 1, 1);
            for (int i = 0; i <= 4; ++i)
            {
                const int x = x0 + (x1 - x0) * i / 4;
                g.fillRect (x, y - (i % 2 == 0 ? 3 : 2), 1, i % 2 == 0 ? 3 : 2);
            }
        }

        // The dry needle's dial.
        {
            const auto& n = mvArtNeedles::large;
            const float cx = static_cast<float> (dryBalanceKnob.x) + n.pivotX;
            const float cy = static_cast<float> (dryBalanceKnob.y) + n.pivotY;
            dialScale (g, cx, cy, n.length + 2.0f, n.length + 6.0f, n.sweepDegrees, 9, mvPalette::display);
            g.setColour (mvPalette::display);
            type.captionSmall.drawCentred (g, "L", static_cast<int> (cx - n.length - 6.0f), static_cast<int> (cy) + 4);
            type.captionSmall.drawCentred (g, "R", static_cast<int> (cx + n.length + 7.0f), static_cast<int> (cy) + 4);
        }

        barSlot (g, dryGainBar);
        barSlot (g, dryMixBar);
        barSlot (g, masterGainBar);
        caption (g, type, "DRY GAIN", dryGainBar.centreX(), captionBaselineUnder (dryGainBar));
        caption (g, type, "DRY/WET MIX", dryMixBar.centreX(), captionBaselineUnder (dryMixBar));
        caption (g, type, "MASTER", masterGainBar.centreX(), captionBaselineUnder (masterGainBar));
        // Separates the master bar from the dry path's.
        g.setColour (mvPalette::screenShadow.withAlpha (0.35f));
        for (int x = left + 6; x < right - 6; x += 2)
            g.fillRect (x, masterGainBar.y - 4, 1, 1);

        // Lower part: the dry path's switch and boxes, then the master's.
        plateSlot (g, dryOnButton);
        for (auto box : { dryDelayBox, dryBalanceBox, dryMixBox, masterGainBox })
            field (g, rect (box));
        // The dry gain box draws its own opaque ground; a frame is enough.
        recess (g, rect (dryGainBox).expanded (1), mvPalette::slate.withAlpha (0.55f), juce::Colour (0xFFF0F4F3));

        caption (g, type, "DRY DELAY", dryDelayBox.centreX(), captionBaselineUnder (dryDelayBox));
        caption (g, type, "DRY BALANCE", dryBalanceBox.centreX(), captionBaselineUnder (dryBalanceBox));
        caption (g, type, "DRY GAIN", dryGainBox.centreX(), captionBaselineUnder (dryGainBox));
        caption (g, type, "DRY/WET MIX", dryMixBox.centreX(), captionBaselineUnder (dryMixBox));
        caption (g, type, "MASTER GAIN", masterGainBox.centreX(), captionBaselineUnder (masterGainBox));

        // Head of the master part, between the dry gain and the mix boxes.
        {
            const int baseline = (captionBaselineUnder (dryGainBox) + dryMixBox.y) / 2 + 4;
            const int cx = dryMixBox.centreX();
            const int tw = type.heading.width ("MASTER");
            g.setColour (mvPalette::ink);
            type.heading.drawCentred (g, "MASTER", cx, baseline);
            g.setColour (mvPalette::panelRule);
            const int ruleY = baseline - type.heading.capHeight() / 2 - 1;
            g.fillRect (left + 2, ruleY, cx - tw / 2 - 5 - (left + 2), 1);
            g.fillRect (cx + tw / 2 + 5, ruleY, right - 2 - (cx + tw / 2 + 5), 1);
        }
    }

    void overviewRows (juce::Graphics& g, const mvArtType& type)
    {
        using namespace mvLayout;
        const int left = pageStrip.x + 3, right = mainPanel.right() - 3;

        for (int v = 1; v <= channelCount; ++v)
        {
            const int top = mainPanel.y + 2 + channelRowStep * (v - 1);
            const RectI window (left, top, right - left, channelRowStep - 3);
            screen (g, window);

            // Dividers between the sections, where the page columns meet.
            for (int c = 1; c < pageColumnCount; ++c)
            {
                const int x = pageColumnX[c] - 1;
                g.setColour (mvPalette::screenShadow.withAlpha (0.32f));
                g.fillRect (x, top + 5, 1, window.getHeight() - 10);
                g.setColour (juce::Colours::white.withAlpha (0.5f));
                g.fillRect (x + 1, top + 5, 1, window.getHeight() - 10);
            }

            // Channel cell: the needle's dial, the gain bar's slot, the row number.
            const auto knob = balanceKnob (v);
            const auto& n = mvArtNeedles::small;
            const float cx = static_cast<float> (knob.x) + n.pivotX;
            const float cy = static_cast<float> (knob.y) + n.pivotY;
            dialScale (g, cx, cy, n.length + 2.0f, n.length + 5.0f, n.sweepDegrees, 5, mvPalette::display);

            const auto bar = channelRow (overview::gainBar, v);
            barSlot (g, bar);

            const RectI badge (bar.right() + 3, bar.y - 2, 10, 11);
            g.setColour (mvPalette::slate);
            g.fillRoundedRectangle (badge.toFloat(), 2.0f);
            g.setColour (juce::Colour (0xFFE8F2F3));
            type.badge.drawCentred (g, juce::String (v), badge.getCentreX() + 1, type.badge.baselineForCapsCentredIn (badge.getY(), badge.getHeight()));

            // Zero line of the EQ curve and the pitch arrows' centre mark.
            const auto eq = channelRow (overview::eqCurve, v);
            g.setColour (mvPalette::display.withAlpha (0.18f));
            for (int x = eq.x; x < eq.right(); x += 2)
                g.fillRect (x, eq.centreY(), 1, 1);
        }
    }

    void drawPageStrip (juce::Graphics& g, const mvArtType& type)
    {
        using namespace mvLayout;
        const auto strip = rect (mvLayout::pageStrip);

        // Separates the page from the overview rows above.
        grooveH (g, strip.getY() - 2, strip.getX() + 2, strip.getRight() - 2);

        // Column dividers halfway between the boxes; where the preset block
        // lies below, they stop above it.
        for (int c = 1; c < pageColumnCount; ++c)
        {
            const int x = (pageColumnX[c - 1] + valueBoxWidth + pageColumnX[c]) / 2;
            const bool besidePresetBlock = x > descriptionBox.x && x < descriptionBox.right();
            grooveV (g, x, strip.getY() + 4, besidePresetBlock ? descriptionBox.y - presetNameLabel.h - 6
                                                                : strip.getBottom() - 4);
        }

        for (int c = 0; c < pageColumnCount; ++c)
            plateSlot (g, sectionButton (c));

        struct Box { mvRect bounds; int row; const char* caption; bool frequency; };
        const Box boxes[] = {
            { page::delayBox, 0, "DELAY", false },       { page::balanceBox, 1, "BALANCE", false },
            { page::gainBox, 2, "GAIN", false },
            { page::shapeBox, 0, "SHAPE", false },       { page::shapeFreqShiftBox, 1, "FREQ SHIFT", false },
            { page::depthBox, 2, "DEPTH", false },
            { page::modFreqBox, 0, "FREQUENCY", false }, { page::modAmountBox, 1, "AMOUNT", false },
            { page::phaseRateBox, 0, "RATE", false },    { page::phaseAmountBox, 1, "AMOUNT", false },
            { page::ampRateBox, 0, "RATE", false },      { page::ampAmountBox, 1, "AMOUNT", false },
            { page::pitchShiftBox, 0, "SHIFT", false },  { page::finePitchBox, 1, "FINE", false },
            { page::pitchVarRateBox, 0, "RATE", false }, { page::pitchVarAmpBox, 1, "AMOUNT", false },
            { page::highFreqBox, 0, "HIGH FREQ", true }, { page::highGainBox, 1, "HIGH GAIN", false },
            { page::lowFreqBox, 2, "LOW FREQ", true },   { page::lowGainBox, 3, "LOW GAIN", false },
        };

        for (const auto& box : boxes)
        {
            const auto r = rect (box.bounds);
            field (g, r);
            if (box.frequency)
            {
                // The frequency boxes draw no ground: give them the tint the
                // value boxes get from their own translucent fill.
                g.setColour (juce::Colour (0x73AABBBB));
                g.fillRect (r);
            }
            // Captions keep to their row even where a box is a pixel lower.
            caption (g, type, box.caption, box.bounds.centreX(), pageRowY[box.row] + valueBoxHeight + 9);
        }

        // Preset information block.
        {
            const RectI block (programNumberLabel.x - 1, programNumberLabel.y - 1,
                               presetSubCategoryLabel.right() - programNumberLabel.x + 2,
                               descriptionBox.bottom() - programNumberLabel.y + 2);
            recess (g, block, mvPalette::slate.withAlpha (0.55f), juce::Colour (0xFFF0F4F3));
            fillVertical (g, block.reduced (1), juce::Colour (0xFFE9EFEE), juce::Colour (0xFFDFE6E5));
            g.setColour (mvPalette::screenShadow.withAlpha (0.25f));
            g.fillRect (block.getX() + 1, block.getY() + 1, block.getWidth() - 2, 1);
        }
    }

    void bottomStrip (juce::Graphics& g, const mvArtType& type)
    {
        using namespace mvLayout;

        // Tray of the channel tabs.
        {
            const RectI tray (channelSelectButton1.x - 2, channelSelectButton1.y - 2,
                              channelSelectButton4.right() - channelSelectButton1.x + 4, channelSelectButton1.h + 4);
            g.setColour (juce::Colours::black.withAlpha (0.45f));
            g.fillRoundedRectangle (tray.toFloat(), 5.0f);
            g.setColour (juce::Colours::white.withAlpha (0.09f));
            g.drawRoundedRectangle (tray.toFloat().expanded (0.5f).translated (0.0f, 0.5f), 5.5f, 1.0f);
            chassisCaption (g, type.caption, "CHANNEL", tray.getX() - 8,
                            type.caption.baselineForCapsCentredIn (channelSelectButton1.y, channelSelectButton1.h - 2),
                            juce::Justification::right);
        }

        // Wells of the two preset keys.
        {
            keyWell (g, editButton, 4.0f);
            keyWell (g, libraryButton, 4.0f);
            chassisCaption (g, type.caption, "PRESET", editButton.x - 8,
                            type.caption.baselineForCapsCentredIn (editButton.y, editButton.h - 2),
                            juce::Justification::right);
        }

        // Name plate, centred under the main panel.
        {
            const int width = 236, height = 32;
            const int top = mainPanel.bottom() + (windowHeight - mainPanel.bottom() - height) / 2 + 1;
            const RectI plate (windowWidth / 2 - width / 2, top, width, height);
            const auto pf = plate.toFloat();

            g.setColour (juce::Colours::black.withAlpha (0.5f));
            g.fillRoundedRectangle (pf.translated (0.0f, 1.5f).expanded (1.0f), 4.0f);
            g.setColour (mvPalette::chassisEdge);
            g.fillRoundedRectangle (pf, 3.5f);
            fillVertical (g, pf.reduced (1.0f), juce::Colour (0xFFD8E1E0), juce::Colour (0xFFA9B8B7), 2.5f);
            g.setColour (juce::Colours::white.withAlpha (0.6f));
            g.fillRect (RectF (pf.getX() + 4.0f, pf.getY() + 1.0f, pf.getWidth() - 8.0f, 1.0f));

            screw (g, { pf.getX() + 10.0f, pf.getCentreY() }, 3.5f, 0.9f);
            screw (g, { pf.getRight() - 10.0f, pf.getCentreY() }, 3.5f, 2.4f);

            const juce::String name = "MV-Wumbler";
            const juce::String tag = "QXV";
            const int tagPad = 5;
            const int tagWidth = type.nameplateTag.width (tag) + 2 * tagPad;
            const int gap = 8;
            const int total = type.nameplate.width (name) + gap + tagWidth;
            const int x0 = plate.getCentreX() - total / 2;
            const int baseline = type.nameplate.baselineForCapsCentredIn (plate.getY(), plate.getHeight());

            g.setColour (juce::Colours::white.withAlpha (0.55f));
            type.nameplate.draw (g, name, x0, baseline + 1);
            g.setColour (mvPalette::ink);
            type.nameplate.draw (g, name, x0, baseline);

            const int caps = type.nameplate.capHeight();
            const RectI tagBox (x0 + type.nameplate.width (name) + gap, baseline - caps - 3, tagWidth, caps + 6);
            g.setColour (mvPalette::ink);
            g.fillRoundedRectangle (tagBox.toFloat(), 2.5f);
            g.setColour (mvPalette::lit);
            type.nameplateTag.drawCentred (g, tag, tagBox.getCentreX() + 1,
                                           type.nameplateTag.baselineForCapsCentredIn (tagBox.getY(), tagBox.getHeight()));
        }
    }
}

juce::Image mvArtDrawBackground (const mvArtType& type)
{
    juce::Image image (juce::Image::ARGB, mvLayout::windowWidth, mvLayout::windowHeight, true);
    {
        juce::Graphics g (image);
        chassis (g);
    }
    grain (image, RectI (2, 2, mvLayout::windowWidth - 4, mvLayout::windowHeight - 4), 4, 0x5eed);
    {
        juce::Graphics g (image);
        drawMainPanel (g);
    }
    grain (image, rect (mvLayout::mainPanel), 2, 0xface);
    {
        juce::Graphics g (image);
        screws (g);
        topStrip (g, type);
        columnHeads (g, type);
        grooveV (g, mvLayout::pageStrip.x - 1, mvLayout::mainPanel.y + 3, mvLayout::mainPanel.bottom() - 3);
        dryColumn (g, type);
        overviewRows (g, type);
        drawPageStrip (g, type);
        bottomStrip (g, type);
    }
    return image;
}
