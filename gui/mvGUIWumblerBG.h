#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "mvLayout.h"

// The window background: one opaque bitmap carrying every static frame,
// caption and the logo. Lies under all other children; takes no clicks.
class mvGUIWumblerBG : public juce::Component
{
public:
    mvGUIWumblerBG();
    ~mvGUIWumblerBG() override;

    void paint (juce::Graphics& g) override;

    static constexpr int backgroundWidth = mvLayout::windowWidth;
    static constexpr int backgroundHeight = mvLayout::windowHeight;

private:
    juce::Image backgroundImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIWumblerBG)
};
