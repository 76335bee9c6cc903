#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>
#include <juce_core/juce_core.h>

#include "mvParameters.h"

// The bank and single-preset chunks: one XML element inside the framework's
// binary wrapper (magic, text length, UTF-8 text, zero byte).

constexpr juce::uint32 mvStateChunkMagic = 0x21324356;
constexpr int mvStateChunkHeaderSize = 8;

extern const char* const mvBankTag;        // "MV-WUMBLER_BANK"
extern const char* const mvPresetTag;      // "MV-WUMBLER_PRESET"
extern const char* const mvCatalogueTag;   // "DATALIST"
extern const char* const mvCatalogueEntryTag; // "DATA"

// One program as the formats see it: the values in parameter order and the
// six texts of a slot.
struct mvProgramState
{
    std::array<float, mvNumParameters> values {};
    juce::String programName, libPath, presetName, category, subCategory, description;
};

// Parameter index of each value attribute, in the order the formats write them
// (the voice blocks list each section's amounts before its switch).
const std::array<int, mvNumParameters>& mvStateAttributeOrder();

// A value as decimal text: general notation, 20 significant digits, no
// trailing zeros, independent of the C locale.
juce::String mvFormatStateValue (float value);

// A value text read back as the framework reads a double (leading blanks, sign,
// digits, exponent; anything unreadable is 0), then narrowed to float without
// leaving float's range undefined.
float mvParseStateValue (const juce::String& text);

// The element inside a chunk, or null when the chunk is not one: too short,
// wrong magic, a length of 0 or with the top bit set, text that does not parse,
// or text the parser cannot be trusted with (see mvStateTextIsParsable).
std::unique_ptr<juce::XmlElement> mvReadStateChunk (const void* data, int sizeInBytes);

// Guards the framework's parser against texts that would make it recurse without
// bound, run in quadratic time or read past the text's end. No chunk our writers
// make is refused. The text must be valid UTF-8.
bool mvStateTextIsParsable (const char* text, size_t length);

// False when the text ends inside the root element's start tag.
bool mvRootStartTagIsClosed (const char* text, size_t length);

// Bytes as valid UTF-8: the text ends at the first zero byte, and each byte that
// starts no valid sequence becomes U+FFFD.
std::string mvSanitiseUtf8 (const char* bytes, size_t length);

// Tags and attribute names compare without regard to ASCII case.
bool mvEqualsIgnoringAsciiCase (const juce::String& a, const char* b) noexcept;

// Bank: the element and its chunk for all programs; reading fills every program
// from the element, falling back to `defaults` (values and texts) for whatever is
// missing; ProgramName is always "disabled". False when the root is not a bank.
void mvWriteBankChunk (const std::vector<mvProgramState>& programs, juce::MemoryBlock& destData);
bool mvReadBankElement (const juce::XmlElement& root, int numPrograms, const mvProgramState& defaults,
                        std::vector<mvProgramState>& programs);

// Single preset: 128 values and four texts, no program name and no library path.
void mvWritePresetChunk (const mvProgramState& program, juce::MemoryBlock& destData);
bool mvReadPresetElement (const juce::XmlElement& root, const mvProgramState& defaults, mvProgramState& program);

// The preset catalogue of a bank: one DATA entry per program, "No" with three digits.
std::unique_ptr<juce::XmlElement> mvMakeCatalogue (const std::vector<mvProgramState>& programs);
juce::String mvCatalogueNumber (int program);
