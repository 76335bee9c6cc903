#include "mvGUIPresetLibrary.h"

#include "MVPluginAudioProcessor.h"
#include "mvBinaryData.h"
#include "mvCatalogue.h"
#include "mvLayout.h"
#include "mvPresetRowSorter.h"
#include "mvStyles.h"

namespace
{
    void placeAt (juce::Component& c, mvRect r) { c.setBounds (r.x, r.y, r.w, r.h); }

    struct Column { const char* name; int id; int width; };
    constexpr Column columns[] = {
        { mvCatalogueAttribute::number,      1,  45 },
        { mvCatalogueAttribute::presetName,  2, 135 },
        { mvCatalogueAttribute::category,    3,  95 },
        { mvCatalogueAttribute::subCategory, 4,  95 },
    };
}

class mvGUIPresetLibrary::CatalogueLock
{
public:
    explicit CatalogueLock (const MVPluginAudioProcessor* p) : lock (p != nullptr ? &p->getTextLock() : nullptr)
    {
        if (lock != nullptr)
            lock->enter();
    }
    ~CatalogueLock()
    {
        if (lock != nullptr)
            lock->exit();
    }

private:
    const juce::CriticalSection* lock;
    JUCE_DECLARE_NON_COPYABLE (CatalogueLock)
};

std::unique_ptr<juce::TextButton> mvGUIPresetLibrary::makeButton (const char* name, juce::Button::Listener& listener)
{
    auto b = std::make_unique<juce::TextButton> (name, juce::String());
    b->setButtonText ({});
    // Transparent: the captions are part of the panel bitmap.
    mvStyles::applyColours (*b, mvStyles::clearButton);
    b->addListener (&listener);
    return b;
}

mvGUIPresetLibrary::mvGUIPresetLibrary (MVPluginAudioProcessor* p)
    : processor (p)
{
    loadBankButton   = makeButton ("loadBankButton", *this);   addAndMakeVisible (*loadBankButton);
    saveBankButton   = makeButton ("saveBankButton", *this);   addAndMakeVisible (*saveBankButton);
    saveAsBankButton = makeButton ("saveAsBankButton", *this); addAndMakeVisible (*saveAsBankButton);
    newBankButton    = makeButton ("newBankButton", *this);    addAndMakeVisible (*newBankButton);

    descriptionEditor = std::make_unique<juce::TextEditor> ("descriptionEditor", (juce::juce_wchar) 0);
    addAndMakeVisible (*descriptionEditor);
    descriptionEditor->setMultiLine (true, true);
    descriptionEditor->setReturnKeyStartsNewLine (false);
    descriptionEditor->setReadOnly (true);
    descriptionEditor->setScrollbarsShown (false);
    descriptionEditor->setCaretVisible (true);
    descriptionEditor->setPopupMenuEnabled (false);
    mvStyles::applyColours (*descriptionEditor, mvStyles::textBox);
    descriptionEditor->setFont (mvStyles::libraryDescription.font());
    descriptionEditor->setText ({}, false);

    editPresetButton   = makeButton ("editPresetButton", *this);   addAndMakeVisible (*editPresetButton);
    savePresetButton   = makeButton ("savePresetButton", *this);   addAndMakeVisible (*savePresetButton);
    loadPresetButton   = makeButton ("loadPresetButton", *this);   addAndMakeVisible (*loadPresetButton);
    deletePresetButton = makeButton ("deletePresetButton", *this); addAndMakeVisible (*deletePresetButton);

    background = juce::ImageCache::getFromMemory (mvBinaryData::presetLibrary_png, mvBinaryData::presetLibrary_pngSize);
    numRows = 128;

    ownCatalogue = std::make_unique<juce::XmlElement> (mvCatalogueTag);
    if (processor != nullptr)
    {
        const CatalogueLock lock (processor);
        catalogue = processor->dataList;
    }
    // A processor that never read a bank has no catalogue yet.
    if (catalogue == nullptr)
        catalogue = ownCatalogue.get();

    columnList = std::make_unique<juce::XmlElement> ("COLUMNLIST");
    for (const auto& c : columns)
    {
        auto* column = columnList->createNewChildElement ("COLUMNS");
        column->setAttribute ("Name", c.name);
        column->setAttribute ("columnId", c.id);
        column->setAttribute ("width", c.width);
    }

    table = std::make_unique<juce::TableListBox> (juce::String(), this);
    addAndMakeVisible (*table);
    table->setColour (juce::ListBox::outlineColourId, mvColours::frame);
    table->setColour (juce::ListBox::textColourId, mvColours::ink);
    table->setColour (juce::ListBox::backgroundColourId, mvColours::transparent);
    table->setColour (juce::Slider::backgroundColourId, mvStyles::tableSliderGround);
    table->setOutlineThickness (1);
    placeAt (*table, mvLayout::library::table);
    table->setRowHeight (mvLayout::library::rowHeight);
    table->setHeaderHeight (mvLayout::library::headerHeight);
    table->getHeader().setColour (juce::PopupMenu::backgroundColourId, mvStyles::headerMenuGround);

    // The program number is the row number, whatever order the catalogue is in.
    if (processor != nullptr)
        table->selectRow (processor->getCurrentProgram(), false, true);

    const juce::Colour thumb = mvColours::frame;
    table->getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, thumb);
    table->getHorizontalScrollBar().setColour (juce::ScrollBar::thumbColourId, thumb);

    for (auto* column : columnList->getChildIterator())
        table->getHeader().addColumn (mvPresetRowSorter::attributeOf (*column, "name"),
                                      mvPresetRowSorter::attributeOf (*column, "columnId").getIntValue(),
                                      mvPresetRowSorter::attributeOf (*column, "width").getIntValue(),
                                      45, 300, juce::TableHeaderComponent::defaultFlags, -1);

    setSize (panelWidth, panelHeight);
}

