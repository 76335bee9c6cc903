#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// Overview display of a delay: an upward arrow shifted to the right by the
// delay time.
class mvGUIDelay : public juce::Component
{
public:
    mvGUIDelay();

    void paint (juce::Graphics& g) override;
    void resized() override;

    // value 0 puts the arrow at the left, 1 in the middle, 2 at the right edge.
    void setPosition (float value);

    // Written by the owner, followed by a repaint.
    juce::Colour colour { mvColours::black };
    int position = 0;       // horizontal shift of the arrow, pixels
    int lineThickness = 4;
    int headSize = 10;      // arrow head width and length

private:
    bool arrowShown = true;   // false after a value that is no number
    int displayWidth = 0;
    int displayHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIDelay)
};
