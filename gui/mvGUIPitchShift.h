#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// Overview display of pitch and fine pitch: a full-height arrow for the pitch
// and a shorter one beside it, offset by the fine pitch.
class mvGUIPitchShift : public juce::Component
{
public:
    mvGUIPitchShift();

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Turns pitch and fine into the two arrows' shifts; the owner sets them first.
    void updateArrows();

    // Written by the owner, followed by a repaint (or updateArrows).
    juce::Colour colour { mvColours::black };
    int pitchArrowX = 0;
    int fineArrowX = 0;
    int lineThickness = 4;
    int headSize = 10;
    float pitch = 0.5f;   // 0..1
    float fine = 0.5f;    // offset of the second arrow, -0.5..0.5 from the editor

private:
    int displayWidth = 0;
    int displayHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIPitchShift)
};
