// The factory bank: the committed file is what its preset table gives, the
// processor starts from it, and program 0 is heard.

#include <cmath>
#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "MVPluginAudioProcessor.h"
#include "../../tools/mvbank/mvFactoryBank.h"
#include "stateTestSupport.h"

using namespace mvStateTest;

namespace
{
    const juce::File sourceDir (MV_SOURCE_DIR);
    const juce::File tableFile = sourceDir.getChildFile ("data/factory-presets.json");
    const juce::File bankFile = sourceDir.getChildFile ("data/mv0.mvd");

    // The plug-in's data folder pointed at a copy of the committed bank while in scope.
    struct InstalledFactoryBank
    {
        InstalledFactoryBank()
        {
            makeProcessor(); // settles the suite's own default first
            previous = std::getenv ("XDG_DATA_HOME");
            root.getChildFile ("Mervane/MV-Wumbler/Data").createDirectory();
            bankFile.copyFileTo (root.getChildFile ("Mervane/MV-Wumbler/Data/mv0.mvd"));
            setenv ("XDG_DATA_HOME", root.getFullPathName().toRawUTF8(), 1);
        }

        ~InstalledFactoryBank()
        {
            setenv ("XDG_DATA_HOME", previous.toRawUTF8(), 1);
            root.deleteRecursively();
        }

        juce::String previous;
        // A name of its own: tests run in parallel processes, and a name that is
        // merely free now can be taken by another before it is created.
        juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                              .getChildFile ("mv-factory-" + juce::Uuid().toString());
    };

    float rms (const juce::AudioBuffer<float>& b, int channel)
    {
        return b.getRMSLevel (channel, 0, b.getNumSamples());
    }

    // Two seconds of a 220 Hz tone through the processor, in 512-sample blocks;
    // the last block's output.
    juce::AudioBuffer<float> lastBlockOfTone (MVPluginAudioProcessor& p)
    {
        p.prepareToPlay (44100.0, 512);
        juce::AudioBuffer<float> block (2, 512);
        juce::MidiBuffer midi;
        for (int b = 0, t = 0; b < 172; ++b)
        {
            for (int i = 0; i < 512; ++i, ++t)
                for (int ch = 0; ch < 2; ++ch)
                    block.setSample (ch, i, 0.25f * std::sin (2.0f * juce::MathConstants<float>::pi * 220.0f * (float) t / 44100.0f));
            p.processBlock (block, midi);
        }
        return block;
    }
}

TEST (FactoryBank, CommittedFileIsWhatItsTableGives)
{
    juce::MemoryBlock built, committed;
    ASSERT_EQ (juce::String(), mvFactoryBank::buildBank (tableFile.loadFileAsString(), built));
    ASSERT_TRUE (bankFile.loadFileAsData (committed));
    EXPECT_TRUE (built == committed) << "data/mv0.mvd is stale: build the factory-bank target and commit the result";
}

TEST (FactoryBank, ProcessorStartsFromProgramZero)
{
    InstalledFactoryBank installed;
    MVPluginAudioProcessor p;

    std::array<mvFactoryBank::Preset, 128> table;
    ASSERT_EQ (juce::String(), mvFactoryBank::readTable (tableFile.loadFileAsString(), table));

    for (int k = 0; k < 128; ++k)
        EXPECT_EQ (table[0].values[(size_t) k], p.getParameter (k)) << k;
    EXPECT_EQ (1.0f, p.getParameter (OnButton));
    EXPECT_EQ (1.0f, p.getParameter (Ch1OnOff));
    EXPECT_EQ (0, p.getCurrentProgram());
    EXPECT_EQ (juce::String ("Init"), p.getPresetName());

    std::set<juce::String> names;
    for (int n = 0; n < 128; ++n)
    {
        const auto& slot = *p.getProgramSlot (n);
        EXPECT_EQ (juce::String ("disabled"), p.getProgramName (n));
        for (int k = 0; k < 128; ++k)
            ASSERT_EQ (table[(size_t) n].values[(size_t) k], slot.getValue (k)) << "program " << n << " value " << k;
        EXPECT_EQ (table[(size_t) n].presetName, slot.PresetName);
        EXPECT_EQ (table[(size_t) n].description, slot.Description);
        if (table[(size_t) n].listed)
        {
            EXPECT_TRUE (slot.PresetName.isNotEmpty() && slot.Category.isNotEmpty() && slot.Description.isNotEmpty()) << n;
            EXPECT_TRUE (names.insert (slot.PresetName).second) << "two programs are called " << slot.PresetName;
        }
    }
    EXPECT_GE (names.size(), 6u) << "a small set of named programs";

    const juce::ScopedLock sl (p.getTextLock());
    ASSERT_EQ (128, p.dataList->getNumChildElements());
    EXPECT_EQ (juce::String ("Wide Doubler"), p.dataList->getChildElement (1)->getStringAttribute ("Preset_Name"));
}

