#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Balance knob of the dry path: a needle from a film strip of 64 frames, full left in frame 0
// and full right in frame 63. A display only: dragging it does nothing and
// nothing listens to it; the owner feeds it through setKnobValue.
class mvGUIWumblerBalanceknob : public juce::Slider
{
public:
    mvGUIWumblerBalanceknob();
    ~mvGUIWumblerBalanceknob() override;

    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Clamps the value to the range and selects the frame; calls nobody.
    void setKnobValue (double value);

    static constexpr int knobWidth = 70;
    static constexpr int knobHeight = 37;
    static constexpr int stripWidth = 70;
    static constexpr int stripHeight = 2368;

    int stripTop = 0;           // 0 or minus a whole number of frames
    int lastFrame = 63;
    int frameHeight = 37;
    double rangeMinimum = 0.0;
    double rangeMaximum = 1.0;
    double knobValue = 0.0;     // the value shown, within the range

private:
    juce::Image filmStrip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIWumblerBalanceknob)
};
