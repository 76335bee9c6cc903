#include "mvGUIPluginVersion.h"

mvGUIPluginVersion::mvGUIPluginVersion()
    : label (std::make_unique<juce::Label> ("new label", "R1.0.0"))
{
    addAndMakeVisible (label.get());
    label->setFont (juce::Font ("Verdana", 16.6f, juce::Font::plain));
    label->setJustificationType (juce::Justification::centredLeft);
    label->setEditable (false, false, false);
    label->setColour (juce::Label::textColourId, juce::Colour (0xFFFBFBFB));
    label->setColour (juce::TextEditor::textColourId, juce::Colour (0xFF000000));
    label->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));

    setSize (80, 20);
}

mvGUIPluginVersion::~mvGUIPluginVersion() = default;

void mvGUIPluginVersion::resized()
{
    // Fixed, whatever the holder's own size: a narrower holder clips the text.
    label->setBounds (0, 0, 80, 20);
}
