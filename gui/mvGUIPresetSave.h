#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// A form for naming a preset: name, category, sub-category and description.
// Save keeps the four texts and sets `saved`; either button hides the panel
// and, when it runs modally, ends the modal state with 1 (save) or 0 (cancel).
// Nothing in the plug-in shows it yet; an owner that wants it shows it and
// reads the public results.
class mvGUIPresetSave : public juce::Component,
                        public juce::Button::Listener
{
public:
    static constexpr int panelWidth = 262;
    static constexpr int panelHeight = 241;

    mvGUIPresetSave();
    ~mvGUIPresetSave() override;

    void buttonClicked (juce::Button* button) override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::String name, category, subCategory, description;
    bool saved = false;

    juce::TextEditor& getNameEditor() const noexcept { return *nameEditor; }
    juce::TextEditor& getCategoryEditor() const noexcept { return *categoryEditor; }
    juce::TextEditor& getSubEditor() const noexcept { return *subEditor; }
    juce::TextEditor& getDescriptionEditor() const noexcept { return *descriptionEditor; }
    juce::TextButton& getSaveButton() const noexcept { return *saveButton; }
    juce::TextButton& getCancelButton() const noexcept { return *cancelButton; }

private:
    std::unique_ptr<juce::Label> nameLabel;
    std::unique_ptr<juce::TextEditor> nameEditor, categoryEditor, subEditor;
    std::unique_ptr<juce::TextButton> saveButton, cancelButton;
    std::unique_ptr<juce::Label> categoryLabel, subLabel;
    std::unique_ptr<juce::TextEditor> descriptionEditor;
    std::unique_ptr<juce::Label> descriptionLabel;

    juce::Image background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIPresetSave)
};
