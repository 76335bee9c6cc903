#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// Two-bar stereo level meter on a logarithmic scale, each bar with a peak
// hold that falls linearly to the current level.
class mvGUIVU : public juce::Component
{
public:
    mvGUIVU();

    void paint (juce::Graphics& g) override;

    // One sample per bar and call.
    void setLevelLeft (float sample);
    void setLevelRight (float sample);

    // Bar length in pixels of one sample; silence, infinities and
    // not-a-number give the most negative int, which draws an empty bar.
    static int lengthForSample (float sample) noexcept;

    static constexpr int barWidth = 66;

    int lengthLeft = 0;    // shown; clamped to 0..66 and stored back when painted
    int lengthRight = 0;
    int peakLeft = 0;      // held peak, never clamped
    int peakRight = 0;
    int holdCalls = 50;    // length of the hold-and-fall phase, in calls
    int holdLeft = 0;      // calls left in the hold-and-fall phase
    int holdRight = 0;
    juce::Colour startColour { mvStyles::meterStart };
    juce::Colour endColour { mvStyles::meterEnd };
    float startAlpha = 0.25f;
    float endAlpha = 0.35f;

private:
    void step (float sample, int& length, int& peak, int& hold);
    void fillBar (juce::Graphics& g, int& length, int y);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIVU)
};
