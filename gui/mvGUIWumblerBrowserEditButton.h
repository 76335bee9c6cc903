#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Edit key: a two-frame strip, off above and on below.
class mvGUIWumblerBrowserEditButton : public juce::Button
{
public:
    mvGUIWumblerBrowserEditButton();
    ~mvGUIWumblerBrowserEditButton() override;

    using juce::Button::clicked;
    void clicked() override;
    void paintButton (juce::Graphics& g, bool isMouseOverButton, bool isButtonDown) override;

    // Stores the value and shows on exactly at 1.0; notifies nobody, so
    // values pushed in by the owner never echo back.
    void setToggleValue (double value);

    static constexpr int buttonWidth = 46;
    static constexpr int buttonHeight = 25;

    double toggleValue = 0.0;   // what the owner writes to its parameter

private:
    juce::Image offImage;       // both name the same strip
    juce::Image onImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIWumblerBrowserEditButton)
};
