#pragma once

#include <juce_core/juce_core.h>

// Orders the preset catalogue's DATA entries by one attribute, entries with
// equal texts by their program number "No"; a direction of -1 reverses both.
// Fits the framework's element-comparator contract (XmlElement::sortChildElements).
class mvPresetRowSorter
{
public:
    mvPresetRowSorter (const juce::String& attributeToSortBy, int sortDirection);

    // Negative when first goes before second, zero when they are equal.
    int compareElements (const juce::XmlElement* first, const juce::XmlElement* second) const;

    // The framework's lexicographic comparison: leading characters that are
    // neither letters nor digits are skipped, the rest compares with ASCII
    // letters folded to lower case.
    static int compareLexicographically (const juce::String& s1, const juce::String& s2);

    // An attribute found without regard to ASCII case, the first of equal names
    // winning; empty when missing.
    static juce::String attributeOf (const juce::XmlElement& element, const juce::String& name);

private:
    juce::String attributeName;
    int direction;
};
