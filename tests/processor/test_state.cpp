// The bank chunk, the preset catalogue and the single-preset chunk, in-process
// against the plug-in's shared code.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MVPluginAudioProcessor.h"
#include "mvStateValueText.h"
#include "stateTestSupport.h"

using namespace mvStateTest;

namespace
{
    // The voice block as the formats write it, voice 1 (its spectral stems bare).
    struct BlockEntry
    {
        const char* stem;
        int offset; // position in the parameter block
    };

    const BlockEntry writtenBlock[28] = {
        { "OnOff", 0 }, { "Gain", 1 }, { "Delay", 2 }, { "Balance", 3 }, { "QXVOnOff", 4 },
        { "Depth", 5 }, { "Shape", 6 }, { "ShapeFreqShift", 7 },
        { "ModAmount", 8 }, { "ModFreq", 9 }, { "ModEnable", 10 },
        { "PhaseVarRate", 12 }, { "PhaseVarAmount", 13 }, { "PhaseVarEnable", 11 },
        { "AmpVarRate", 15 }, { "AmpVarAmount", 16 }, { "AmpVarEnable", 14 },
        { "HF", 18 }, { "HB", 19 }, { "LF", 20 }, { "LB", 21 }, { "EQEnable", 17 },
        { "PitchShift", 23 }, { "FinePitch", 24 }, { "PitchEnable", 22 },
        { "PitchVarRate", 26 }, { "PitchVarAmp", 27 }, { "PitchVarEnable", 25 },
    };

    struct NamedIndex
    {
        std::string name;
        int index;
    };

    // The 128 value names in written order, without program number.
    std::vector<NamedIndex> expectedValueNames()
    {
        std::vector<NamedIndex> names;
        const char* dry[6] = { "DryOnOff", "DryGain", "DryMix", "DryBalance", "DryDelay", "MasterGain" };
        for (int i = 0; i < 6; ++i)
            names.push_back ({ dry[i], i });
        for (int v = 1; v <= 4; ++v)
        {
            for (const auto& e : writtenBlock)
            {
                const std::string stem = e.stem;
                const bool bare = v == 1 && (stem == "Depth" || stem == "Shape" || stem == "ShapeFreqShift");
                names.push_back ({ (bare ? "" : "Ch" + std::to_string (v)) + stem, 6 + 28 * (v - 1) + e.offset });
            }
        }
        const char* switches[10] = { "OnButton", "LeftButton", "RightButton", "StereoButton", "EditButton",
                                     "LibraryButton", "Channel1Button", "Channel2Button", "Channel3Button", "Channel4Button" };
        for (int i = 0; i < 10; ++i)
            names.push_back ({ switches[i], 118 + i });
        return names;
    }

    const char* const textNames[6] = { "ProgramName", "LibPath", "PresetName", "Category", "SubCategory", "Description" };

    std::vector<std::string> attributeNames (const juce::XmlElement& e)
    {
        // In one pass: the element's indexed access walks its list each time.
        juce::NamedValueSet set;
        set.setFromXmlAttributes (e);
        std::vector<std::string> names;
        for (int i = 0; i < set.size(); ++i)
            names.push_back (set.getName (i).toString().toStdString());
        return names;
    }
}

//==============================================================================
TEST (BankChunk, LayoutOfAFreshProcessor)
{
    auto p = makeProcessor();
    juce::MemoryBlock chunk;
    p->getStateInformation (chunk);

    ASSERT_TRUE (isFramedChunk (chunk));

    const auto text = chunkText (chunk);
    EXPECT_EQ (0u, text.rfind ("<MV-WUMBLER_BANK Version=\"1.0.0\" DryOnOff0=\"1\" DryGain0=\"1\" DryMix0=\"0.5\"", 0));
    EXPECT_EQ ("/>", text.substr (text.size() - 2));
    EXPECT_EQ (std::string::npos, text.find ('\n'));
    EXPECT_EQ (std::string::npos, text.find ('\0'));
    EXPECT_NE (std::string::npos, text.find (" ProgramName0=\"Disabled\" LibPath0=\"\" PresetName0=\"Default\" Category0=\"\""));
    EXPECT_EQ ("Description127=\"\"/>", text.substr (text.size() - 19));

    // Every attribute in order: Version, then 134 per program.
    auto xml = juce::parseXML (text);
    ASSERT_NE (nullptr, xml);
    const auto names = attributeNames (*xml);
    ASSERT_EQ (17153u, names.size());
    EXPECT_EQ ("Version", names[0]);
    const auto valueNames = expectedValueNames();
    for (int n : { 0, 9, 10, 127 })
    {
        const size_t base = 1 + 134 * (size_t) n;
        for (size_t i = 0; i < valueNames.size(); ++i)
            ASSERT_EQ (valueNames[i].name + std::to_string (n), names[base + i]) << "program " << n << " position " << i;
        for (size_t k = 0; k < 6; ++k)
            ASSERT_EQ (textNames[k] + std::to_string (n), names[base + 128 + k]);
    }
}

