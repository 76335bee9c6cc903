#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// An invisible click area over the logo of the background; only its
// listeners act on a click.
class mvGUIDezer : public juce::Button
{
public:
    mvGUIDezer();
    ~mvGUIDezer() override;

    void paintButton (juce::Graphics& g, bool isMouseOverButton, bool isButtonDown) override;

    static constexpr int areaWidth = 123;
    static constexpr int areaHeight = 40;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIDezer)
};
