#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The about panel over the main panel; a click only reaches the listeners,
// which hide it.
class mvGUIWumblerInfo : public juce::Button
{
public:
    mvGUIWumblerInfo();
    ~mvGUIWumblerInfo() override;

    void paintButton (juce::Graphics& g, bool isMouseOverButton, bool isButtonDown) override;

    static constexpr int overlayWidth = 794;
    static constexpr int overlayHeight = 383;

private:
    juce::Image overlayImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIWumblerInfo)
};