mvGUIPresetLibrary::~mvGUIPresetLibrary()
{
    // The table goes first: it still refers to this panel as its model.
    table.reset();
}

//==============================================================================
int mvGUIPresetLibrary::getNumRows()
{
    return numRows;
}

const juce::XmlElement* mvGUIPresetLibrary::entryForRow (int row) const
{
    // By position, never by "No": a sort reorders the entries.
    return row >= 0 ? catalogue->getChildElement (row) : nullptr;
}

void mvGUIPresetLibrary::paintRowBackground (juce::Graphics& g, int rowNumber, int, int, bool rowIsSelected)
{
    if (! rowIsSelected)
        return;

    g.fillAll (mvStyles::rowHighlight);

    juce::String number;
    {
        const CatalogueLock lock (processor);
        const auto* entry = entryForRow (rowNumber);
        if (entry == nullptr)
            return;
        selectedPresetName  = mvPresetRowSorter::attributeOf (*entry, mvCatalogueAttribute::presetName);
        selectedCategory    = mvPresetRowSorter::attributeOf (*entry, mvCatalogueAttribute::category);
        selectedSubCategory = mvPresetRowSorter::attributeOf (*entry, mvCatalogueAttribute::subCategory);
        selectedDescription = mvPresetRowSorter::attributeOf (*entry, mvCatalogueAttribute::description);
        number              = mvPresetRowSorter::attributeOf (*entry, mvCatalogueAttribute::number);
    }

    descriptionEditor->setText (selectedDescription, false);

    // The processor takes its own lock for the texts; the program change
    // copies 128 values and needs none.
    if (processor != nullptr)
    {
        processor->setCurrentProgram (mvReadCatalogueNumber (number));
        processor->setPresetInfo (selectedPresetName, selectedCategory, selectedSubCategory, selectedDescription);
    }
}

void mvGUIPresetLibrary::paintCell (juce::Graphics& g, int rowNumber, int columnId, int width, int height, bool)
{
    g.setColour (mvStyles::cellText);
    g.setFont (g.getCurrentFont().withHeight (mvStyles::libraryCellHeight));

    bool hasEntry = false;
    juce::String text;
    {
        const CatalogueLock lock (processor);
        if (const auto* entry = entryForRow (rowNumber))
        {
            hasEntry = true;
            text = mvPresetRowSorter::attributeOf (*entry, getAttributeNameForColumnId (columnId));
        }
    }
    if (hasEntry)
        g.drawText (text, 2, 0, width - 4, height, juce::Justification::centredLeft, true);

    g.setColour (juce::Colours::black.withAlpha (0.2f));
    g.fillRect (width - 1, 0, 1, height);
}

void mvGUIPresetLibrary::sortOrderChanged (int newSortColumnId, bool isForwards)
{
    if (newSortColumnId == 0)
        return;

    mvPresetRowSorter sorter (getAttributeNameForColumnId (newSortColumnId), isForwards ? 1 : -1);
    {
        const CatalogueLock lock (processor);
        catalogue->sortChildElements (sorter, false);
    }
    table->updateContent();
}

juce::String mvGUIPresetLibrary::getAttributeNameForColumnId (int columnId) const
{
    for (auto* column : columnList->getChildIterator())
        if (mvPresetRowSorter::attributeOf (*column, "columnId").getIntValue() == columnId)
            return mvPresetRowSorter::attributeOf (*column, "name");
    return {};
}

void mvGUIPresetLibrary::buttonClicked (juce::Button*)
{
    // The bank and preset keys are placeholders.
}

//==============================================================================
void mvGUIPresetLibrary::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    g.drawImage (background, 0, 0, panelWidth, panelHeight, 0, 0, background.getWidth(), background.getHeight());
}

void mvGUIPresetLibrary::resized()
{
    placeAt (*loadBankButton, mvLayout::library::loadBankButton);
    placeAt (*saveBankButton, mvLayout::library::saveBankButton);
    placeAt (*saveAsBankButton, mvLayout::library::saveAsBankButton);
    placeAt (*newBankButton, mvLayout::library::newBankButton);
    placeAt (*descriptionEditor, mvLayout::library::descriptionEditor);
    placeAt (*editPresetButton, mvLayout::library::editPresetButton);
    placeAt (*loadPresetButton, mvLayout::library::loadPresetButton);
    placeAt (*savePresetButton, mvLayout::library::savePresetButton);
    placeAt (*deletePresetButton, mvLayout::library::deletePresetButton);
}
