#include "mvGUIPresetSave.h"

#include "mvBinaryData.h"
#include "mvLayout.h"
#include "mvStyles.h"

namespace
{
    void placeAt (juce::Component& c, mvRect r) { c.setBounds (r.x, r.y, r.w, r.h); }

    std::unique_ptr<juce::Label> makeCaption (const char* componentName, const char* text, float fontHeight)
    {
        auto label = std::make_unique<juce::Label> (componentName, text);
        label->setFont (juce::Font (fontHeight, juce::Font::plain));
        label->setJustificationType (juce::Justification::centredLeft);
        label->setEditable (false, false, false);
        mvStyles::applyColours (*label, mvStyles::labelEditor);
        return label;
    }

    std::unique_ptr<juce::TextEditor> makeTextBox (const char* componentName, bool multiLine)
    {
        auto box = std::make_unique<juce::TextEditor> (componentName, (juce::juce_wchar) 0);
        box->setMultiLine (multiLine, multiLine);
        box->setReturnKeyStartsNewLine (false);
        box->setReadOnly (false);
        box->setScrollbarsShown (false);
        box->setCaretVisible (true);
        box->setPopupMenuEnabled (true);
        mvStyles::applyColours (*box, mvStyles::textBox);
        box->setText ({}, false);
        return box;
    }

    std::unique_ptr<juce::TextButton> makeButton (const char* componentName, juce::Button::Listener& listener)
    {
        auto b = std::make_unique<juce::TextButton> (componentName, juce::String());
        b->setButtonText ({});
        // Transparent: the captions are part of the panel bitmap.
        mvStyles::applyColours (*b, mvStyles::clearButton);
        b->addListener (&listener);
        return b;
    }
}

mvGUIPresetSave::mvGUIPresetSave()
{
    nameLabel = makeCaption ("nameLabel", "Name\n", 15.0f);                addAndMakeVisible (*nameLabel);
    nameEditor = makeTextBox ("nameEditor", false);                        addAndMakeVisible (*nameEditor);
    categoryEditor = makeTextBox ("categoryEditor", false);                addAndMakeVisible (*categoryEditor);
    subEditor = makeTextBox ("subEditor", false);                          addAndMakeVisible (*subEditor);
    saveButton = makeButton ("saveButton", *this);                         addAndMakeVisible (*saveButton);
    cancelButton = makeButton ("cancelButton", *this);                     addAndMakeVisible (*cancelButton);
    categoryLabel = makeCaption ("categoryLabel", "Category\n", 14.0f);    addAndMakeVisible (*categoryLabel);
    subLabel = makeCaption ("subLabel", "SubCategory\n", 14.0f);           addAndMakeVisible (*subLabel);
    descriptionEditor = makeTextBox ("descriptionEditor", true);           addAndMakeVisible (*descriptionEditor);
    descriptionLabel = makeCaption ("descriptionLabel", "Description\n", 14.0f); addAndMakeVisible (*descriptionLabel);

    background = juce::ImageCache::getFromMemory (mvBinaryData::presetSave_png, mvBinaryData::presetSave_pngSize);
    setSize (panelWidth, panelHeight);
}

mvGUIPresetSave::~mvGUIPresetSave() = default;

void mvGUIPresetSave::buttonClicked (juce::Button* button)
{
    // exitModalState does nothing when the panel is not modal; the guard
    // covers an owner whose modal callback deletes the panel.
    juce::Component::SafePointer<mvGUIPresetSave> self (this);
    if (button == saveButton.get())
    {
        saved = true;
        name = nameEditor->getText();
        category = categoryEditor->getText();
        subCategory = subEditor->getText();
        description = descriptionEditor->getText();
        exitModalState (1);
        if (self != nullptr)
            setVisible (false);
    }
    else if (button == cancelButton.get())
    {
        exitModalState (0);
        if (self != nullptr)
            setVisible (false);
    }
}

void mvGUIPresetSave::paint (juce::Graphics& g)
{
    g.fillAll (mvColours::white);
    g.setColour (juce::Colours::black);
    g.drawImage (background, 0, 0, panelWidth, panelHeight, 0, 0, background.getWidth(), background.getHeight());
}

void mvGUIPresetSave::resized()
{
    placeAt (*nameLabel, mvLayout::save::nameLabel);
    placeAt (*nameEditor, mvLayout::save::nameEditor);
    placeAt (*categoryEditor, mvLayout::save::categoryEditor);
    placeAt (*subEditor, mvLayout::save::subEditor);
    placeAt (*saveButton, mvLayout::save::saveButton);
    placeAt (*cancelButton, mvLayout::save::cancelButton);
    placeAt (*categoryLabel, mvLayout::save::categoryLabel);
    placeAt (*subLabel, mvLayout::save::subLabel);
    placeAt (*descriptionEditor, mvLayout::save::descriptionEditor);
    placeAt (*descriptionLabel, mvLayout::save::descriptionLabel);
}
