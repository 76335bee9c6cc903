// The preset browser over a real processor and bank, and the preset save
// panel: rows, applying the painted selection, sorting through the header,
// the inactive keys, catalogues replaced by bank reads, and the save form.
#include <gtest/gtest.h>

#include "mvGUIPresetLibrary.h"
#include "mvGUIPresetSave.h"
#include "mvPresetRowSorter.h"
#include "MVLookAndFeel.h"
#include "mvBinaryData.h"
#include "mvGuiTestSupport.h"
#include "../processor/stateTestSupport.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace
{
    using mvStateTest::makeProcessor;

    // Names that exercise the sort: case, a leading hyphen, equal names told
    // apart by their number, and one name before all others at the end.
    juce::String sortName (int n)
    {
        static const char* const first[] = { "gamma", "alpha", "Beta", "-delta", "echo", "Twin", "twin", "TWIN" };
        if (n < 8)
            return first[n];
        return n == 127 ? "aardvark" : "zulu";
    }

    juce::MemoryBlock bankWithNames (const std::function<juce::String (int)>& presetName)
    {
        auto source = makeProcessor();
        for (int n = 0; n < 128; ++n)
            mvStateTest::setTexts (*source->getProgramSlot (n), { "", "", presetName (n), "Cat " + juce::String (n),
                                                                  "Sub " + juce::String (n), "Desc " + juce::String (n) });
        return mvStateTest::bankChunkOf (*source);
    }

    std::unique_ptr<MVPluginAudioProcessor> processorWithBank (const juce::MemoryBlock& bank)
    {
        auto p = makeProcessor();
        mvStateTest::readBank (*p, bank);
        return p;
    }

    std::vector<int> catalogueNumbers (MVPluginAudioProcessor& p, const juce::XmlElement& catalogue)
    {
        const juce::ScopedLock sl (p.getTextLock());
        std::vector<int> numbers;
        for (auto* e : catalogue.getChildIterator())
            numbers.push_back (e->getStringAttribute ("No").getIntValue());
        return numbers;
    }

    std::vector<int> range (int from, int to)   // inclusive, either direction
    {
        std::vector<int> v;
        for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
            v.push_back (i);
        return v;
    }

    std::vector<int> forwardsByName()
    {
        std::vector<int> v { 127, 1, 2, 3, 4, 0, 5, 6, 7 };
        for (int n = 8; n < 127; ++n)
            v.push_back (n);
        return v;
    }

    struct Metadata
    {
        juce::String name, category, subCategory, description;
        bool operator== (const Metadata& o) const
        {
            return name == o.name && category == o.category && subCategory == o.subCategory && description == o.description;
        }
    };

    Metadata currentMetadata (MVPluginAudioProcessor& p)
    {
        return { p.getCurrentPresetName(), p.getCurrentPresetCategory(), p.getCurrentPresetSubCategory(), p.getCurrentPresetDescription() };
    }

    Metadata slotTexts (MVPluginAudioProcessor& p, int n)
    {
        const juce::ScopedLock sl (p.getTextLock());
        const auto& s = *p.getProgramSlot (n);
        return { s.PresetName, s.Category, s.SubCategory, s.Description };
    }

    Metadata numbered (const juce::String& name, int n)
    {
        return { name, "Cat " + juce::String (n), "Sub " + juce::String (n), "Desc " + juce::String (n) };
    }

    // Lets the header's asynchronous sort notification and repaints through.
    void dispatch()
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
    }

    juce::Component* child (juce::Component& parent, const juce::String& name)
    {
        for (auto* c : parent.getChildren())
            if (c->getName() == name)
                return c;
        return nullptr;
    }

    // The centre of row r in the table, in the table's coordinates, for a column.
    juce::Point<int> cellCentre (juce::TableListBox& table, int row, int columnId)
    {
        auto* rowComponent = table.getComponentForRowNumber (row);
        EXPECT_NE (nullptr, rowComponent) << "row " << row << " is not on screen";
        if (rowComponent == nullptr)
            return {};
        const auto cell = table.getCellPosition (columnId, row, true);
        return table.getLocalPoint (rowComponent, juce::Point<int> (cell.getCentreX(), rowComponent->getHeight() / 2));
    }

    juce::Point<int> headerCentre (juce::TableListBox& table, int columnId)
    {
        auto& header = table.getHeader();
        return table.getLocalPoint (&header, header.getColumnPosition (header.getIndexOfColumnId (columnId, true)).getCentre());
    }

    // The browser in a window, with the plug-in's look-and-feel, driven by the
    // framework's own mouse path.
    struct BrowserOnDesktop
    {
        explicit BrowserOnDesktop (MVPluginAudioProcessor* p) : browser (p), host (browser), mouse (host) {}

        void clickRow (int row, int columnId = 2)
        {
            mouse.click (browser.getTable(), cellCentre (browser.getTable(), row, columnId));
        }

        void clickHeader (int columnId)
        {
            mouse.click (browser.getTable(), headerCentre (browser.getTable(), columnId));
            dispatch();
        }

        void paint() { mvtest::render (browser); }

        MVLookAndFeel lookAndFeel;
        mvGUIPresetLibrary browser;
        mvtest::DesktopHost host;
        mvtest::Mouse mouse;
    };

    // One cell as the table model draws it, and the same cell drawn from the
    // expected text: equal images prove the text shown.
    juce::Image cellImage (mvGUIPresetLibrary& b, int row, int columnId, int width)
    {
        juce::Image image (juce::Image::ARGB, width, 12, true);
        juce::Graphics g (image);
        b.paintCell (g, row, columnId, width, 12, false);
        return image;
    }

    juce::Image expectedCell (const juce::String& text, int width)
    {
        juce::Image image (juce::Image::ARGB, width, 12, true);
        juce::Graphics g (image);
        g.setColour (juce::Colours::black);
        g.setFont (g.getCurrentFont().withHeight (12.0f));
        g.drawText (text, 2, 0, width - 4, 12, juce::Justification::centredLeft, true);
        g.setColour (juce::Colours::black.withAlpha (0.2f));
        g.fillRect (width - 1, 0, 1, 12);
        return image;
    }
}