TEST (BankChunk, EachValueIsWrittenUnderItsOwnName)
{
    auto p = makeProcessor();
    for (int k = 0; k < 128; ++k)
        p->getProgramSlot (3)->setValue (k, (float) (k + 1) / 1024.0f);

    juce::MemoryBlock chunk;
    p->getStateInformation (chunk);
    auto xml = juce::parseXML (chunkText (chunk));
    ASSERT_NE (nullptr, xml);

    for (const auto& e : expectedValueNames())
        EXPECT_EQ ((double) (e.index + 1) / 1024.0, xml->getStringAttribute (e.name + "3").getDoubleValue()) << e.name;
    EXPECT_EQ (juce::String ("0.5"), xml->getStringAttribute ("Ch1Balance0"));
    EXPECT_EQ (juce::String ("0"), xml->getStringAttribute ("Ch2OnOff0"));
}

TEST (BankChunk, ValueTextHasTwentySignificantDigits)
{
    struct Case { float value; const char* text; };
    const Case cases[] = {
        { 0.5f, "0.5" }, { 1.0f, "1" }, { 0.0f, "0" }, { 0.25f, "0.25" }, { -0.0f, "-0" },
        { 0.3f, "0.30000001192092895508" },
        { 0.1f, "0.10000000149011611938" },
        { 0.001f, "0.0010000000474974513054" },
        { 1e-4f, "9.9999997473787516356e-05" },
        { 1e-5f, "9.9999997473787516356e-06" },
        { 123456789.0f, "123456792" },
        { 1.5e20f, "1.5000000300613160141e+20" },
        { std::numeric_limits<float>::max(), "3.4028234663852885981e+38" },
        { std::numeric_limits<float>::denorm_min(), "1.4012984643248170709e-45" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (juce::String (c.text), mvFormatStateValue (c.value)) << c.text;
}

TEST (BankChunk, ValueTextsReadAsTheFrameworkReadsNumbers)
{
    struct Case { const char* text; float value; };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        { "0.5", 0.5f }, { "  0.25", 0.25f }, { "+2", 2.0f }, { "1e-3", 0.001f }, { "1E+2", 100.0f },
        { ".5", 0.5f }, { "7.", 7.0f }, { "0.30000001192092895508", 0.3f },
        { "12345678901234567890123", 1.2345679e22f },
        { "0.5abc", 0.5f }, { "abc", 0.0f }, { "", 0.0f }, { "-", 0.0f }, { ".", 0.0f },
        { "1e999999999999999999999999", inf }, { "-1e400", -inf },
        { "1e-99999999999999999999", 0.0f }, { "5e-324", 0.0f },
        { "3.5e38", inf }, { "3.4028235e38", std::numeric_limits<float>::max() },
        { "3.40282356e38", std::numeric_limits<float>::max() },
        { "inf", inf }, { "-INF", -inf }, { "nope", 0.0f }, { "infinite", inf },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.value, mvParseStateValue (c.text)) << '"' << c.text << '"';

    EXPECT_TRUE (std::isnan (mvParseStateValue ("nan")));
    EXPECT_TRUE (std::isnan (mvParseStateValue ("-NaN")));
    EXPECT_TRUE (std::signbit (mvParseStateValue ("-0")));
    EXPECT_TRUE (std::signbit (mvParseStateValue ("-0.000")));
}

TEST (BankChunk, TextIsWhatTheFrameworksWriterWrites)
{
    auto p = makeProcessor();
    setTexts (*p->getProgramSlot (0), trickyTexts());
    setTexts (*p->getProgramSlot (127), { "a\"b", "c&d", "<e>", juce::String::fromUTF8 ("\xc3\xa9\xe6\xbc\xa2"), "\t\r\n\x01", "`^'\\" });
    for (int k = 0; k < 128; ++k)
        p->getProgramSlot (64)->setValue (k, std::nextafter ((float) k / 127.0f, 2.0f));

    juce::MemoryBlock chunk;
    p->getStateInformation (chunk);
    const auto text = chunkText (chunk);

    for (unsigned char c : text)
        ASSERT_LT (c, 128) << "the text is ASCII";

    // The framework's own writer, given the element we wrote, writes it again byte for byte.
    auto xml = juce::parseXML (text);
    ASSERT_NE (nullptr, xml);
    EXPECT_EQ (text, xml->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()).toStdString());

    for (const char* escaped : { " ProgramName127=\"a&quot;b\" LibPath127=\"c&amp;d\" PresetName127=\"&lt;e&gt;\"",
                                 " Category127=\"&#233;&#28450;\" SubCategory127=\"&#9;&#13;&#10;&#1;\" Description127=\"&#96;&#94;'\\\"/>" })
        EXPECT_NE (std::string::npos, text.find (escaped)) << escaped;
}

