#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// Overview display of a channel's two-band equaliser: a low and a high shelf
// shape, each lifted or lowered from the middle line by its level.
class mvGUI2BandEQ : public juce::Component
{
public:
    mvGUI2BandEQ();

    void paint (juce::Graphics& g) override;
    void resized() override;

    void setColours (juce::Colour lowFill, juce::Colour lowOutline,
                     juce::Colour highFill, juce::Colour highOutline, float newLineWidth);

    // Written by the owner, followed by a repaint.
    float lowGain = 0.5f;        // 0..1, 0.5 is the middle line
    float highGain = 0.5f;
    float lowFrequency = 0.5f;   // knee as a fraction of the width
    float highFrequency = 0.5f;
    float lineWidth = mvStyles::eqLineWidth;
    juce::Colour lowFillColour { mvStyles::displayLine };
    juce::Colour lowOutlineColour { mvStyles::eqOutlineOn };
    juce::Colour highFillColour { mvStyles::displayLine };
    juce::Colour highOutlineColour { mvStyles::eqOutlineOn };

private:
    float displayWidth = 0.0f;
    float displayHeight = 0.0f;
    juce::Path lowShape;
    juce::Path highShape;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUI2BandEQ)
};
