#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Balance knob of a channel: a needle from a film strip of 64 frames, full left in frame 0
// and full right in frame 63. A display only: dragging it does nothing and
// nothing listens to it; the owner feeds it through setKnobValue.
class mvGUIWumblerBalanceSmallknob : public juce::Slider
{
public:
    mvGUIWumblerBalanceSmallknob();
    ~mvGUIWumblerBalanceSmallknob() override;

    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Clamps the value to the range and selects the frame; calls nobody.
    void setKnobValue (double value);

    static constexpr int knobWidth = 57;
    static constexpr int knobHeight = 30;
    static constexpr int stripWidth = 57;
    static constexpr int stripHeight = 1920;

    int stripTop = 0;           // 0 or minus a whole number of frames
    int lastFrame = 63;
    int frameHeight = 30;
    double rangeMinimum = 0.0;
    double rangeMaximum = 1.0;
    double knobValue = 0.0;     // the value shown, within the range

private:
    juce::Image filmStrip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIWumblerBalanceSmallknob)
};
