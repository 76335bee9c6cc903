#pragma once
// Helpers of the state-chunk tests: chunks built by hand, processors with
// recognisable contents, and a snapshot of everything a read may change.

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MVPluginAudioProcessor.h"
#include "mvNoFactoryBank.h"

namespace mvStateTest
{
    // Construction reads the factory bank; an empty data folder gives the defaults.
    inline std::unique_ptr<MVPluginAudioProcessor> makeProcessor()
    {
        mvtest::useEmptyDataHome();
        return std::make_unique<MVPluginAudioProcessor>();
    }

    inline std::uint32_t readLittleEndian32 (const unsigned char* p)
    {
        return (std::uint32_t) p[0] | ((std::uint32_t) p[1] << 8) | ((std::uint32_t) p[2] << 16) | ((std::uint32_t) p[3] << 24);
    }

    inline std::uint32_t floatBits (float f)
    {
        std::uint32_t u;
        std::memcpy (&u, &f, sizeof u);
        return u;
    }

    // The XML text of a chunk, as many bytes as its length field says.
    inline std::string chunkText (const juce::MemoryBlock& chunk)
    {
        const auto* bytes = static_cast<const unsigned char*> (chunk.getData());
        return std::string ((const char*) bytes + 8, readLittleEndian32 (bytes + 4));
    }

    // Magic, a length that counts the text alone, and the closing zero byte.
    inline ::testing::AssertionResult isFramedChunk (const juce::MemoryBlock& chunk)
    {
        const auto* bytes = static_cast<const unsigned char*> (chunk.getData());
        if (chunk.getSize() <= 9u)
            return ::testing::AssertionFailure() << "only " << chunk.getSize() << " bytes";
        if (std::memcmp (bytes, "VC2!", 4) != 0)
            return ::testing::AssertionFailure() << "no VC2! magic";
        if (readLittleEndian32 (bytes + 4) != (std::uint32_t) chunk.getSize() - 9)
            return ::testing::AssertionFailure() << "length field " << readLittleEndian32 (bytes + 4) << " for " << chunk.getSize() << " bytes";
        if (bytes[chunk.getSize() - 1] != 0)
            return ::testing::AssertionFailure() << "no closing zero byte";
        return ::testing::AssertionSuccess();
    }

    inline std::vector<char> rawChunk (const std::string& text, std::uint32_t lengthField, bool terminator, const char* magic = "VC2!")
    {
        std::vector<char> bytes (magic, magic + 4);
        for (int i = 0; i < 4; ++i)
            bytes.push_back ((char) ((lengthField >> (8 * i)) & 0xff));
        bytes.insert (bytes.end(), text.begin(), text.end());
        if (terminator)
            bytes.push_back (0);
        return bytes;
    }

    inline juce::MemoryBlock chunkOf (const std::string& text)
    {
        const auto bytes = rawChunk (text, (std::uint32_t) text.size(), true);
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }

    inline void readBank (MVPluginAudioProcessor& p, const juce::MemoryBlock& chunk)
    {
        p.setStateInformation (chunk.getData(), (int) chunk.getSize());
    }

