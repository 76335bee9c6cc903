#pragma once

#include <array>
#include <vector>
#include <juce_core/juce_core.h>

#include "mvParameters.h"
#include "mvProgram.h"

// The bank and single-preset elements: one XML element, written on one line as
// the framework writes it, inside a state chunk (mvStateChunk.h).

extern const char* const mvBankTag;        // "MV-WUMBLER_BANK"
extern const char* const mvPresetTag;      // "MV-WUMBLER_PRESET"

// Parameter index of each value attribute, in the order the formats write them
// (the voice blocks list each section's amounts before its switch).
const std::array<int, mvNumParameters>& mvStateAttributeOrder();

// Tags and attribute names compare without regard to ASCII case.
bool mvEqualsIgnoringAsciiCase (const juce::String& a, const char* b) noexcept;

// Bank: the element and its chunk for all programs; reading fills every program
// from the element, falling back to `defaults` (values and texts) for whatever is
// missing; ProgramName is always "disabled". False when the root is not a bank.
void mvWriteBankChunk (const std::vector<mvProgram>& programs, juce::MemoryBlock& destData);
bool mvReadBankElement (const juce::XmlElement& root, int numPrograms, const mvProgram& defaults,
                        std::vector<mvProgram>& programs);

// Single preset: 128 values and four texts, no program name and no library path.
void mvWritePresetChunk (const mvProgram& program, juce::MemoryBlock& destData);
bool mvReadPresetElement (const juce::XmlElement& root, const mvProgram& defaults, mvProgram& program);