//============================================================================== comparator
TEST (PresetRowSorter, ComparesAsTheFrameworksLexicographicComparison)
{
    const struct { const char* a; const char* b; int sign; } cases[] = {
        { "alpha", "Beta", -1 },     // case ignored
        { "Beta", "gamma", -1 },
        { "ABC", "abc", 0 },
        { "-delta", "delta", 0 },    // leading non-alphanumerics skipped
        { "  -- x", "x", 0 },
        { "-delta", "echo", -1 },
        { "a-b", "ab", -1 },         // only leading ones: '-' < 'b'
        { "a1", "a10", -1 },         // plain characters, not numbers
        { "9", "10", 1 },
        { "", "a", -1 },
        { "---", "", 0 },
        { "_z", "a", 1 },
    };
    for (const auto& c : cases)
    {
        const int r = mvPresetRowSorter::compareLexicographically (c.a, c.b);
        EXPECT_EQ (c.sign, (r > 0) - (r < 0)) << c.a << " vs " << c.b;
        const int back = mvPresetRowSorter::compareLexicographically (c.b, c.a);
        EXPECT_EQ (-c.sign, (back > 0) - (back < 0)) << c.b << " vs " << c.a;
    }
}

TEST (PresetRowSorter, TiesGoByNumberAndTheDirectionReversesBoth)
{
    juce::XmlElement a ("DATA"), b ("DATA"), c ("DATA");
    a.setAttribute ("No", "005"); a.setAttribute ("Preset_Name", "Twin");
    b.setAttribute ("No", "006"); b.setAttribute ("Preset_Name", "twin");
    c.setAttribute ("No", "001"); c.setAttribute ("Preset_Name", "zulu");

    const mvPresetRowSorter forwards ("Preset_Name", 1), backwards ("Preset_Name", -1);
    EXPECT_LT (forwards.compareElements (&a, &b), 0);
    EXPECT_GT (backwards.compareElements (&a, &b), 0);
    EXPECT_LT (forwards.compareElements (&b, &c), 0);
    EXPECT_GT (backwards.compareElements (&b, &c), 0);
    EXPECT_EQ (0, forwards.compareElements (&a, &a));

    // Attribute names match without regard to case; a missing one is empty.
    EXPECT_LT (mvPresetRowSorter ("PRESET_NAME", 1).compareElements (&b, &c), 0);
    EXPECT_GT (mvPresetRowSorter ("missing", 1).compareElements (&a, &c), 0);   // by "No" alone
}

