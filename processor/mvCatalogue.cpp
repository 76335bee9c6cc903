#include "mvCatalogue.h"

#include <climits>

const char* const mvCatalogueTag = "DATALIST";
const char* const mvCatalogueEntryTag = "DATA";

juce::String mvCatalogueNumber (int program)
{
    return juce::String (program).paddedLeft ('0', 3);
}

std::unique_ptr<juce::XmlElement> mvMakeCatalogue (const std::vector<mvProgram>& programs)
{
    auto catalogue = std::make_unique<juce::XmlElement> (mvCatalogueTag);

    for (size_t n = 0; n < programs.size(); ++n)
    {
        auto* entry = catalogue->createNewChildElement (mvCatalogueEntryTag);
        entry->setAttribute (mvCatalogueAttribute::number, mvCatalogueNumber ((int) n));
        mvSetCatalogueTexts (*entry, programs[n]);
    }

    return catalogue;
}

int mvReadCatalogueNumber (const juce::String& text)
{
    // Locale-independent, unlike the framework's reading, which skips whatever
    // the C library calls a space and has no '+'; the sum saturates one past
    // INT_MAX, so that the negation stays in range.
    auto p = text.getCharPointer();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = (p.getAndAdvance() == '-');
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = juce::jmin ((long long) INT_MAX + 1, value * 10 + (*p - '0'));
    if (negative)
        value = -value;
    return (int) juce::jlimit ((long long) INT_MIN, (long long) INT_MAX, value);
}

juce::XmlElement* mvFindCatalogueEntry (juce::XmlElement& catalogue, int program)
{
    for (auto* entry : catalogue.getChildWithTagNameIterator (mvCatalogueEntryTag))
        if (mvReadCatalogueNumber (entry->getStringAttribute (mvCatalogueAttribute::number)) == program)
            return entry;
    return nullptr;
}

void mvSetCatalogueTexts (juce::XmlElement& entry, const mvProgram& program)
{
    for (const auto& t : mvCatalogueTexts)
        entry.setAttribute (t.attribute, program.*(t.text));
}
