#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// Overview display of a modulation: a triangle wave whose number of ramps
// follows the rate and whose height follows the amount.
class mvGUIWaveform : public juce::Component
{
public:
    mvGUIWaveform();

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Written by the owner, followed by a repaint.
    int segmentCount = 4;   // ramps drawn
    int amplitude = 47;     // wave height, pixels
    juce::Colour colour { mvColours::displayLine };
    float alpha = 1.0f;     // replaces the colour's own alpha

private:
    int displayWidth = 0;
    int displayHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIWaveform)
};