//==============================================================================
TEST (BankChunk, RoundTripRestoresEveryValueAndText)
{
    auto source = makeProcessor();
    std::mt19937 rng (20240611);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    const float specials[] = { 0.0f, -0.0f, 1.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 1e-5f, 0.3f,
                               std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 123456.789f };

    std::vector<std::array<float, 128>> written (128);
    for (int n = 0; n < 128; ++n)
    {
        auto& slot = *source->getProgramSlot (n);
        for (int k = 0; k < 128; ++k)
        {
            const float v = (n * 128 + k) % 37 == 0 ? specials[(size_t) (n + k) % std::size (specials)] : unit (rng);
            written[(size_t) n][(size_t) k] = v;
            slot.setValue (k, v);
        }
        setTexts (slot, { "Name " + juce::String (n), "lib/" + juce::String (n), "Preset " + juce::String (n),
                          "Cat " + juce::String (n % 5), "Sub " + juce::String (n % 3), trickyTexts()[5] + juce::String (n) });
    }
    source->changeProgramName (4, "Host's own name");

    juce::MemoryBlock chunk;
    source->getStateInformation (chunk);

    auto target = makeProcessor();
    target->setStateInformation (chunk.getData(), (int) chunk.getSize());

    for (int n = 0; n < 128; ++n)
    {
        const auto& slot = *target->getProgramSlot (n);
        for (int k = 0; k < 128; ++k)
            ASSERT_EQ (floatBits (written[(size_t) n][(size_t) k]), floatBits (slot.getValue (k))) << "program " << n << " value " << k;
        EXPECT_EQ (juce::String ("disabled"), slot.ProgramName);
        EXPECT_EQ (juce::String ("lib/") + juce::String (n), slot.LibPath);
        EXPECT_EQ (juce::String ("Preset ") + juce::String (n), slot.PresetName);
        EXPECT_EQ (juce::String ("Cat ") + juce::String (n % 5), slot.Category);
        EXPECT_EQ (juce::String ("Sub ") + juce::String (n % 3), slot.SubCategory);
        EXPECT_EQ (trickyTexts()[5] + juce::String (n), slot.Description);
    }
    EXPECT_EQ (juce::String ("disabled"), target->getProgramName (4));

    // Written again, the bank is the same bank.
    juce::MemoryBlock again;
    target->getStateInformation (again);
    auto expected = chunkText (chunk);
    for (int n = 0; n < 128; ++n)
    {
        const auto from = " ProgramName" + std::to_string (n) + "=\"";
        const auto at = expected.find (from) + from.size();
        expected.replace (at, expected.find ('"', at) - at, "disabled");
    }
    EXPECT_EQ (expected, chunkText (again));
}

TEST (BankChunk, TextsWithMarkupNonAsciiAndControlCharactersRoundTrip)
{
    const auto texts = trickyTexts();
    auto source = makeProcessor();
    setTexts (*source->getProgramSlot (17), texts);

    juce::MemoryBlock chunk;
    source->getStateInformation (chunk);
    const auto text = chunkText (chunk);
    for (const char* escaped : { "&quot;", "&amp;", "&lt;", "&gt;", "&#233;", "&#28450;", "&#128512;", "&#9;", "&#10;", "&#13;", "&#1;", "&#127;" })
        EXPECT_NE (std::string::npos, text.find (escaped)) << escaped;

    auto target = makeProcessor();
    target->setStateInformation (chunk.getData(), (int) chunk.getSize());
    const auto& slot = *target->getProgramSlot (17);
    EXPECT_EQ (texts[1], slot.LibPath);
    EXPECT_EQ (texts[2], slot.PresetName);
    EXPECT_EQ (texts[3], slot.Category);
    EXPECT_EQ (texts[4], slot.SubCategory);
    EXPECT_EQ (texts[5], slot.Description);
}

