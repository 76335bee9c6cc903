#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// The plug-in's look-and-feel: the framework's V2 look with the plug-in's
// slider and caret colours and its own table header. Constructing one makes
// it the process-wide default.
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

private:
    // Live instances, newest last, linked through the instances themselves so
    // that no global needs dynamic initialisation.
    MVLookAndFeel* older = nullptr;
    MVLookAndFeel* newer = nullptr;
    static MVLookAndFeel* newest;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MVLookAndFeel)
};
