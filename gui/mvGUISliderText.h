#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvStyles.h"

// A bar slider with a value label over it. It follows drags: a plain drag
// sets the value under the mouse, a drag with shift, ctrl or alt held moves
// it one interval per event. The value lives in barValue; listeners are
// called only by the framework slider's own drag handling and read barValue.
class mvGUISliderText : public juce::Slider
{
public:
    mvGUISliderText();
    ~mvGUISliderText() override;

    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    // Clamps, sets the bar and, unless keepLabelText is set, the label text
    // from the display range; notifies nobody.
    void setValueAndText (double value);

    // Sets the framework range and the bar's range; redraws nothing.
    void setSliderRange (double minimum, double maximum, double interval);
    void layoutValueLabel();
    void setLabelColour (int colourId, juce::Colour colour);
    void setSuffix (const juce::String& newSuffix);

    void setTrackSize (int width, int height);
    void setTrackColour (juce::Colour colour);
    void setTrackOutlineColour (juce::Colour colour);
    void setTrackOutlineThickness (int thickness);
    void setBarColour (juce::Colour colour);
    void setBarOutlineColour (juce::Colour colour);
    void setBarOutlineThickness (int thickness);

    juce::Label valueLabel;     // the owner may set its font and text

    double rangeMinimum = 0.0;
    double rangeMaximum = 1.0;
    double rangeInterval = 0.0005;  // also the fine drag step
    double barValue = 0.0;
    double displayMinimum = 0.0;    // label value at barValue 0
    double displayMaximum = 0.0;    // label value at barValue 1
    int trackHeight = 20;
    int trackWidth = 100;
    juce::Colour trackColour { mvStyles::unstyledBar.track };
    juce::Colour trackOutlineColour { mvStyles::unstyledBar.trackOutline };
    int trackOutlineThickness = mvStyles::unstyledBar.trackOutlineThickness;
    juce::Colour barColour { mvStyles::unstyledBar.bar };
    juce::Colour barOutlineColour { mvStyles::unstyledBar.barOutline };
    int barOutlineThickness = mvStyles::unstyledBar.barOutlineThickness;
    int barLength = 0;
    int decimalPlaces = 0;
    int lastDragX = 0;              // x of the last drag event with a modifier
    juce::String suffix;
    bool showEditorOnDoubleClick = true;
    bool keepLabelText = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUISliderText)
};
