// libFuzzer target for the bank reader and the single-preset reader.
//
// Each input goes to both readers of one processor (made anew every 2000 inputs,
// as replaced catalogues are kept until destruction). Beyond the
// sanitizers it checks what a failed read must leave alone: a chunk that holds
// no bank changes no program slot, one that holds no preset changes no value,
// text or catalogue entry; and a preset read is written back and read again
// without change.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "MVPluginAudioProcessor.h"
#include "mvStateChunk.h"
#include "mvStateFormat.h"

namespace
{
    struct Fingerprint
    {
        std::uint64_t h = 1469598103934665603ull;

        void bytes (const void* data, size_t n)
        {
            const auto* b = static_cast<const unsigned char*> (data);
            for (size_t i = 0; i < n; ++i)
                h = (h ^ b[i]) * 1099511628211ull;
        }

        void value (float f)
        {
            std::uint32_t u;
            std::memcpy (&u, &f, sizeof u);
            h = (h ^ u) * 1099511628211ull;
        }

        void text (const juce::String& s)
        {
            const char* utf8 = s.toRawUTF8();
            bytes (utf8, std::strlen (utf8));
            bytes ("|", 1);
        }
    };

    void addSlot (Fingerprint& f, const mvProgram& slot)
    {
        for (int k = 0; k < mvNumParameters; ++k)
            f.value (slot.getValue (k));
        for (auto* t : { &slot.ProgramName, &slot.LibPath, &slot.PresetName, &slot.Category, &slot.SubCategory, &slot.Description })
            f.text (*t);
    }

    std::uint64_t slotsFingerprint (MVPluginAudioProcessor& p)
    {
        Fingerprint f;
        const juce::ScopedLock sl (p.getTextLock());
        for (int n = 0; n < p.getNumPrograms(); ++n)
            addSlot (f, *p.getProgramSlot (n));
        return f.h;
    }

    // What a preset read may change: the live values, the current slot, the
    // metadata and the catalogue.
    std::uint64_t presetStateFingerprint (MVPluginAudioProcessor& p, bool withCatalogue)
    {
        Fingerprint f;
        const juce::ScopedLock sl (p.getTextLock());
        for (int k = 0; k < mvNumParameters; ++k)
            f.value (p.getParameter (k));
        addSlot (f, *p.getProgramSlot (p.getCurrentProgram()));
        for (const auto& t : { p.getCurrentPresetName(), p.getCurrentPresetCategory(), p.getCurrentPresetSubCategory(), p.getCurrentPresetDescription() })
            f.text (t);
        if (withCatalogue && p.dataList != nullptr)
            for (auto* entry : p.dataList->getChildIterator())
                for (int i = 0; i < entry->getNumAttributes(); ++i)
                    f.text (entry->getAttributeValue (i));
        return f.h;
    }

    bool holdsElement (const std::vector<char>& chunk, const char* tag)
    {
        auto xml = mvReadStateChunk (chunk.data(), (int) chunk.size());
        return xml != nullptr && mvEqualsIgnoringAsciiCase (xml->getTagName(), tag);
    }

    [[noreturn]] void fail (const char* what)
    {
        fprintf (stderr, "state fuzz: %s\n", what);
        std::abort();
    }
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // No factory bank: every processor starts from the defaults.
    setenv ("XDG_DATA_HOME", "/nonexistent/mv-state-fuzz", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, size_t size)
{
    static std::unique_ptr<MVPluginAudioProcessor> processor;
    static int uses = 0;

    if (processor == nullptr || ++uses >= 2000)
    {
        processor.reset();
        processor = std::make_unique<MVPluginAudioProcessor>();
        uses = 0;
    }

    if (size > (size_t) 0x7fffffff - 16)
        return 0;

    // Inputs with the low bit of their first byte set are texts: they get a valid
    // header, so that the mutations reach the parser and the readers.
    std::vector<char> chunk;
    if (size > 0 && (data[0] & 1) != 0)
    {
        const auto length = (std::uint32_t) (size - 1);
        chunk = { 'V', 'C', '2', '!' };
        for (int i = 0; i < 4; ++i)
            chunk.push_back ((char) ((length >> (8 * i)) & 0xff));
        chunk.insert (chunk.end(), data + 1, data + size);
        chunk.push_back (0);
    }
    else
    {
        chunk.assign (data, data + size);
    }

    auto& p = *processor;
    const int chunkSize = (int) chunk.size();

    const bool isBank = holdsElement (chunk, mvBankTag);
    const auto slotsBefore = slotsFingerprint (p);
    p.setStateInformation (chunk.data(), chunkSize);
    if (! isBank && slotsFingerprint (p) != slotsBefore)
        fail ("a chunk without a bank changed a program slot");

    const bool isPreset = holdsElement (chunk, mvPresetTag);
    const auto presetBefore = presetStateFingerprint (p, true);
    p.setCurrentProgramStateInformation (chunk.data(), chunkSize);
    if (! isPreset && presetStateFingerprint (p, true) != presetBefore)
        fail ("a chunk without a preset changed the current program");

    if (isPreset)
    {
        juce::MemoryBlock written;
        p.getCurrentProgramStateInformation (written);
        const auto current = presetStateFingerprint (p, false);
        p.setCurrentProgramStateInformation (written.getData(), (int) written.getSize());
        if (presetStateFingerprint (p, false) != current)
            fail ("the program chunk written did not read back to the same program");
    }

    return 0;
}
