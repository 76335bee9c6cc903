// The catalogue's program numbers, read by the preset reader and the browser.

#include <climits>

#include <gtest/gtest.h>

#include "mvCatalogue.h"

TEST (CatalogueNumber, ReadAsTheCLibraryReadsAnInteger)
{
    const struct { const char* text; int expected; } cases[] = {
        { "005", 5 }, { "127", 127 }, { "-7", -7 }, { "-0", 0 }, { "+3", 3 },
        { " \t\n\v\f\r42", 42 }, { "12abc", 12 }, { "1 2", 1 }, { "0000000000000000000000009", 9 },
        { "", 0 }, { "abc", 0 }, { "+", 0 }, { "-", 0 }, { "--5", 0 }, { "+-5", 0 }, { "- 5", 0 },
        // Only the ASCII white space is skipped, whatever the C locale.
        { "\xc2\xa0" "5", 0 }, { "\xe2\x80\x83" "5", 0 },
        // Out of range saturates: no wrapping round to a small number, and no
        // negation that overflows.
        { "2147483647", INT_MAX }, { "2147483648", INT_MAX }, { "4294967301", INT_MAX },
        { "99999999999999999999999999", INT_MAX },
        { "-2147483648", INT_MIN }, { "-2147483649", INT_MIN }, { "-99999999999999999999", INT_MIN },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.expected, mvReadCatalogueNumber (juce::String::fromUTF8 (c.text))) << c.text;
}

TEST (CatalogueNumber, ThreeDigitsWithLeadingZerosReadBack)
{
    const struct { int program; const char* text; } cases[] = { { 0, "000" }, { 9, "009" }, { 10, "010" }, { 99, "099" }, { 127, "127" } };
    for (const auto& c : cases)
    {
        EXPECT_EQ (juce::String (c.text), mvCatalogueNumber (c.program));
        EXPECT_EQ (c.program, mvReadCatalogueNumber (mvCatalogueNumber (c.program)));
    }
}