//============================================================================== browser
TEST (PresetBrowser, PanelTableAndColumns)
{
    MVLookAndFeel lookAndFeel;
    auto p = processorWithBank (bankWithNames (sortName));
    mvGUIPresetLibrary browser (p.get());

    EXPECT_EQ (696, browser.getWidth());
    EXPECT_EQ (141, browser.getHeight());
    EXPECT_EQ (128, browser.getNumRows());

    auto& table = browser.getTable();
    EXPECT_EQ (juce::Rectangle<int> (87, 0, 392, 139), table.getBounds());
    EXPECT_EQ (12, table.getRowHeight());
    EXPECT_EQ (18, table.getHeaderHeight());
    EXPECT_EQ (1, table.getOutlineThickness());
    EXPECT_EQ (table.getModel(), &browser);
    EXPECT_EQ (0x43647276u, table.findColour (juce::ListBox::outlineColourId).getARGB());
    EXPECT_EQ (0x00000000u, table.findColour (juce::ListBox::backgroundColourId).getARGB());
    EXPECT_EQ (0xFFCC0000u, table.getHeader().findColour (juce::PopupMenu::backgroundColourId).getARGB());
    EXPECT_EQ (0x43647276u, table.getVerticalScrollBar().findColour (juce::ScrollBar::thumbColourId).getARGB());
    EXPECT_EQ (0x43647276u, table.getHorizontalScrollBar().findColour (juce::ScrollBar::thumbColourId).getARGB());

    const struct { const char* name; int id; int width; } columns[] = {
        { "No", 1, 45 }, { "Preset_Name", 2, 135 }, { "Category", 3, 95 }, { "SubCategory", 4, 95 },
    };
    auto& header = table.getHeader();
    ASSERT_EQ (4, header.getNumColumns (true));
    for (int i = 0; i < 4; ++i)
    {
        const auto& c = columns[i];
        EXPECT_EQ (c.id, header.getColumnIdOfIndex (i, true));
        EXPECT_EQ (juce::String (c.name), header.getColumnName (c.id));
        EXPECT_EQ (c.width, header.getColumnWidth (c.id));
        EXPECT_EQ (juce::String (c.name), browser.getAttributeNameForColumnId (c.id));
    }
    EXPECT_EQ (juce::String(), browser.getAttributeNameForColumnId (0));
    EXPECT_EQ (juce::String(), browser.getAttributeNameForColumnId (5));
    EXPECT_EQ (juce::String(), browser.getAttributeNameForColumnId (-1));

    // The panel bitmap shows wherever no child covers it (left of the bank keys).
    const auto bitmap = juce::ImageCache::getFromMemory (mvBinaryData::presetLibrary_png, mvBinaryData::presetLibrary_pngSize);
    ASSERT_EQ (696, bitmap.getWidth());
    ASSERT_EQ (141, bitmap.getHeight());
    EXPECT_EQ (0, mvtest::countDifferences (mvtest::render (browser), bitmap, { 0, 0, 18, 141 }));
}

TEST (PresetBrowser, RowsShowTheCatalogueInProgramOrderAfterABankRead)
{
    auto p = processorWithBank (bankWithNames (sortName));
    mvGUIPresetLibrary browser (p.get());

    const struct { int row; int columnId; int width; juce::String text; } cells[] = {
        { 0, 1, 45, "000" }, { 5, 1, 45, "005" }, { 9, 1, 45, "009" }, { 10, 1, 45, "010" },
        { 99, 1, 45, "099" }, { 100, 1, 45, "100" }, { 127, 1, 45, "127" },
        { 3, 2, 135, "-delta" }, { 127, 2, 135, "aardvark" }, { 42, 3, 95, "Cat 42" }, { 42, 4, 95, "Sub 42" },
        { 42, 9, 95, "" },                               // unknown column: empty cell, separator only
        { 7, 2, 20, "TWIN" },                            // too narrow: cut with an ellipsis
    };
    for (const auto& c : cells)
        EXPECT_EQ (0, mvtest::countDifferences (cellImage (browser, c.row, c.columnId, c.width), expectedCell (c.text, c.width)))
            << "row " << c.row << " column " << c.columnId;

    EXPECT_EQ (range (0, 127), catalogueNumbers (*p, *browser.getCatalogue()));
}

