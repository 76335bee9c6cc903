// Chunks kept from fuzzing and from the parser's known weak spots: both readers
// take each one without crashing, and a read that finds no bank or no preset
// changes nothing.

#include <gtest/gtest.h>

#include "MVPluginAudioProcessor.h"
#include "mvStateChunk.h"
#include "mvStateFormat.h"
#include "stateTestSupport.h"

using namespace mvStateTest;

TEST (StateFixtures, EveryKeptChunkIsReadSafely)
{
    const auto files = juce::File (MV_FIXTURES_DIR).getChildFile ("state-fuzz").findChildFiles (juce::File::findFiles, false, "*.bin");
    ASSERT_FALSE (files.isEmpty());
    const auto bank = distinctiveBank();

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFileName().toStdString());
        juce::MemoryBlock chunk;
        ASSERT_TRUE (file.loadFileAsData (chunk));
        auto xml = mvReadStateChunk (chunk.getData(), (int) chunk.getSize());
        const bool isBank = xml != nullptr && mvEqualsIgnoringAsciiCase (xml->getTagName(), mvBankTag);
        const bool isPreset = xml != nullptr && mvEqualsIgnoringAsciiCase (xml->getTagName(), mvPresetTag);

        auto p = makeProcessor();
        readBank (*p, bank);
        p->setCurrentProgram (3);

        const auto before = ProcessorState::of (*p);
        readBank (*p, chunk);
        if (! isBank)
            EXPECT_TRUE (before.sameSlotsLiveAndTexts (ProcessorState::of (*p)));

        const auto beforePreset = ProcessorState::of (*p);
        readPreset (*p, chunk);
        if (! isPreset)
        {
            const auto after = ProcessorState::of (*p);
            EXPECT_TRUE (beforePreset.sameSlotsLiveAndTexts (after));
            EXPECT_TRUE (beforePreset.sameCatalogue (after));
        }
    }
}
