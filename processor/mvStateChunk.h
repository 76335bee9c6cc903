#pragma once

#include <memory>
#include <string>
#include <juce_core/juce_core.h>

// The framework's binary wrapper around the state's XML text: magic, text
// length, UTF-8 text, zero byte (all integers little-endian).

constexpr juce::uint32 mvStateChunkMagic = 0x21324356;
constexpr int mvStateChunkHeaderSize = 8;

// Magic, text length, the text, one zero byte: exactly text.size() + 9 bytes.
void mvWriteStateChunk (const std::string& text, juce::MemoryBlock& destData);

// The element inside a chunk, or null when the chunk is not one: too short,
// wrong magic, a length of 0 or with the top bit set, text that does not parse,
// or text the parser cannot be trusted with (see mvStateTextIsParsable).
std::unique_ptr<juce::XmlElement> mvReadStateChunk (const void* data, int sizeInBytes);