//==============================================================================
TEST (BankRead, CatalogueNumbersEveryProgramInOrder)
{
    auto source = makeProcessor();
    for (int n = 0; n < 128; ++n)
        setTexts (*source->getProgramSlot (n), { "", "", "P" + juce::String (n), "C" + juce::String (n), "S" + juce::String (n), "D" + juce::String (n) });
    juce::MemoryBlock chunk;
    source->getStateInformation (chunk);

    auto p = makeProcessor();
    p->setStateInformation (chunk.getData(), (int) chunk.getSize());

    const juce::ScopedLock sl (p->getTextLock());
    ASSERT_NE (nullptr, p->dataList);
    EXPECT_EQ (juce::String ("DATALIST"), p->dataList->getTagName());
    ASSERT_EQ (128, p->dataList->getNumChildElements());
    for (int n = 0; n < 128; ++n)
    {
        const auto* e = p->dataList->getChildElement (n);
        EXPECT_EQ (juce::String ("DATA"), e->getTagName());
        const std::vector<std::string> expectedNames { "No", "Preset_Name", "Category", "SubCategory", "Description" };
        EXPECT_EQ (expectedNames, attributeNames (*e));
        const char* no = n < 10 ? "00" : (n < 100 ? "0" : "");
        EXPECT_EQ (no + juce::String (n), e->getStringAttribute ("No"));
        EXPECT_EQ (juce::String ("P") + juce::String (n), e->getStringAttribute ("Preset_Name"));
        EXPECT_EQ (juce::String ("C") + juce::String (n), e->getStringAttribute ("Category"));
        EXPECT_EQ (juce::String ("S") + juce::String (n), e->getStringAttribute ("SubCategory"));
        EXPECT_EQ (juce::String ("D") + juce::String (n), e->getStringAttribute ("Description"));
    }
    EXPECT_EQ (juce::String ("009"), p->dataList->getChildElement (9)->getStringAttribute ("No"));
    EXPECT_EQ (juce::String ("010"), p->dataList->getChildElement (10)->getStringAttribute ("No"));
    EXPECT_EQ (juce::String ("099"), p->dataList->getChildElement (99)->getStringAttribute ("No"));
    EXPECT_EQ (juce::String ("100"), p->dataList->getChildElement (100)->getStringAttribute ("No"));
}

TEST (BankRead, ReplacedCataloguesStayAliveAndUntouched)
{
    auto p = makeProcessor();
    const auto bank = bankChunkOf (*makeProcessor());

    p->setStateInformation (bank.getData(), (int) bank.getSize());
    juce::XmlElement* first = nullptr;
    {
        const juce::ScopedLock sl (p->getTextLock());
        first = p->dataList;
    }
    ASSERT_NE (nullptr, first);

    p->setStateInformation (bank.getData(), (int) bank.getSize());
    p->setStateInformation (nullptr, 0);

    const juce::ScopedLock sl (p->getTextLock());
    EXPECT_NE (first, p->dataList);
    EXPECT_EQ (0, p->dataList->getNumChildElements());
    EXPECT_EQ (128, first->getNumChildElements());
    EXPECT_EQ (juce::String ("127"), first->getChildElement (127)->getStringAttribute ("No"));
}

TEST (BankRead, NamesMatchWithoutRegardToCase)
{
    auto p = makeProcessor();
    readBank (*p, chunkOf ("<mv-Wumbler_bank dryonoff0=\"0.125\" DryOnOff0=\"0.5\" CH1GAIN5=\"0.75\" depth7=\"0.2\" ch2SHAPEfreqSHIFT7=\"0.4\""
                                     " presetname3=\"Lower\" DESCRIPTION3=\"Upper\" libpath3=\"x\"/>"));
    EXPECT_EQ (0.125f, p->getProgramSlot (0)->getValue (DryOnOff)) << "of equal names the first counts";
    EXPECT_EQ (0.75f, p->getProgramSlot (5)->getValue (Ch1Gain));
    EXPECT_EQ (0.2f, p->getProgramSlot (7)->getValue (Depth));
    EXPECT_EQ (0.4f, p->getProgramSlot (7)->getValue (Ch2ShapeFreqShift));
    EXPECT_EQ (juce::String ("Lower"), p->getProgramSlot (3)->PresetName);
    EXPECT_EQ (juce::String ("Upper"), p->getProgramSlot (3)->Description);
    EXPECT_EQ (juce::String ("x"), p->getProgramSlot (3)->LibPath);
}

