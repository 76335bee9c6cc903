#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// Overview display of the phase-variation amount: an S-curve ending at the
// right edge, with a double arrow from the left edge to where it starts.
class mvGUIPhaseVar : public juce::Component
{
public:
    mvGUIPhaseVar();

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Written by the owner, followed by a repaint.
    juce::Colour colour { mvColours::display };
    float curveFraction = 0.3f;   // start of the curve as a fraction of the width

private:
    int displayWidth = 0;
    int displayHeight = 0;
    juce::Path curve;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIPhaseVar)
};
