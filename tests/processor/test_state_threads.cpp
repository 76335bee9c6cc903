// Host threads reading and writing state, changing programs and parameters,
// against a message thread that reads the program texts and the catalogue.
// Run under ThreadSanitizer (the thread-sanitized build) it must report nothing.

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "MVPluginAudioProcessor.h"
#include "stateTestSupport.h"

using namespace mvStateTest;

TEST (StateThreads, HostCallsRaceNoTextAndNoCatalogueReader)
{
    auto p = makeProcessor();
    const auto bank = distinctiveBank();
    const auto unreadable = chunkOf ("<MV-WUMBLER_BANK");
    juce::MemoryBlock preset;
    {
        auto source = makeProcessor();
        source->setPresetInfo ("Threaded", "Cat", "Sub", "A description long enough to be allocated");
        source->getCurrentProgramStateInformation (preset);
    }
    readBank (*p, bank);

    std::atomic<int> running { 4 };
    std::atomic<int> partialCatalogues { 0 };
    std::atomic<int> badChunks { 0 };

    auto done = [&running] { running.fetch_sub (1); };

    std::vector<std::thread> host;
    host.emplace_back ([&]
    {
        for (int i = 0; i < 8; ++i)
        {
            readBank (*p, bank);
            readBank (*p, unreadable);
        }
        done();
    });
    host.emplace_back ([&]
    {
        for (int i = 0; i < 8; ++i)
        {
            juce::MemoryBlock out;
            p->getStateInformation (out);
            if (out.getSize() < 9 || std::memcmp (out.getData(), "VC2!", 4) != 0)
                badChunks.fetch_add (1);
        }
        done();
    });
    host.emplace_back ([&]
    {
        for (int i = 0; i < 4000; ++i)
        {
            p->setCurrentProgram (i % 128);
            p->setParameter (i % 128, (float) (i % 100) / 100.0f);
            if (i % 7 == 0)
                p->changeProgramName ((i * 5) % 128, "host " + juce::String (i));
            if (i % 50 == 0)
                p->setPresetInfo ("Browser " + juce::String (i), "c", "s", "d");
        }
        done();
    });
    host.emplace_back ([&]
    {
        for (int i = 0; i < 200; ++i)
        {
            readPreset (*p, preset);
            juce::MemoryBlock out;
            p->getCurrentProgramStateInformation (out);
            if (out.getSize() < 9)
                badChunks.fetch_add (1);
        }
        done();
    });

    // The message thread: the editor's getters and the browser's catalogue.
    std::set<juce::XmlElement*> seenCatalogues;
    juce::String last;
    while (running.load() > 0)
    {
        last = p->getPresetName() + p->getPresetCategory() + p->getPresetSubCategory() + p->getPresetDescription();
        for (int n = 0; n < 128; n += 9)
            last += p->getProgramName (n);
        last += p->getCurrentPresetName() + p->getCurrentPresetDescription();

        const juce::ScopedLock sl (p->getTextLock());
        seenCatalogues.insert (p->dataList);
        for (auto* catalogue : seenCatalogues)
        {
            const int entries = catalogue->getNumChildElements();
            if (entries != 0 && entries != 128)
                partialCatalogues.fetch_add (1);
            for (auto* e : catalogue->getChildIterator())
                last += e->getStringAttribute ("Preset_Name");
        }
    }

    for (auto& t : host)
        t.join();

    EXPECT_EQ (0, partialCatalogues.load()) << "a catalogue is put in whole";
    EXPECT_EQ (0, badChunks.load());
    EXPECT_GT (seenCatalogues.size(), 1u);
    EXPECT_TRUE (last.isNotEmpty());
}
