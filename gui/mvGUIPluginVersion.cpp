#include "mvGUIPluginVersion.h"

#include "mvStyles.h"

mvGUIPluginVersion::mvGUIPluginVersion()
    : label (std::make_unique<juce::Label> ("new label", "R1.0.0"))
{
    addAndMakeVisible (label.get());
    label->setFont (mvStyles::versionLabel.font());
    label->setJustificationType (juce::Justification::centredLeft);
    label->setEditable (false, false, false);
    label->setColour (juce::Label::textColourId, mvColours::versionText);
    mvStyles::applyColours (*label, mvStyles::labelEditor);

    setSize (80, 20);
}

mvGUIPluginVersion::~mvGUIPluginVersion() = default;

void mvGUIPluginVersion::resized()
{
    // Fixed, whatever the holder's own size: a narrower holder clips the text.
    label->setBounds (0, 0, 80, 20);
}
