#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Holder of the one-line version text; the owner sets the text on `label`.
class mvGUIPluginVersion : public juce::Component
{
public:
    mvGUIPluginVersion();
    ~mvGUIPluginVersion() override;

    void resized() override;

    std::unique_ptr<juce::Label> label;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIPluginVersion)
};