TEST (BankRead, MissingAttributesTakeTheLiveValuesAndTheCurrentMetadata)
{
    auto source = makeProcessor();
    for (int n = 0; n < 128; ++n)
    {
        for (int k = 0; k < 128; ++k)
            source->getProgramSlot (n)->setValue (k, 0.001f * (float) (k + n));
        setTexts (*source->getProgramSlot (n), { "", "lib", "Name", "Cat", "Sub", "Desc" });
    }
    juce::MemoryBlock full;
    source->getStateInformation (full);

    // Program 5 loses every attribute, and the bank its version.
    auto xml = juce::parseXML (chunkText (full));
    ASSERT_NE (nullptr, xml);
    for (const auto& e : expectedValueNames())
        xml->removeAttribute (juce::String (e.name + "5"));
    for (auto* name : textNames)
        xml->removeAttribute (juce::String (name) + "5");
    xml->removeAttribute ("Version");
    ASSERT_EQ (17153 - 134 - 1, xml->getNumAttributes());

    auto p = makeProcessor();
    p->setCurrentProgram (2);
    p->setPresetInfo ("Meta name", "Meta cat", "Meta sub", "Meta desc");
    for (int k = 0; k < 128; ++k)
        p->setParameter (k, 0.5f + 0.001f * (float) k);
    std::array<float, 128> liveBefore {};
    for (int k = 0; k < 128; ++k)
        liveBefore[(size_t) k] = p->getParameter (k);

    readBank (*p, chunkOf (xml->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()).toStdString()));

    const auto& slot5 = *p->getProgramSlot (5);
    for (int k = 0; k < 128; ++k)
        EXPECT_EQ (liveBefore[(size_t) k], slot5.getValue (k)) << k;
    EXPECT_EQ (juce::String ("disabled"), slot5.ProgramName);
    EXPECT_EQ (juce::String (""), slot5.LibPath);
    EXPECT_EQ (juce::String ("Meta name"), slot5.PresetName);
    EXPECT_EQ (juce::String ("Meta cat"), slot5.Category);
    EXPECT_EQ (juce::String ("Meta sub"), slot5.SubCategory);
    EXPECT_EQ (juce::String ("Meta desc"), slot5.Description);

    EXPECT_EQ (0.001f * 10.0f, p->getProgramSlot (6)->getValue (4)) << "the other programs are read";
    EXPECT_EQ (juce::String ("lib"), p->getProgramSlot (6)->LibPath);

    const juce::ScopedLock sl (p->getTextLock());
    const auto* entry = p->dataList->getChildElement (5);
    EXPECT_EQ (juce::String ("005"), entry->getStringAttribute ("No"));
    EXPECT_EQ (juce::String ("Meta name"), entry->getStringAttribute ("Preset_Name"));
    EXPECT_EQ (juce::String ("Meta desc"), entry->getStringAttribute ("Description"));
}

TEST (BankRead, ReopenedSessionPlaysTheSavedSound)
{
    // A host restoring a session hands back the bank alone.
    auto saved = makeProcessor();
    saved->setCurrentProgram (3);
    for (int k = 0; k < 128; ++k)
        saved->setParameter (k, 0.25f + 0.005f * (float) k);
    saved->setPresetInfo ("Saved", "c", "s", "d");
    const auto bank = bankChunkOf (*saved);

    auto reopened = makeProcessor();
    reopened->setCurrentProgram (3);
    ParameterChangeCounter counter (*reopened);
    reopened->setStateInformation (bank.getData(), (int) bank.getSize());

    for (int k = 0; k < 128; ++k)
        EXPECT_EQ (0.25f + 0.005f * (float) k, reopened->getParameter (k)) << k;
    EXPECT_EQ (3, reopened->getCurrentProgram());
    EXPECT_EQ (juce::String ("Saved"), reopened->getPresetName());
    EXPECT_EQ (juce::String ("Default"), reopened->getCurrentPresetName()) << "the metadata is not the bank's";
    EXPECT_EQ (0, counter.changes) << "the host is not notified";
}

//==============================================================================
TEST (BankRead, UnreadableChunksChangeNoSlotAndLeaveAnEmptyCatalogue)
{
    const auto cases = unreadableBankChunks();
    const auto bank = distinctiveBank();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto p = makeProcessor();
        readBank (*p, bank);
        p->setParameter (MasterGain, 0.875f);
        const auto before = ProcessorState::of (*p);
        juce::XmlElement* oldCatalogue = before.catalogue;

        p->setStateInformation (c.bytes.data(), (int) c.bytes.size());

        const auto after = ProcessorState::of (*p);
        EXPECT_TRUE (before.sameSlotsLiveAndTexts (after));
        const juce::ScopedLock sl (p->getTextLock());
        ASSERT_NE (nullptr, p->dataList);
        EXPECT_NE (oldCatalogue, p->dataList);
        EXPECT_EQ (juce::String ("DATALIST"), p->dataList->getTagName());
        EXPECT_EQ (0, p->dataList->getNumChildElements());
        EXPECT_EQ (128, oldCatalogue->getNumChildElements());
    }
}

