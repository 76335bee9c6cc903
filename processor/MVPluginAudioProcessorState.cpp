// The processor's state chunks: the bank of 128 programs and the single preset.
//
// Host threads call these while the message thread reads the program texts and
// the catalogue, so every text and the catalogue are touched only under the
// text lock. Parsing and formatting happen outside it; the lock is held only
// to copy a snapshot out or to put a finished result in.
#include "MVPluginAudioProcessor.h"

#include "mvCatalogue.h"
#include "mvStateChunk.h"
#include "mvStateFormat.h"

void MVPluginAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    std::vector<mvProgram> bank ((size_t) getNumPrograms());
    {
        const juce::ScopedLock sl (textLock);
        for (size_t n = 0; n < bank.size(); ++n)
            bank[n] = *programs[n];
    }

    mvWriteBankChunk (bank, destData);
}

mvProgram MVPluginAudioProcessor::liveValuesAndMetadata() const
{
    mvProgram p;
    for (int k = 0; k < mvNumParameters; ++k)
        p.setValue (k, liveValue (k));
    const juce::ScopedLock sl (textLock);
    p.PresetName = currentPresetName;
    p.Category = currentPresetCategory;
    p.SubCategory = currentPresetSubCategory;
    p.Description = currentPresetDescription;
    return p;
}

void MVPluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Whatever the bank lacks takes the live value and the current metadata.
    const mvProgram defaults = liveValuesAndMetadata();

    std::vector<mvProgram> bank;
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
                *programs[n] = bank[n];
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
    mvProgram current;
    {
        const juce::ScopedLock sl (textLock);
        current = *programs[(size_t) getCurrentProgram()];
    }

    mvWritePresetChunk (current, destData);
}

void MVPluginAudioProcessor::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    auto xml = mvReadStateChunk (data, sizeInBytes);
    if (xml == nullptr)
        return;

    const mvProgram defaults = liveValuesAndMetadata();

    mvProgram preset;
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
        slot.setValue (k, preset.getValue (k));
        liveValues[(size_t) k].store (preset.getValue (k), std::memory_order_relaxed);
    }

    slot.ProgramName = preset.ProgramName;
    slot.PresetName = currentPresetName = preset.PresetName;
    slot.Category = currentPresetCategory = preset.Category;
    slot.SubCategory = currentPresetSubCategory = preset.SubCategory;
    slot.Description = currentPresetDescription = preset.Description;

    // The browser may have sorted the catalogue: the entry is found by its number.
    if (dataList != nullptr)
        if (auto* entry = mvFindCatalogueEntry (*dataList, program))
            mvSetCatalogueTexts (*entry, slot);
}
