#include "mvPresetRowSorter.h"

#include "mvCatalogue.h"

namespace
{
    bool isAsciiLetterOrDigit (unsigned char c) noexcept
    {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    unsigned char asciiLower (unsigned char c) noexcept
    {
        return (c >= 'A' && c <= 'Z') ? (unsigned char) (c - 'A' + 'a') : c;
    }

    // Bytes of non-ASCII characters count as letters, so a name starting with an
    // accented letter is not cut; the result does not depend on the C locale.
    const unsigned char* skipLeadingSeparators (const unsigned char* s) noexcept
    {
        while (*s != 0 && *s < 0x80 && ! isAsciiLetterOrDigit (*s))
            ++s;
        return s;
    }

    bool equalsIgnoringAsciiCase (const juce::String& a, const juce::String& b) noexcept
    {
        const auto* pa = reinterpret_cast<const unsigned char*> (a.toRawUTF8());
        const auto* pb = reinterpret_cast<const unsigned char*> (b.toRawUTF8());
        for (;; ++pa, ++pb)
        {
            if (asciiLower (*pa) != asciiLower (*pb))
                return false;
            if (*pa == 0)
                return true;
        }
    }
}

mvPresetRowSorter::mvPresetRowSorter (const juce::String& attributeToSortBy, int sortDirection)
    : attributeName (attributeToSortBy), direction (sortDirection)
{
}

int mvPresetRowSorter::compareElements (const juce::XmlElement* first, const juce::XmlElement* second) const
{
    int c = compareLexicographically (attributeOf (*first, attributeName), attributeOf (*second, attributeName));
    if (c == 0)
        c = compareLexicographically (attributeOf (*first, mvCatalogueAttribute::number), attributeOf (*second, mvCatalogueAttribute::number));
    return direction * c;
}

int mvPresetRowSorter::compareLexicographically (const juce::String& s1, const juce::String& s2)
{
    // UTF-8 bytes order as their code points do.
    const auto* a = skipLeadingSeparators (reinterpret_cast<const unsigned char*> (s1.toRawUTF8()));
    const auto* b = skipLeadingSeparators (reinterpret_cast<const unsigned char*> (s2.toRawUTF8()));
    for (;; ++a, ++b)
    {
        const int ca = asciiLower (*a), cb = asciiLower (*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

juce::String mvPresetRowSorter::attributeOf (const juce::XmlElement& element, const juce::String& name)
{
    // The framework's own lookup is case-sensitive.
    for (int i = 0; i < element.getNumAttributes(); ++i)
        if (equalsIgnoringAsciiCase (element.getAttributeName (i), name))
            return element.getAttributeValue (i);
    return {};
}