TEST (FactoryBank, UnlistedProgramsAreCopiesOfProgramZero)
{
    std::array<mvFactoryBank::Preset, 128> table;
    ASSERT_EQ (juce::String(), mvFactoryBank::readTable (tableFile.loadFileAsString(), table));
    for (int n = 0; n < 128; ++n)
    {
        if (table[(size_t) n].listed)
            continue;
        EXPECT_EQ (table[0].values, table[(size_t) n].values) << n;
        EXPECT_EQ (table[0].presetName, table[(size_t) n].presetName) << n;
        EXPECT_EQ (table[0].description, table[(size_t) n].description) << n;
    }
}

TEST (FactoryBank, ProgramZerosVoiceIsHeard)
{
    InstalledFactoryBank installed;
    MVPluginAudioProcessor withVoice, dryOnly;
    dryOnly.setParameter (Ch1OnOff, 0.0f);

    const auto a = lastBlockOfTone (withVoice);
    const auto b = lastBlockOfTone (dryOnly);

    juce::AudioBuffer<float> difference (a);
    for (int ch = 0; ch < 2; ++ch)
    {
        difference.addFrom (ch, 0, b, ch, 0, 512, -1.0f);
        EXPECT_GT (rms (b, ch), 0.01f) << "the dry path is heard";
        EXPECT_GT (rms (difference, ch), 0.01f) << "and so is the voice";
    }
}

TEST (FactoryBank, TableErrorsAreReported)
{
    struct Case { const char* json; const char* error; };
    const char* entry0 = R"({"program":0,"presetName":"a","category":"","subCategory":"","description":"")";
    const Case cases[] = {
        { "{}", "the table has no \"programs\" list" },
        { R"({"programs":[{"program":1,"presetName":"a","category":"","subCategory":"","description":""}]})", "the table needs program 0" },
        { R"({"programs":[{"program":128}]})", "program numbers run from 0 to 127, not 128" },
        { R"({"programs":[{"program":0,"presetName":"a"}]})", "program 0: every program needs a text \"category\"" },
    };
    for (const auto& c : cases)
    {
        std::array<mvFactoryBank::Preset, 128> table;
        EXPECT_EQ (juce::String (c.error), mvFactoryBank::readTable (c.json, table)) << c.json;
    }

    std::array<mvFactoryBank::Preset, 128> table;
    EXPECT_EQ (juce::String ("program 0: no parameter has the key \"Ch5Gain\""),
               mvFactoryBank::readTable (juce::String ("{\"programs\":[") + entry0 + ",\"values\":{\"Ch5Gain\":1}}]}", table));
    EXPECT_EQ (juce::String ("program 0 is listed twice"),
               mvFactoryBank::readTable (juce::String ("{\"programs\":[") + entry0 + "}," + entry0 + "}]}", table));
    EXPECT_EQ (juce::String(), mvFactoryBank::readTable (juce::String ("{\"programs\":[") + entry0 + ",\"values\":{\"Depth\":0.25}}]}", table));
    EXPECT_EQ (0.25f, table[77].values[Depth]);
    EXPECT_EQ (0.5f, table[77].values[Ch2Depth]);
}