TEST (PresetBrowser, ClickingARowLoadsItsProgramWhenTheRowIsPainted)
{
    auto p = processorWithBank (bankWithNames (sortName));
    BrowserOnDesktop ui (p.get());
    ASSERT_TRUE (ui.host.hasPeer());
    ui.paint();
    EXPECT_EQ (0, p->getCurrentProgram());
    mvStateTest::ParameterChangeCounter hostNotifications (*p);

    ui.clickRow (5);
    EXPECT_EQ (5, ui.browser.getTable().getSelectedRow());

    ui.paint();
    EXPECT_EQ (5, p->getCurrentProgram());
    for (int k = 0; k < 128; ++k)
        EXPECT_EQ (p->getProgramSlot (5)->getValue (k), p->getParameter (k)) << k;
    const auto texts = numbered ("Twin", 5);
    EXPECT_EQ (texts, currentMetadata (*p));
    EXPECT_EQ (texts, slotTexts (*p, 5));
    EXPECT_EQ (juce::String ("Desc 5"), ui.browser.getDescriptionEditor().getText());
    EXPECT_EQ (juce::String ("Twin"), ui.browser.getSelectedPresetName());
    EXPECT_EQ (0, hostNotifications.changes);   // a program change, not automation

    // Only the selected row applies: other slots keep their texts.
    EXPECT_EQ (numbered ("echo", 4), slotTexts (*p, 4));
}

TEST (PresetBrowser, SortingByNameThroughTheHeaderForwardsAndBackwards)
{
    auto p = processorWithBank (bankWithNames (sortName));
    BrowserOnDesktop ui (p.get());
    const auto* catalogue = ui.browser.getCatalogue();
    ASSERT_EQ (p->dataList, catalogue);

    ui.clickHeader (2);
    EXPECT_EQ (2, ui.browser.getTable().getHeader().getSortColumnId());
    EXPECT_TRUE (ui.browser.getTable().getHeader().isSortedForwards());
    EXPECT_EQ (forwardsByName(), catalogueNumbers (*p, *catalogue));

    ui.clickHeader (2);
    EXPECT_FALSE (ui.browser.getTable().getHeader().isSortedForwards());
    auto backwards = forwardsByName();
    std::reverse (backwards.begin(), backwards.end());
    EXPECT_EQ (backwards, catalogueNumbers (*p, *catalogue));

    // Sorted in place: the processor's catalogue, which the next browser shows.
    EXPECT_EQ (p->dataList, catalogue);
    mvGUIPresetLibrary next (p.get());
    EXPECT_EQ (backwards, catalogueNumbers (*p, *next.getCatalogue()));

    // A column nobody knows sorts by "No" alone, in either direction.
    ui.browser.sortOrderChanged (7, true);
    EXPECT_EQ (range (0, 127), catalogueNumbers (*p, *catalogue));
    ui.browser.sortOrderChanged (7, false);
    EXPECT_EQ (range (127, 0), catalogueNumbers (*p, *catalogue));
    ui.browser.sortOrderChanged (0, true);   // no column: nothing
    EXPECT_EQ (range (127, 0), catalogueNumbers (*p, *catalogue));
}

TEST (PresetBrowser, StartsOnTheCurrentProgramAndAppliesWhatASortMovesUnderIt)
{
    auto p = processorWithBank (bankWithNames (sortName));
    p->setCurrentProgram (10);
    BrowserOnDesktop ui (p.get());

    auto& table = ui.browser.getTable();
    EXPECT_EQ (10, table.getSelectedRow());
    EXPECT_EQ (1, table.getNumSelectedRows());
    EXPECT_NE (nullptr, table.getComponentForRowNumber (10));   // scrolled into view

    ui.paint();
    EXPECT_EQ (10, p->getCurrentProgram());
    EXPECT_EQ (numbered ("zulu", 10), currentMetadata (*p));

    // Row 10 now holds program 9; the row number stays selected.
    ui.clickHeader (2);
    ASSERT_EQ (forwardsByName(), catalogueNumbers (*p, *ui.browser.getCatalogue()));
    EXPECT_EQ (10, table.getSelectedRow());
    ui.paint();
    EXPECT_EQ (9, p->getCurrentProgram());
    EXPECT_EQ (numbered ("zulu", 9), currentMetadata (*p));
    EXPECT_EQ (numbered ("zulu", 9), slotTexts (*p, 9));
}

