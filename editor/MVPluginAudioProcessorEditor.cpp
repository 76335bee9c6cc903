#include "MVPluginAudioProcessorEditor.h"

#include "MVPluginAudioProcessor.h"

MVPluginAudioProcessorEditor::MVPluginAudioProcessorEditor (MVPluginAudioProcessor& owner)
    : juce::AudioProcessorEditor (owner), processor (owner)
{
    setSize (processor.lastUIWidth, processor.lastUIHeight);
}

MVPluginAudioProcessorEditor::~MVPluginAudioProcessorEditor() = default;

void MVPluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void MVPluginAudioProcessorEditor::resized()
{
    processor.lastUIWidth = getWidth();
    processor.lastUIHeight = getHeight();
}
