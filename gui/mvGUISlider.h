#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// A value drawn as a horizontal bar over a track. The shown value lives in
// barValue; the framework slider's own value only follows it silently, so
// readers use barValue.
class mvGUISlider : public juce::Slider
{
public:
    mvGUISlider();
    ~mvGUISlider() override;

    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Clamps to the range, sets the bar length and repaints; notifies nobody.
    void setBarValue (double value);

    // The track size is independent of the component's bounds; drawing is
    // clipped to the bounds.
    void setTrackSize (int width, int height);
    void setTrackColour (juce::Colour colour);
    void setTrackOutlineColour (juce::Colour colour);
    void setTrackOutlineThickness (int thickness);
    void setBarColour (juce::Colour colour);
    void setBarOutlineColour (juce::Colour colour);
    void setBarOutlineThickness (int thickness);

    double rangeMinimum = 0.0;
    double rangeMaximum = 1.0;
    double rangeInterval = 0.0001;
    double barValue = 0.0;
    int trackHeight = 20;
    int trackWidth = 100;
    juce::Colour trackColour { mvStyles::unstyledBar.track };
    juce::Colour trackOutlineColour { mvStyles::unstyledBar.trackOutline };
    int trackOutlineThickness = mvStyles::unstyledBar.trackOutlineThickness;
    juce::Colour barColour { mvStyles::unstyledBar.bar };
    juce::Colour barOutlineColour { mvStyles::unstyledBar.barOutline };
    int barOutlineThickness = mvStyles::unstyledBar.barOutlineThickness;
    int barLength = 0;          // 0 .. trackWidth pixels

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUISlider)
};