TEST (PresetBrowser, ProgramNumberAndMissingTextsOfAnEntry)
{
    // The number is read as the C library reads an integer; what is missing is empty.
    const struct { const char* no; int program; } cases[] = {
        { "005", 5 }, { " 7", 7 }, { "+3", 3 }, { "12abc", 12 }, { "abc", 0 }, { "", 0 }, { nullptr, 0 },
    };
    for (const auto& c : cases)
    {
        auto p = processorWithBank (bankWithNames (sortName));
        {
            const juce::ScopedLock sl (p->getTextLock());
            auto* entry = p->dataList->getChildElement (0);
            if (c.no != nullptr)
                entry->setAttribute ("No", c.no);
            else
                entry->removeAttribute ("No");
            entry->removeAttribute ("Category");
        }
        p->setCurrentProgram (50);
        mvGUIPresetLibrary browser (p.get());
        browser.getTable().selectRow (0);
        mvtest::render (browser);

        EXPECT_EQ (c.program, p->getCurrentProgram()) << (c.no ? c.no : "(missing)");
        EXPECT_EQ ((Metadata { "gamma", "", "Sub 0", "Desc 0" }), slotTexts (*p, c.program));
        EXPECT_EQ ((Metadata { "gamma", "", "Sub 0", "Desc 0" }), currentMetadata (*p));
    }
}

TEST (PresetBrowser, TheEightKeysDoNothing)
{
    auto p = processorWithBank (bankWithNames (sortName));
    p->setCurrentProgram (3);
    BrowserOnDesktop ui (p.get());
    ui.paint();
    const auto before = mvStateTest::ProcessorState::of (*p);
    const auto description = ui.browser.getDescriptionEditor().getText();

    const struct { const char* name; juce::Rectangle<int> bounds; } keys[] = {
        { "loadBankButton",   { 18, 30, 52, 19 } },  { "saveBankButton",     { 18, 57, 52, 19 } },
        { "saveAsBankButton", { 18, 84, 52, 19 } },  { "newBankButton",      { 18, 111, 52, 19 } },
        { "editPresetButton", { 625, 30, 52, 19 } }, { "loadPresetButton",   { 625, 57, 52, 19 } },
        { "savePresetButton", { 625, 84, 52, 19 } }, { "deletePresetButton", { 625, 111, 52, 19 } },
    };
    for (const auto& k : keys)
    {
        auto* key = dynamic_cast<juce::TextButton*> (child (ui.browser, k.name));
        ASSERT_NE (nullptr, key) << k.name;
        EXPECT_EQ (k.bounds, key->getBounds()) << k.name;
        EXPECT_TRUE (key->isVisible());
        EXPECT_EQ (juce::String(), key->getButtonText());
        for (int id : { juce::TextButton::buttonColourId, juce::TextButton::buttonOnColourId, juce::TextButton::textColourOnId })
            EXPECT_EQ (0x00000000u, key->findColour (id).getARGB()) << k.name;

        mvtest::ButtonClickLog log;
        key->addListener (&log);
        ui.mouse.click (*key, { 26, 9 });
        key->removeListener (&log);
        EXPECT_EQ (1, log.clicks) << k.name << " was not reached by the click";
    }
    dispatch();
    ui.paint();

    const auto after = mvStateTest::ProcessorState::of (*p);
    EXPECT_TRUE (after.sameSlotsLiveAndTexts (before));
    EXPECT_TRUE (after.sameCatalogue (before));
    EXPECT_EQ (3, ui.browser.getTable().getSelectedRow());
    EXPECT_EQ (description, ui.browser.getDescriptionEditor().getText());
    EXPECT_TRUE (ui.browser.isVisible());
}

