#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// Overview display of the QXV section: a four-pointed star whose size follows
// the depth, whose shape morphs with the shape amount and whose fill follows
// the opacity. A mask other than opaque white dims it.
class mvGUIQXVColor : public juce::Component
{
public:
    mvGUIQXVColor();

    void paint (juce::Graphics& g) override;
    void resized() override;

    // 0..1, stored as rounded percentages.
    void setAmount (float value);
    void setOpacity (float value);

    // Written by the owner, followed by a repaint.
    juce::Colour outlineColour { mvStyles::displayLine };
    juce::Colour fillColour { mvStyles::displayLine };
    juce::Colour maskColour { mvStyles::starMaskOn };   // opaque white while the section is on
    int amount = 0;        // percent: 0 points to the corners, 100 up, down, left and right
    int opacity = 0;       // percent
    int sizePercent = 0;   // percent of the width

private:
    int displayWidth = 0;
    int displayHeight = 0;
    juce::Path star;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIQXVColor)
};
