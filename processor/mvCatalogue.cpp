#include "mvCatalogue.h"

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

void mvSetCatalogueTexts (juce::XmlElement& entry, const mvProgram& program)
{
    for (const auto& t : mvCatalogueTexts)
        entry.setAttribute (t.attribute, program.*(t.text));
}