TEST (PresetBrowser, TheDescriptionBoxIsReadOnlyAndFollowsTheAppliedRow)
{
    auto p = processorWithBank (bankWithNames (sortName));
    BrowserOnDesktop ui (p.get());
    auto& box = ui.browser.getDescriptionEditor();

    EXPECT_EQ (juce::String ("descriptionEditor"), box.getName());
    EXPECT_EQ (juce::Rectangle<int> (486, 27, 111, 103), box.getBounds());
    EXPECT_TRUE (box.isReadOnly());
    EXPECT_TRUE (box.isMultiLine());
    EXPECT_FALSE (box.isPopupMenuEnabled());
    EXPECT_EQ (juce::String(), box.getText());   // nothing painted yet
    EXPECT_EQ (0xFF1A3038u, box.findColour (juce::TextEditor::textColourId).getARGB());
    EXPECT_EQ (0x43647276u, box.findColour (juce::TextEditor::outlineColourId).getARGB());

    ui.clickRow (2);
    ui.paint();
    EXPECT_EQ (juce::String ("Desc 2"), box.getText());

    // Typing into it: a click for focus, then keys through the window.
    ui.mouse.click (box, { 50, 50 });
    for (auto key : { juce::KeyPress ('x', {}, 'x'), juce::KeyPress (juce::KeyPress::backspaceKey),
                      juce::KeyPress (juce::KeyPress::returnKey) })
    {
        ui.host.peer().handleKeyPress (key);
        box.keyPressed (key);   // and straight to its handler, in case focus did not arrive
    }
    EXPECT_EQ (juce::String ("Desc 2"), box.getText());
}

TEST (PresetBrowser, WithoutAProcessorShows128EmptyRows)
{
    mvGUIPresetLibrary browser (nullptr);
    EXPECT_EQ (128, browser.getNumRows());
    ASSERT_NE (nullptr, browser.getCatalogue());
    EXPECT_EQ (juce::String ("DATALIST"), browser.getCatalogue()->getTagName());
    EXPECT_EQ (0, browser.getCatalogue()->getNumChildElements());
    EXPECT_EQ (-1, browser.getTable().getSelectedRow());

    for (int row : { 0, 64, 127 })
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ (0, mvtest::countDifferences (cellImage (browser, row, column, 95), expectedCell ("", 95)));

    // A selected row without an entry is filled and applies nothing.
    browser.getTable().selectRow (4);
    juce::Image row (juce::Image::ARGB, 392, 12, true);
    {
        juce::Graphics g (row);
        browser.paintRowBackground (g, 4, 392, 12, true);
    }
    EXPECT_EQ (juce::Colour (0x43647276).getPixelARGB().getNativeARGB(), mvtest::rawPixel (row, 100, 6));
    EXPECT_EQ (juce::String(), browser.getDescriptionEditor().getText());
    mvtest::render (browser);
    browser.sortOrderChanged (2, true);   // nothing to sort
}

TEST (PresetBrowser, EntriesBeyondAnEmptyCatalogueApplyNothing)
{
    auto p = processorWithBank (bankWithNames (sortName));
    mvStateTest::readBank (*p, juce::MemoryBlock());   // an unreadable chunk: empty catalogue
    p->setCurrentProgram (3);
    p->setPresetInfo ("kept", "c", "s", "d");
    BrowserOnDesktop ui (p.get());

    ui.paint();
    ui.clickRow (7);
    ui.paint();
    EXPECT_EQ (7, ui.browser.getTable().getSelectedRow());
    EXPECT_EQ (3, p->getCurrentProgram());
    EXPECT_EQ ((Metadata { "kept", "c", "s", "d" }), currentMetadata (*p));
    EXPECT_EQ (juce::String(), ui.browser.getDescriptionEditor().getText());
}

