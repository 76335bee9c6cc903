#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// Overview display of a variation rate: a square wave whose number of
// half-periods follows the rate.
class mvGUISquareWave : public juce::Component
{
public:
    mvGUISquareWave();

    void paint (juce::Graphics& g) override;
    void resized() override;

    // 0..1 gives 4 to 24 half-periods.
    void setRate (float value);

    // Written by the owner, followed by a repaint.
    juce::Colour colour { mvColours::displayLine };
    int segmentCount = 4;          // half-periods drawn
    float amplitudeFactor = 0.3f;  // wave height as a fraction of the display height

private:
    int displayWidth = 0;
    int displayHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUISquareWave)
};