TEST (BankRead, ChunkVariantsThatAreRead)
{
    const std::string text = "<MV-WUMBLER_BANK Ch1Gain0=\"0.625\"/>";
    // No zero byte at the end: the length field bounds the text.
    std::vector<char> bytes = rawChunk (text, (std::uint32_t) text.size(), false);
    auto p = makeProcessor();
    p->setStateInformation (bytes.data(), (int) bytes.size());
    EXPECT_EQ (0.625f, p->getProgramSlot (0)->getValue (Ch1Gain));

    // A length field beyond the data reads what there is.
    bytes = rawChunk (text, 1000000, true);
    auto q = makeProcessor();
    q->setStateInformation (bytes.data(), (int) bytes.size());
    EXPECT_EQ (0.625f, q->getProgramSlot (0)->getValue (Ch1Gain));

    // An XML declaration, a comment and blanks around the element are fine.
    auto r = makeProcessor();
    readBank (*r, chunkOf ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <!-- saved --> \n" + text + "\n"));
    EXPECT_EQ (0.625f, r->getProgramSlot (0)->getValue (Ch1Gain));

    // Names beginning "base64:" are not ours, whatever size their value claims.
    for (const char* claim : { "-5.AAAA", "2000000000.AAAA", "12.AAAA" })
    {
        SCOPED_TRACE (claim);
        auto b = makeProcessor();
        readBank (*b, chunkOf (std::string ("<MV-WUMBLER_BANK base64:x=\"") + claim + "\" Ch1Gain0=\"0.625\"/>"));
        EXPECT_EQ (0.625f, b->getProgramSlot (0)->getValue (Ch1Gain));
        juce::MemoryBlock preset;
        const std::string text = std::string ("<MV-WUMBLER_PRESET base64:y=\"") + claim + "\" fMasterGain=\"0.25\"/>";
        const auto chunk = chunkOf (text);
        b->setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());
        EXPECT_EQ (0.25f, b->getParameter (MasterGain));
    }

    // A reference to a code point that does not exist is stored by the parser
    // as bytes that are not UTF-8; each such byte reads as U+FFFD, as in the
    // chunk's own bytes, so the text is written back and read again unchanged.
    {
        auto t = makeProcessor();
        const auto chunk = chunkOf ("<MV-WUMBLER_PRESET presetName=\"a&#6481800;b&#xD800;c&#1073795522;d\" fMasterGain=\"0.25\"/>");
        t->setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());
        const auto bad = [] (int n) { return juce::String::repeatedString (juce::String::charToString ((juce::juce_wchar) 0xFFFD), n); };
        // Past U+10FFFF in four bytes, a surrogate in three, an overlong form in four.
        const juce::String expected = "a" + bad (4) + "b" + bad (3) + "c" + bad (4) + "d";
        EXPECT_EQ (expected, t->getProgramSlot (t->getCurrentProgram())->PresetName);
        EXPECT_EQ (0, std::strcmp (expected.toRawUTF8(), t->getProgramSlot (t->getCurrentProgram())->PresetName.toRawUTF8()))
            << "the same bytes, not only the same characters";
        juce::MemoryBlock written;
        t->getCurrentProgramStateInformation (written);
        t->setCurrentProgramStateInformation (written.getData(), (int) written.getSize());
        EXPECT_EQ (expected, t->getProgramSlot (t->getCurrentProgram())->PresetName);
    }

    // Children and text inside the element do not stop the read.
    auto s = makeProcessor();
    readBank (*s, chunkOf ("<MV-WUMBLER_BANK Ch1Gain0=\"0.625\"><child a=\"1\"><b/></child>some text</MV-WUMBLER_BANK>"));
    EXPECT_EQ (0.625f, s->getProgramSlot (0)->getValue (Ch1Gain));
}

