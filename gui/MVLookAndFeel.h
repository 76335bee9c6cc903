#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// The plug-in's look-and-feel: the framework's V2 look with the plug-in's
// slider and caret colours, its own table header and the built-in typefaces
// for "Arial" and "Verdana" (mvTypefaces.h). Constructing one makes it the
// process-wide default; the framework looks every typeface up through the
// default, so the typefaces reach every component drawn while one lives,
// whatever look-and-feel the component itself has.
//
// Several may live at once (one per open editor). The newest live one is the
// default; deleting the default hands the role to the newest one still alive,
// or back to the framework's own when none is left, so no window ever draws
// with a deleted look-and-feel. Message thread only.
class MVLookAndFeel : public juce::LookAndFeel_V2
{
public:
    MVLookAndFeel();
    ~MVLookAndFeel() override;

    void drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header) override;
    void drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent& header,
                                const juce::String& columnName, int columnId,
                                int width, int height, bool isMouseOver, bool isMouseDown,
                                int columnFlags) override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

private:
    // Live instances, newest last, linked through the instances themselves so
    // that no global needs dynamic initialisation.
    MVLookAndFeel* older = nullptr;
    MVLookAndFeel* newer = nullptr;
    static MVLookAndFeel* newest;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MVLookAndFeel)
};