    inline void readPreset (MVPluginAudioProcessor& p, const juce::MemoryBlock& chunk)
    {
        p.setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());
    }

    inline juce::MemoryBlock bankChunkOf (MVPluginAudioProcessor& p)
    {
        juce::MemoryBlock chunk;
        p.getStateInformation (chunk);
        return chunk;
    }

    // ProgramName, LibPath, PresetName, Category, SubCategory, Description.
    using Texts = std::array<juce::String, 6>;

    inline void setTexts (mvProgram& slot, const Texts& t)
    {
        slot.ProgramName = t[0];
        slot.LibPath = t[1];
        slot.PresetName = t[2];
        slot.Category = t[3];
        slot.SubCategory = t[4];
        slot.Description = t[5];
    }

    // Quotes, ampersands, angle brackets, non-ASCII and control characters.
    inline Texts trickyTexts()
    {
        return { juce::String ("prog \"1\""),
                 juce::String ("C:\\lib\\<dir>\\a&b.mvp"),
                 juce::String::fromUTF8 ("Caf\xc3\xa9 \xe6\xbc\xa2 \xf0\x9f\x98\x80 & \"quoted\" <tag>"),
                 juce::String ("tab\there, cr\rlf\nend"),
                 juce::String ("ctrl\x01\x1f\x7f ` ^ ' \\ @ ~"),
                 juce::String ("a > b && c < d; x=\"1\"") };
    }

    // A bank whose every value and text tells its program and parameter apart.
    inline juce::MemoryBlock distinctiveBank()
    {
        auto p = makeProcessor();
        for (int n = 0; n < 128; ++n)
        {
            auto& slot = *p->getProgramSlot (n);
            for (int k = 0; k < 128; ++k)
                slot.setValue (k, (float) (n * 128 + k) / 16384.0f);
            setTexts (slot, { "Prog " + juce::String (n), "lib" + juce::String (n), "Preset " + juce::String (n),
                              "Cat " + juce::String (n), "Sub " + juce::String (n), "Desc " + juce::String (n) });
        }
        return bankChunkOf (*p);
    }

    // Everything a state read may change.
    struct ProcessorState
    {
        std::vector<std::uint32_t> slotValues;
        std::vector<juce::String> slotTexts;
        std::vector<std::uint32_t> live;
        int currentProgram = 0;
        std::array<juce::String, 4> metadata;
        juce::XmlElement* catalogue = nullptr;
        juce::String catalogueText;

        static ProcessorState of (MVPluginAudioProcessor& p)
        {
            ProcessorState s;
            const juce::ScopedLock sl (p.getTextLock());
            for (int n = 0; n < 128; ++n)
            {
                const auto& slot = *p.getProgramSlot (n);
                for (int k = 0; k < 128; ++k)
                    s.slotValues.push_back (floatBits (slot.getValue (k)));
                for (auto* t : { &slot.ProgramName, &slot.LibPath, &slot.PresetName, &slot.Category, &slot.SubCategory, &slot.Description })
                    s.slotTexts.push_back (*t);
            }
            for (int k = 0; k < 128; ++k)
                s.live.push_back (floatBits (p.getParameter (k)));
            s.currentProgram = p.getCurrentProgram();
            s.metadata = { p.getCurrentPresetName(), p.getCurrentPresetCategory(), p.getCurrentPresetSubCategory(), p.getCurrentPresetDescription() };
            s.catalogue = p.dataList;
            if (p.dataList != nullptr)
                s.catalogueText = p.dataList->toString();
            return s;
        }

        bool sameSlotsLiveAndTexts (const ProcessorState& o) const
        {
            return slotValues == o.slotValues && slotTexts == o.slotTexts && live == o.live
                && currentProgram == o.currentProgram && metadata == o.metadata;
        }

        bool sameCatalogue (const ProcessorState& o) const
        {
            return catalogue == o.catalogue && catalogueText == o.catalogueText;
        }
    };

    struct ParameterChangeCounter : juce::AudioProcessorListener
    {
        explicit ParameterChangeCounter (juce::AudioProcessor& p) : processor (p) { processor.addListener (this); }
        ~ParameterChangeCounter() override { processor.removeListener (this); }

        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        juce::AudioProcessor& processor;
        int changes = 0;
    };

    struct NamedChunk
    {
        std::string name;
        std::vector<char> bytes;
    };

    // Chunks neither reader accepts.
    inline std::vector<NamedChunk> unreadableBankChunks()
    {
        const std::string bank = "<MV-WUMBLER_BANK DryOnOff0=\"0\" PresetName0=\"x\"/>";
        std::vector<NamedChunk> c;
        c.push_back ({ "no bytes", {} });
        c.push_back ({ "the magic alone", { 'V', 'C', '2', '!' } });
        c.push_back ({ "exactly 8 bytes", rawChunk ("", 5, false) });
        c.push_back ({ "length field 0", rawChunk (bank, 0, true) });
        c.push_back ({ "length field with the top bit set", rawChunk (bank, 0x80000000u | (std::uint32_t) bank.size(), true) });
        c.push_back ({ "wrong magic", rawChunk (bank, (std::uint32_t) bank.size(), true, "VC2?") });
        c.push_back ({ "text of zero bytes", rawChunk (std::string (16, '\0'), 16, true) });
        auto add = [&c] (const std::string& name, const std::string& text) { c.push_back ({ name, rawChunk (text, (std::uint32_t) text.size(), true) }); };
        add ("plain text", "hello");
        add ("unclosed child", "<MV-WUMBLER_BANK DryOnOff0=\"0\"><child>");
        add ("unclosed attribute value", "<MV-WUMBLER_BANK DryOnOff0=\"0");
        add ("attribute without value", "<MV-WUMBLER_BANK DryOnOff0/>");
        // A start tag cut short would otherwise read as a bank missing every later value.
        add ("cut between attributes", "<MV-WUMBLER_BANK DryOnOff0=\"0\" PresetName0=\"x\"");
        add ("cut inside a name", "<MV-WUMBLER_BANK DryOnOff0=\"0\" Pres");
        add ("cut before the closing '>'", "<MV-WUMBLER_BANK DryOnOff0=\"0\"/");
        add ("a processing instruction and text inside the element", "<MV-WUMBLER_BANK DryOnOff0=\"0\"><?x?>t</MV-WUMBLER_BANK>");
        add ("cut with a '>' inside a value", "<?xml version=\"1.0\"?><MV-WUMBLER_BANK PresetName0=\"a>b\" DryOnOff0=\"0");
        add ("text before the element", "x" + bank);
        add ("another root tag", "<OTHER DryOnOff0=\"0\"/>");
        add ("a longer tag", "<MV-WUMBLER_BANKS DryOnOff0=\"0\"/>");
        add ("a single preset", "<MV-WUMBLER_PRESET fDryOnOff=\"0\"/>");

        // Texts the framework's parser would recurse on without bound or crawl through.
        const std::string entities = "<!DOCTYPE b [<!ENTITY a \"&a;\">]><MV-WUMBLER_BANK DryOnOff0=\"&a;\"/>";
        c.push_back ({ "a self-referencing entity", rawChunk (entities, (std::uint32_t) entities.size(), true) });
        std::string deep = "<MV-WUMBLER_BANK DryOnOff0=\"0\">";
        for (int i = 0; i < 100000; ++i)
            deep += "<a>";
        for (int i = 0; i < 100000; ++i)
            deep += "</a>";
        deep += "</MV-WUMBLER_BANK>";
        c.push_back ({ "100000 nested elements", rawChunk (deep, (std::uint32_t) deep.size(), true) });
        const std::string ampersands = "<MV-WUMBLER_BANK DryOnOff0=\"0\">" + std::string (200000, '&') + "</MV-WUMBLER_BANK>";
        c.push_back ({ "ampersands without end", rawChunk (ampersands, (std::uint32_t) ampersands.size(), true) });
        const std::string hexAtEnd = "<MV-WUMBLER_BANK DryOnOff0=\"&#x12";
        c.push_back ({ "a character reference cut off", rawChunk (hexAtEnd, (std::uint32_t) hexAtEnd.size(), false) });
        return c;
    }
}
