#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The window's colours and fonts in one table. The editor styles its
// children from it, the widgets take their defaults from it and the artwork
// generator draws its previews with it, as all three place things by
// mvLayout.h. Plain constexpr values: nothing here needs initialising when
// the library loads.

// An 0xAARRGGBB colour that turns into a juce::Colour where one is wanted.
struct mvColour
{
    juce::uint32 argb;

    operator juce::Colour() const noexcept { return juce::Colour (argb); }
};

// A font as it is asked for: the framework then resolves the family.
struct mvFontSpec
{
    const char* family;   // nullptr: the framework's default sans-serif face
    float height;
    int style;            // juce::Font::plain, bold, italic

    juce::Font font() const
    {
        return family != nullptr ? juce::Font (family, height, style) : juce::Font (height, style);
    }
};

// One colour id of a component and its value.
struct mvColourSetting
{
    int id;
    mvColour colour;
};

namespace mvColours
{
    constexpr mvColour ink          { 0xFF1A3038 };  // label and text-box text
    constexpr mvColour slate        { 0xFF394A4F };  // value text, table header text
    constexpr mvColour display      { 0xFF647276 };  // the displays' line colour, opaque
    constexpr mvColour displayLine  { 0xCC647276 };  // what a section that is on draws with
    constexpr mvColour displayDim   { 0x22647276 };  // the same, section off
    constexpr mvColour frame        { 0x43647276 };  // outlines of labels, text boxes and the table
    constexpr mvColour sliderGround { 0xFFAABBBB };
    constexpr mvColour sliderThumb  { 0x66CCCCCC };
    constexpr mvColour headerPressed{ 0xFF889999 };
    constexpr mvColour versionText  { 0xFFFBFBFB };

    constexpr mvColour black        { 0xFF000000 };
    constexpr mvColour white        { 0xFFFFFFFF };
    constexpr mvColour transparent  { 0x00000000 };
    constexpr mvColour clearWhite   { 0x00FFFFFF };
    constexpr mvColour clearBlue    { 0x001111EE };  // a text box's selection, invisible
}

namespace mvStyles
{
    using namespace mvColours;

    //==================================================================== fonts
    constexpr mvFontSpec infoText        { nullptr, 13.0f, juce::Font::bold };     // preset labels and description
    constexpr mvFontSpec frequencyText   { "Arial", 15.0f, juce::Font::plain };
    constexpr mvFontSpec sliderTextLabel { "Arial", 15.0f, juce::Font::italic };   // before an owner restyles it
    constexpr mvFontSpec versionLabel    { "Verdana", 16.6f, juce::Font::plain };
    constexpr mvFontSpec libraryDescription { "Arial", 12.0f, juce::Font::bold };
    constexpr float libraryCellHeight = 12.0f;                                     // the current font, resized
    constexpr float headerFontScale = 0.75f;                                       // of the header's height, bold

    //==================================================================== look-and-feel
    constexpr mvColourSetting lookAndFeelSliders[] = {
        { juce::Slider::backgroundColourId,     sliderGround },
        { juce::Slider::thumbColourId,          sliderThumb },
        { juce::Slider::textBoxOutlineColourId, sliderGround },
        { juce::Slider::textBoxTextColourId,    slate },
    };
    constexpr mvColour caret = transparent;
    constexpr mvColour headerHover = sliderGround;
    constexpr mvColour headerText = slate;

    //==================================================================== value boxes
    // Every box but the dry gain one, which keeps the look-and-feel's.
    constexpr mvColourSetting valueBox[] = {
        { juce::Slider::backgroundColourId,     { 0x73AABBBB } },   // slider ground at alpha 0.45
        { juce::Slider::thumbColourId,          { 0x33CCCCCC } },   // 0xFFCCCCCC at 0.2
        { juce::Slider::textBoxOutlineColourId, { 0x00CCCCCC } },   // 0xFFCCCCCC at 0
        { juce::Slider::textBoxTextColourId,    slate },
    };

    //==================================================================== bars
    struct mvBarStyle
    {
        mvColour track, trackOutline;
        int trackOutlineThickness;
        mvColour bar, barOutline;
        int barOutlineThickness;
    };

