#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MVPluginAudioProcessor;

// The preset browser panel: a table over the processor's preset catalogue,
// the selected preset's description and eight bank and preset keys, which do
// nothing. Painting the selected row loads that row's program and hands its
// texts to the processor, so a click, a key or a sort loads at once.
//
// The catalogue is the one the processor held at construction; later bank
// reads retire it without deleting it, so it stays valid for this panel's
// life. Every read or reorder of it happens under the processor's text lock,
// since the single-preset reader rewrites entries on host threads.
// Message thread only.
class mvGUIPresetLibrary : public juce::Component,
                           public juce::TableListBoxModel,
                           public juce::Button::Listener
{
public:
    static constexpr int panelWidth = 696;
    static constexpr int panelHeight = 141;

    // processor may be null: the panel then shows an empty catalogue of its own.
    explicit mvGUIPresetLibrary (MVPluginAudioProcessor* processor);
    ~mvGUIPresetLibrary() override;

    int getNumRows() override;
    void paintRowBackground (juce::Graphics& g, int rowNumber, int width, int height, bool rowIsSelected) override;
    void paintCell (juce::Graphics& g, int rowNumber, int columnId, int width, int height, bool rowIsSelected) override;
    void sortOrderChanged (int newSortColumnId, bool isForwards) override;

    juce::String getAttributeNameForColumnId (int columnId) const;

    void buttonClicked (juce::Button* button) override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::TableListBox& getTable() const noexcept { return *table; }
    juce::TextEditor& getDescriptionEditor() const noexcept { return *descriptionEditor; }
    const juce::XmlElement* getCatalogue() const noexcept { return catalogue; }

    const juce::String& getSelectedPresetName() const noexcept { return selectedPresetName; }
    const juce::String& getSelectedCategory() const noexcept { return selectedCategory; }
    const juce::String& getSelectedSubCategory() const noexcept { return selectedSubCategory; }
    const juce::String& getSelectedDescription() const noexcept { return selectedDescription; }

private:
    // The processor's text lock when there is a processor, nothing otherwise.
    class CatalogueLock;

    // The entry at index row of the catalogue, or null. Under the lock only.
    const juce::XmlElement* entryForRow (int row) const;
    static std::unique_ptr<juce::TextButton> makeButton (const char* name, juce::Button::Listener& listener);

    MVPluginAudioProcessor* processor;
    juce::XmlElement* catalogue = nullptr;
    std::unique_ptr<juce::XmlElement> ownCatalogue;
    std::unique_ptr<juce::XmlElement> columnList;
    int numRows = 128;

    juce::String selectedPresetName, selectedCategory, selectedSubCategory, selectedDescription;

    std::unique_ptr<juce::TextButton> loadBankButton, saveBankButton, saveAsBankButton, newBankButton;
    std::unique_ptr<juce::TextEditor> descriptionEditor;
    std::unique_ptr<juce::TextButton> editPresetButton, savePresetButton, loadPresetButton, deletePresetButton;
    std::unique_ptr<juce::TableListBox> table;

    juce::Image background;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (mvGUIPresetLibrary)
};