//==============================================================================
TEST (PresetChunk, WritesTheCurrentProgramAndReadsItBack)
{
    auto p = makeProcessor();
    p->setCurrentProgram (7);
    for (int k = 0; k < 128; ++k)
        p->setParameter (k, std::nextafter (0.01f * (float) (k % 100), 1.0f));
    p->setPresetInfo ("Seven & \"co\"", "Cat <7>", "Sub\t7", juce::String::fromUTF8 ("Caf\xc3\xa9"));
    std::array<float, 128> saved {};
    for (int k = 0; k < 128; ++k)
        saved[(size_t) k] = p->getParameter (k);

    juce::MemoryBlock chunk;
    p->getCurrentProgramStateInformation (chunk);

    ASSERT_TRUE (isFramedChunk (chunk));
    const auto text = chunkText (chunk);
    EXPECT_EQ (0u, text.rfind ("<MV-WUMBLER_PRESET fDryOnOff=\"", 0));
    auto xml = juce::parseXML (text);
    ASSERT_NE (nullptr, xml);
    const auto names = attributeNames (*xml);
    const auto valueNames = expectedValueNames();
    ASSERT_EQ (132u, names.size());
    for (size_t i = 0; i < 128; ++i)
        EXPECT_EQ ("f" + valueNames[i].name, names[i]);
    EXPECT_EQ ((std::vector<std::string> { "presetName", "category", "subCategory", "description" }),
               std::vector<std::string> (names.begin() + 128, names.end()));

    // Everything else moves on; the chunk brings program 7 back.
    p->changeProgramName (7, "renamed");
    for (int k = 0; k < 128; ++k)
        p->setParameter (k, 0.9f);
    p->setPresetInfo ("Other", "", "", "");
    p->setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize());

    const auto& slot = *p->getProgramSlot (7);
    for (int k = 0; k < 128; ++k)
    {
        EXPECT_EQ (floatBits (saved[(size_t) k]), floatBits (p->getParameter (k))) << k;
        EXPECT_EQ (floatBits (saved[(size_t) k]), floatBits (slot.getValue (k))) << k;
    }
    EXPECT_EQ (juce::String ("disabled"), slot.ProgramName);
    EXPECT_EQ (juce::String ("Seven & \"co\""), slot.PresetName);
    EXPECT_EQ (juce::String ("Cat <7>"), slot.Category);
    EXPECT_EQ (juce::String ("Sub\t7"), slot.SubCategory);
    EXPECT_EQ (juce::String::fromUTF8 ("Caf\xc3\xa9"), slot.Description);
    EXPECT_EQ (juce::String ("Seven & \"co\""), p->getCurrentPresetName());
    EXPECT_EQ (juce::String::fromUTF8 ("Caf\xc3\xa9"), p->getCurrentPresetDescription());
    EXPECT_EQ (7, p->getCurrentProgram());
}

TEST (PresetRead, OnlyMasterGainPresent)
{
    auto p = makeProcessor();
    readBank (*p, distinctiveBank());
    p->setCurrentProgram (4);
    p->setPresetInfo ("Meta", "MetaCat", "MetaSub", "MetaDesc");
    p->setCurrentProgram (6); // the slot's texts now differ from the metadata
    auto& slot = *p->getProgramSlot (6);
    for (int k = 0; k < 128; ++k)
        slot.setValue (k, 0.123f); // and its values from the live ones
    std::array<float, 128> live {};
    for (int k = 0; k < 128; ++k)
        live[(size_t) k] = p->getParameter (k);
    ParameterChangeCounter counter (*p);

    readPreset (*p, chunkOf ("<MV-WUMBLER_PRESET fMasterGain=\"0.25\"/>"));

    EXPECT_EQ (0.25f, p->getParameter (MasterGain));
    EXPECT_EQ (0.25f, slot.getValue (MasterGain));
    for (int k = 0; k < 128; ++k)
        if (k != MasterGain)
            EXPECT_EQ (live[(size_t) k], slot.getValue (k)) << k;
    EXPECT_EQ (juce::String ("disabled"), slot.ProgramName);
    EXPECT_EQ (juce::String ("Meta"), slot.PresetName);
    EXPECT_EQ (juce::String ("MetaCat"), slot.Category);
    EXPECT_EQ (juce::String ("MetaSub"), slot.SubCategory);
    EXPECT_EQ (juce::String ("MetaDesc"), slot.Description);
    EXPECT_EQ (juce::String ("Meta"), p->getCurrentPresetName());
    EXPECT_EQ (0, counter.changes);

    const juce::ScopedLock sl (p->getTextLock());
    const auto* entry = p->dataList->getChildElement (6);
    EXPECT_EQ (juce::String ("006"), entry->getStringAttribute ("No"));
    EXPECT_EQ (juce::String ("Meta"), entry->getStringAttribute ("Preset_Name"));
    EXPECT_EQ (juce::String ("MetaCat"), entry->getStringAttribute ("Category"));
    EXPECT_EQ (juce::String ("MetaSub"), entry->getStringAttribute ("SubCategory"));
    EXPECT_EQ (juce::String ("MetaDesc"), entry->getStringAttribute ("Description"));
}