TEST (PresetBrowser, ABankReadLeavesAnOpenBrowserOnItsOldCatalogue)
{
    auto p = processorWithBank (bankWithNames (sortName));
    BrowserOnDesktop ui (p.get());
    const auto* old = ui.browser.getCatalogue();

    mvStateTest::readBank (*p, bankWithNames ([] (int n) { return "new " + juce::String (n); }));
    ASSERT_NE (old, p->dataList);
    EXPECT_EQ (old, ui.browser.getCatalogue());

    // Shown, sorted and applied from the old catalogue, which the processor keeps.
    EXPECT_EQ (0, mvtest::countDifferences (cellImage (ui.browser, 3, 2, 135), expectedCell ("-delta", 135)));
    ui.clickHeader (2);
    EXPECT_EQ (forwardsByName(), catalogueNumbers (*p, *old));
    EXPECT_EQ (range (0, 127), catalogueNumbers (*p, *p->dataList));   // the new one untouched

    ui.clickRow (1);
    ui.paint();
    EXPECT_EQ (1, p->getCurrentProgram());
    EXPECT_EQ (numbered ("alpha", 1), currentMetadata (*p));

    // A browser built now takes the new one.
    mvGUIPresetLibrary next (p.get());
    EXPECT_EQ (p->dataList, next.getCatalogue());
}

TEST (PresetBrowserThreads, HostThreadRewritingTheCatalogueDoesNotRaceTheBrowser)
{
    auto p = processorWithBank (bankWithNames (sortName));
    mvGUIPresetLibrary browser (p.get());
    juce::MemoryBlock preset;
    p->getCurrentProgramStateInformation (preset);

    // The single-preset reader rewrites an entry of this very catalogue.
    std::atomic<bool> stop { false };
    std::thread host ([&]
    {
        while (! stop.load())
            mvStateTest::readPreset (*p, preset);
    });
    for (int i = 0; i < 40; ++i)
    {
        browser.sortOrderChanged (2 + i % 3, i % 2 == 0);
        mvtest::render (browser);
    }
    stop = true;
    host.join();

    std::vector<int> numbers = catalogueNumbers (*p, *browser.getCatalogue());
    std::sort (numbers.begin(), numbers.end());
    EXPECT_EQ (range (0, 127), numbers);
}

//============================================================================== save panel
namespace
{
    struct SaveOnDesktop
    {
        SaveOnDesktop() : host (panel), mouse (host) {}

        void type (const juce::String& n, const juce::String& c, const juce::String& s, const juce::String& d)
        {
            panel.getNameEditor().setText (n);
            panel.getCategoryEditor().setText (c);
            panel.getSubEditor().setText (s);
            panel.getDescriptionEditor().setText (d);
        }

        void clickSave()   { mouse.click (panel.getSaveButton(), { 26, 9 }); }
        void clickCancel() { mouse.click (panel.getCancelButton(), { 26, 9 }); }

        MVLookAndFeel lookAndFeel;
        mvGUIPresetSave panel;
        mvtest::DesktopHost host;
        mvtest::Mouse mouse;
    };
}

