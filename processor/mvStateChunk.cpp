#include "mvStateChunk.h"

#include <algorithm>
#include <climits>
#include <new>
#include <string_view>

#include "mvStateTextGuard.h"
#include "mvUtf8Sanitiser.h"

namespace
{
    void putLittleEndian32 (char* dest, juce::uint32 v) noexcept
    {
        for (int i = 0; i < 4; ++i)
            dest[i] = (char) ((v >> (8 * i)) & 0xffu);
    }
}

void mvWriteStateChunk (const std::string& text, juce::MemoryBlock& destData)
{
    const auto length = (juce::uint32) text.size();
    destData.setSize ((size_t) mvStateChunkHeaderSize + text.size() + 1, false);
    auto* bytes = static_cast<char*> (destData.getData());
    putLittleEndian32 (bytes, mvStateChunkMagic);
    putLittleEndian32 (bytes + 4, length);
    std::copy (text.begin(), text.end(), bytes + mvStateChunkHeaderSize);
    bytes[mvStateChunkHeaderSize + text.size()] = 0;
}

std::unique_ptr<juce::XmlElement> mvReadStateChunk (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= mvStateChunkHeaderSize)
        return {};

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != mvStateChunkMagic)
        return {};

    const auto length = juce::ByteOrder::littleEndianInt (bytes + 4);

    if (length == 0 || (length & 0x80000000u) != 0)
        return {};

    const auto available = std::min ((size_t) length, (size_t) sizeInBytes - mvStateChunkHeaderSize);

    try
    {
        const auto text = mvSanitiseUtf8 (bytes + mvStateChunkHeaderSize, available);

        if (text.empty() || text.size() > (size_t) INT_MAX || ! mvStateTextIsParsable (text.data(), text.size())
            || ! mvRootStartTagIsClosed (text.data(), text.size()))
            return {};

        auto element = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));

        // The attribute set the readers go through decodes names beginning
        // "base64:" as binary data, sized by a number in the value, which can
        // ask for any amount of memory. Such names are never ours: drop them
        // (rare, so the slow removal by index does not matter).
        if (element != nullptr && std::string_view (text).find ("base64:") != std::string_view::npos)
            for (int i = element->getNumAttributes(); --i >= 0;)
                if (const auto name = element->getAttributeName (i); name.startsWith ("base64:"))
                    element->removeAttribute (name);

        return element;
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}