TEST (PresetRead, UpdatesTheCurrentProgramsEntryWhereverASortPutIt)
{
    auto p = makeProcessor();
    readBank (*p, distinctiveBank());
    struct ByNumberReversed
    {
        static int compareElements (const juce::XmlElement* a, const juce::XmlElement* b)
        {
            return b->getStringAttribute ("No").compare (a->getStringAttribute ("No")); // reversed
        }
    } reversed;
    juce::XmlElement* catalogue = nullptr;
    {
        const juce::ScopedLock sl (p->getTextLock());
        catalogue = p->dataList;
        catalogue->sortChildElements (reversed);
    }
    p->setCurrentProgram (9);

    readPreset (*p, chunkOf ("<MV-WUMBLER_PRESET presetName=\"Nine\" category=\"Cat9\"/>"));

    const juce::ScopedLock sl (p->getTextLock());
    EXPECT_EQ (catalogue, p->dataList);
    for (auto* e : catalogue->getChildIterator())
    {
        const auto no = e->getStringAttribute ("No");
        if (no == "009")
        {
            EXPECT_EQ (juce::String ("Nine"), e->getStringAttribute ("Preset_Name"));
            EXPECT_EQ (juce::String ("Cat9"), e->getStringAttribute ("Category"));
        }
        else
        {
            EXPECT_EQ (juce::String ("Preset ") + juce::String (no.getIntValue()), e->getStringAttribute ("Preset_Name")) << no;
        }
    }
    EXPECT_EQ (juce::String ("009"), catalogue->getChildElement (118)->getStringAttribute ("No"));
}

TEST (PresetRead, EntryNumbersAreReadAsTheBrowserReadsThem)
{
    // An entry whose number would wrap round to 5 comes first; the one that
    // reads as 5 is written with a sign.
    auto p = makeProcessor();
    readBank (*p, distinctiveBank());
    {
        const juce::ScopedLock sl (p->getTextLock());
        p->dataList->getChildElement (0)->setAttribute ("No", "4294967301");
        p->dataList->getChildElement (5)->setAttribute ("No", " +5");
    }
    p->setCurrentProgram (5);

    readPreset (*p, chunkOf ("<MV-WUMBLER_PRESET presetName=\"Five\"/>"));

    const juce::ScopedLock sl (p->getTextLock());
    EXPECT_EQ (juce::String ("Preset 0"), p->dataList->getChildElement (0)->getStringAttribute ("Preset_Name"));
    EXPECT_EQ (juce::String ("Five"), p->dataList->getChildElement (5)->getStringAttribute ("Preset_Name"));
}

TEST (PresetRead, EmptyCatalogueStillTakesValuesAndTexts)
{
    auto p = makeProcessor();
    p->setStateInformation ("not a chunk", 11);
    readPreset (*p, chunkOf ("<mv-wumbler_preset FCH3GAIN=\"0.75\" PRESETNAME=\"Cased\"/>"));

    EXPECT_EQ (0.75f, p->getParameter (Ch3Gain));
    EXPECT_EQ (0.75f, p->getProgramSlot (0)->getValue (Ch3Gain));
    EXPECT_EQ (juce::String ("Cased"), p->getPresetName());
    EXPECT_EQ (juce::String ("Cased"), p->getCurrentPresetName());
    const juce::ScopedLock sl (p->getTextLock());
    EXPECT_EQ (0, p->dataList->getNumChildElements());
}

TEST (PresetRead, UnreadableChunksAndBanksChangeNothing)
{
    auto cases = unreadableBankChunks();
    cases.erase (std::remove_if (cases.begin(), cases.end(), [] (const NamedChunk& c) { return c.name == "a single preset"; }), cases.end());
    const auto bank = distinctiveBank();
    cases.push_back ({ "a bank", std::vector<char> ((const char*) bank.getData(), (const char*) bank.getData() + bank.getSize()) });

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto p = makeProcessor();
        readBank (*p, bank);
        p->setCurrentProgram (5);
        p->setPresetInfo ("Mine", "a", "b", "c");
        p->setParameter (MasterGain, 0.875f);
        const auto before = ProcessorState::of (*p);

        p->setCurrentProgramStateInformation (c.bytes.data(), (int) c.bytes.size());

        const auto after = ProcessorState::of (*p);
        EXPECT_TRUE (before.sameSlotsLiveAndTexts (after));
        EXPECT_TRUE (before.sameCatalogue (after));
    }
}