    // The level bars of the dry column and the channel rows.
    constexpr mvBarStyle levelBar { { 0x002D342C }, { 0x00454E40 }, 0, displayLine, { 0x002D342C }, 2 };

    // The frequency boxes: an outline, the value text over it.
    struct mvFrequencyBoxStyle
    {
        mvBarStyle bar;
        mvColourSetting label[5];
        mvFontSpec font;
        const char* suffix;
        double displayMinimum, displayMaximum;
    };

    constexpr mvFrequencyBoxStyle frequencyBox {
        { transparent, transparent, 1, transparent, { 0x77394A4F }, 1 },
        { { juce::Label::backgroundColourId,             transparent },
          { juce::Label::textColourId,                   { 0xE6394A4F } },   // slate at 0.9
          { juce::Label::outlineColourId,                transparent },
          { juce::TextEditor::highlightedTextColourId,   black },
          { juce::TextEditor::textColourId,              black } },
        frequencyText, " Hz", 8.0, 13000.0
    };

    // The widgets' own, before an owner styles them.
    constexpr mvBarStyle unstyledBar { { 0xFFFF0000 }, { 0xFF00FFFF }, 3, white, black, 3 };

    //==================================================================== texts
    constexpr mvColourSetting infoLabel[] = {
        { juce::Label::textColourId,    ink },
        { juce::Label::outlineColourId, frame },
    };

    // The description box and every text box of the preset panels.
    constexpr mvColourSetting textBox[] = {
        { juce::TextEditor::textColourId,       ink },
        { juce::TextEditor::backgroundColourId, clearWhite },
        { juce::TextEditor::highlightColourId,  clearBlue },
        { juce::TextEditor::outlineColourId,    frame },
        { juce::TextEditor::shadowColourId,     transparent },
    };

    // The edit box a label would open.
    constexpr mvColourSetting labelEditor[] = {
        { juce::TextEditor::textColourId,       black },
        { juce::TextEditor::backgroundColourId, transparent },
    };

    // Click areas over captions that are part of a panel bitmap.
    constexpr mvColourSetting clearButton[] = {
        { juce::TextButton::buttonColourId,   transparent },
        { juce::TextButton::buttonOnColourId, transparent },
        { juce::TextButton::textColourOnId,   transparent },
    };

    //==================================================================== preset browser
    constexpr mvColour rowHighlight = frame;
    constexpr mvColour cellText = black;
    constexpr mvColour tableSliderGround { 0xFFCCCCCC };
    constexpr mvColour headerMenuGround  { 0xFFCC0000 };

    //==================================================================== section displays
    constexpr mvColour starMaskOn  = white;
    constexpr mvColour starMaskOff { 0x22FFFFFF };
    constexpr mvColour eqOutlineOn  { 0x20647276 };
    constexpr mvColour eqOutlineOff { 0x00647276 };
    constexpr float eqLineWidth = 0.5f;
    constexpr float waveformAlphaOn = 1.0f, waveformAlphaOff = 0.2f;

    struct mvArrowStyle { int lineThickness, headSize; };
    constexpr mvArrowStyle dryDelayArrow     { 4, 8 };
    constexpr mvArrowStyle channelDelayArrow { 2, 6 };
    constexpr mvArrowStyle pitchArrows       { 2, 6 };
    constexpr mvArrowStyle pitchArrowsAtStart{ 2, 5 };   // until the first section-state update

    constexpr mvColour meterStart { 0xFF888888 };
    constexpr mvColour meterEnd   = white;

    //==================================================================== applying
    template <class Component, size_t n>
    void applyColours (Component& c, const mvColourSetting (&settings)[n])
    {
        for (const auto& s : settings)
            c.setColour (s.id, s.colour);
    }

    // For mvGUISlider and mvGUISliderText; the track size is the layout's.
    template <class Bar>
    void applyBarStyle (Bar& b, const mvBarStyle& s)
    {
        b.setTrackColour (s.track);
        b.setTrackOutlineColour (s.trackOutline);
        b.setTrackOutlineThickness (s.trackOutlineThickness);
        b.setBarColour (s.bar);
        b.setBarOutlineColour (s.barOutline);
        b.setBarOutlineThickness (s.barOutlineThickness);
    }
}