TEST (PresetSave, CaptionsBoxesAndButtons)
{
    MVLookAndFeel lookAndFeel;
    mvGUIPresetSave panel;
    EXPECT_EQ (262, panel.getWidth());
    EXPECT_EQ (241, panel.getHeight());

    const char* const order[] = { "nameLabel", "nameEditor", "categoryEditor", "subEditor", "saveButton", "cancelButton",
                                  "categoryLabel", "subLabel", "descriptionEditor", "descriptionLabel" };
    ASSERT_EQ (10, panel.getNumChildComponents());
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ (juce::String (order[i]), panel.getChildComponent (i)->getName());
        EXPECT_TRUE (panel.getChildComponent (i)->isVisible());
    }

    const struct { const char* name; const char* text; float height; juce::Rectangle<int> bounds; } captions[] = {
        { "nameLabel", "Name\n", 15.0f, { 0, 16, 56, 16 } },
        { "categoryLabel", "Category\n", 14.0f, { 0, 52, 64, 16 } },
        { "subLabel", "SubCategory\n", 14.0f, { 0, 88, 84, 16 } },
        { "descriptionLabel", "Description\n", 14.0f, { 0, 140, 84, 16 } },
    };
    for (const auto& c : captions)
    {
        auto* label = dynamic_cast<juce::Label*> (child (panel, c.name));
        ASSERT_NE (nullptr, label) << c.name;
        EXPECT_EQ (juce::String (c.text), label->getText());
        EXPECT_EQ (c.height, label->getFont().getHeight());
        EXPECT_FALSE (label->isEditable());
        EXPECT_EQ (c.bounds, label->getBounds()) << c.name;
    }

    const struct { const char* name; bool multiLine; juce::Rectangle<int> bounds; } boxes[] = {
        { "nameEditor", false, { 44, 12, 208, 24 } },
        { "categoryEditor", false, { 81, 48, 171, 24 } },
        { "subEditor", false, { 81, 84, 171, 24 } },
        { "descriptionEditor", true, { 81, 116, 171, 72 } },
    };
    for (const auto& b : boxes)
    {
        auto* box = dynamic_cast<juce::TextEditor*> (child (panel, b.name));
        ASSERT_NE (nullptr, box) << b.name;
        EXPECT_EQ (b.multiLine, box->isMultiLine()) << b.name;
        EXPECT_FALSE (box->isReadOnly());
        EXPECT_TRUE (box->isPopupMenuEnabled());
        EXPECT_EQ (juce::String(), box->getText());
        EXPECT_EQ (b.bounds, box->getBounds()) << b.name;
    }
    EXPECT_EQ (juce::Rectangle<int> (204, 216, 52, 19), panel.getSaveButton().getBounds());
    EXPECT_EQ (juce::Rectangle<int> (6, 216, 52, 19), panel.getCancelButton().getBounds());
    EXPECT_EQ (0x00000000u, panel.getSaveButton().findColour (juce::TextButton::buttonColourId).getARGB());

    // The bitmap, unscaled, under the children; nothing covers the top right corner.
    const auto bitmap = juce::ImageCache::getFromMemory (mvBinaryData::presetSave_png, mvBinaryData::presetSave_pngSize);
    ASSERT_EQ (262, bitmap.getWidth());
    ASSERT_EQ (241, bitmap.getHeight());
    EXPECT_EQ (0, mvtest::countDifferences (mvtest::render (panel), bitmap, { 0, 190, 262, 26 }));
}

TEST (PresetSave, SaveKeepsTheTextsAndHidesCancelKeepsTheEarlierSave)
{
    SaveOnDesktop ui;
    EXPECT_FALSE (ui.panel.saved);

    ui.type ("My Name", "Pads", "Wide", "Two\nlines");
    ui.clickSave();
    EXPECT_TRUE (ui.panel.saved);
    EXPECT_EQ (juce::String ("My Name"), ui.panel.name);
    EXPECT_EQ (juce::String ("Pads"), ui.panel.category);
    EXPECT_EQ (juce::String ("Wide"), ui.panel.subCategory);
    EXPECT_EQ (juce::String ("Two\nlines"), ui.panel.description);
    EXPECT_FALSE (ui.panel.isVisible());

    ui.panel.setVisible (true);
    ui.type ("other", "other", "other", "other");
    ui.clickCancel();
    EXPECT_FALSE (ui.panel.isVisible());
    EXPECT_TRUE (ui.panel.saved);
    EXPECT_EQ (juce::String ("My Name"), ui.panel.name);
    EXPECT_EQ (juce::String ("Two\nlines"), ui.panel.description);

    // All boxes empty.
    ui.panel.setVisible (true);
    ui.type ("", "", "", "");
    ui.clickSave();
    EXPECT_TRUE (ui.panel.saved);
    for (auto* s : { &ui.panel.name, &ui.panel.category, &ui.panel.subCategory, &ui.panel.description })
        EXPECT_EQ (juce::String(), *s);
    EXPECT_FALSE (ui.panel.isVisible());
}

TEST (PresetSave, ModalResultsAreOneForSaveAndZeroForCancel)
{
    for (bool save : { true, false })
    {
        SaveOnDesktop ui;
        int result = -1;
        ui.panel.enterModalState (false, juce::ModalCallbackFunction::create ([&result] (int r) { result = r; }));
        ASSERT_TRUE (ui.panel.isCurrentlyModal());
        ui.type ("n", "c", "s", "d");

        if (save)
            ui.clickSave();
        else
            ui.clickCancel();
        dispatch();

        EXPECT_EQ (save ? 1 : 0, result);
        EXPECT_FALSE (ui.panel.isCurrentlyModal());
        EXPECT_FALSE (ui.panel.isVisible());
        EXPECT_EQ (save, ui.panel.saved);
        EXPECT_EQ (juce::String (save ? "n" : ""), ui.panel.name);
    }
}
