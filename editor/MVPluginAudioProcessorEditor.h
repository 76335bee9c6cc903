#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class MVPluginAudioProcessor;

// The plug-in window: a fixed 861x513 surface.
class MVPluginAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit MVPluginAudioProcessorEditor (MVPluginAudioProcessor& owner);
    ~MVPluginAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    MVPluginAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MVPluginAudioProcessorEditor)
};
