// The processor's state chunks: the bank of 128 programs and the single preset.
#include "MVPluginAudioProcessor.h"

void MVPluginAudioProcessor::getStateInformation (juce::MemoryBlock&) {}

void MVPluginAudioProcessor::setStateInformation (const void*, int)
{
    // Until the bank format lands every read leaves an empty catalogue.
    replaceCatalogue (std::make_unique<juce::XmlElement> ("DATALIST"));
}

void MVPluginAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock&) {}

void MVPluginAudioProcessor::setCurrentProgramStateInformation (const void*, int) {}

