#pragma once

#include <array>
#include <memory>
#include <vector>
#include <juce_core/juce_core.h>

#include "mvProgram.h"

// The preset catalogue of a bank, which the preset browser shows and sorts:
// one DATA entry per program, "No" with three digits.

extern const char* const mvCatalogueTag;       // "DATALIST"
extern const char* const mvCatalogueEntryTag;  // "DATA"

// Attributes of an entry, in the order a new entry has them.
namespace mvCatalogueAttribute
{
    constexpr const char* number = "No";
    constexpr const char* presetName = "Preset_Name";
    constexpr const char* category = "Category";
    constexpr const char* subCategory = "SubCategory";
    constexpr const char* description = "Description";
}

// The entry's texts and the slot texts they copy.
struct mvCatalogueText
{
    const char* attribute;
    juce::String mvProgram::* text;
};

inline constexpr std::array<mvCatalogueText, 4> mvCatalogueTexts { {
    { mvCatalogueAttribute::presetName, &mvProgram::PresetName },
    { mvCatalogueAttribute::category, &mvProgram::Category },
    { mvCatalogueAttribute::subCategory, &mvProgram::SubCategory },
    { mvCatalogueAttribute::description, &mvProgram::Description },
} };

std::unique_ptr<juce::XmlElement> mvMakeCatalogue (const std::vector<mvProgram>& programs);
juce::String mvCatalogueNumber (int program);

// An entry's "No" read as the C library reads an integer: leading white space
// (the six ASCII ones), an optional sign, the leading digits; 0 without any
// digit, and saturated to int's range.
int mvReadCatalogueNumber (const juce::String& text);

// The first entry, in the catalogue's present order, whose "No" reads as
// `program`; null when there is none.
juce::XmlElement* mvFindCatalogueEntry (juce::XmlElement& catalogue, int program);

// Sets the entry's four texts from the program's.
void mvSetCatalogueTexts (juce::XmlElement& entry, const mvProgram& program);
