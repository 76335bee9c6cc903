// The processor's state chunks: the bank of 128 programs and the single preset.
//
// Host threads call these while the message thread reads the program texts and
// the catalogue, so every text and the catalogue are touched only under the
// text lock. Parsing and formatting happen outside it; the lock is held only
// to copy a snapshot out or to put a finished result in.
#include "MVPluginAudioProcessor.h"

#include "mvStateFormat.h"

namespace
{
    mvProgramState snapshotOf (const mvProgram& slot)
    {
        mvProgramState s;
        for (int k = 0; k < mvNumParameters; ++k)
            s.values[(size_t) k] = slot.getValue (k);
        s.programName = slot.ProgramName;
        s.libPath = slot.LibPath;
        s.presetName = slot.PresetName;
        s.category = slot.Category;
        s.subCategory = slot.SubCategory;
        s.description = slot.Description;
        return s;
    }

    void putInto (mvProgram& slot, const mvProgramState& s)
    {
        for (int k = 0; k < mvNumParameters; ++k)
            slot.setValue (k, s.values[(size_t) k]);
        slot.ProgramName = s.programName;
        slot.LibPath = s.libPath;
        slot.PresetName = s.presetName;
        slot.Category = s.category;
        slot.SubCategory = s.subCategory;
        slot.Description = s.description;
    }
}

void MVPluginAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    std::vector<mvProgramState> bank ((size_t) getNumPrograms());
    {
        const juce::ScopedLock sl (textLock);
        for (size_t n = 0; n < bank.size(); ++n)
            bank[n] = snapshotOf (*programs[n]);
    }

    mvWriteBankChunk (bank, destData);
}

void MVPluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Whatever the bank lacks takes the live value and the current metadata.
    mvProgramState defaults;
    for (int k = 0; k < mvNumParameters; ++k)
        defaults.values[(size_t) k] = liveValue (k);
    {
        const juce::ScopedLock sl (textLock);
        defaults.presetName = currentPresetName;
        defaults.category = currentPresetCategory;
        defaults.subCategory = currentPresetSubCategory;
        defaults.description = currentPresetDescription;
    }

    std::vector<mvProgramState> bank;
    bool isBank = false;
    if (auto xml = mvReadStateChunk (data, sizeInBytes))
        isBank = mvReadBankElement (*xml, getNumPrograms(), defaults, bank);

    // Every read makes a new catalogue, empty unless a bank was read; the old
    // one stays alive for any browser still showing it.
    auto catalogue = isBank ? mvMakeCatalogue (bank) : std::make_unique<juce::XmlElement> (mvCatalogueTag);
    {
        const juce::ScopedLock sl (textLock);
        if (isBank)
            for (size_t n = 0; n < bank.size(); ++n)
                putInto (*programs[n], bank[n]);
        replaceCatalogue (std::move (catalogue));
    }

    // Hosts restore a session by handing the bank back alone, without selecting a
    // program: the saved sound must be heard, so the current program is loaded
    // again, as a program change does.
    if (isBank)
        setCurrentProgram (getCurrentProgram());
}

void MVPluginAudioProcessor::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    mvProgramState current;
    {
        const juce::ScopedLock sl (textLock);
        current = snapshotOf (*programs[(size_t) getCurrentProgram()]);
    }

    mvWritePresetChunk (current, destData);
}

void MVPluginAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    auto xml = mvReadStateChunk (data, sizeInBytes);
    if (xml == nullptr)
        return;

    mvProgramState defaults;
    for (int k = 0; k < mvNumParameters; ++k)
        defaults.values[(size_t) k] = liveValue (k);
    {
        const juce::ScopedLock sl (textLock);
        defaults.presetName = currentPresetName;
        defaults.category = currentPresetCategory;
        defaults.subCategory = currentPresetSubCategory;
        defaults.description = currentPresetDescription;
    }

    mvProgramState preset;
    if (! mvReadPresetElement (*xml, defaults, preset))
        return;
    xml.reset();

    const juce::ScopedLock sl (textLock);
    const int program = getCurrentProgram();
    auto& slot = *programs[(size_t) program];

    // Straight into the slot and the live values: no test for change and no
    // notification of the host.
    for (int k = 0; k < mvNumParameters; ++k)
    {
        slot.setValue (k, preset.values[(size_t) k]);
        liveValues[(size_t) k].store (preset.values[(size_t) k], std::memory_order_relaxed);
    }

    slot.ProgramName = preset.programName;
    slot.PresetName = currentPresetName = preset.presetName;
    slot.Category = currentPresetCategory = preset.category;
    slot.SubCategory = currentPresetSubCategory = preset.subCategory;
    slot.Description = currentPresetDescription = preset.description;

    // The browser may have sorted the catalogue: the entry is found by its number.
    if (dataList != nullptr)
    {
        for (auto* entry : dataList->getChildWithTagNameIterator (mvCatalogueEntryTag))
        {
            if (entry->getStringAttribute ("No").getIntValue() == program)
            {
                entry->setAttribute ("Preset_Name", currentPresetName);
                entry->setAttribute ("Category", currentPresetCategory);
                entry->setAttribute ("SubCategory", currentPresetSubCategory);
                entry->setAttribute ("Description", currentPresetDescription);
                break;
            }
        }
    }
}
