#pragma once

#include <string>
#include <juce_core/juce_core.h>

// Parameter values as the state formats write and read them.

// A value as decimal text: general notation, 20 significant digits, no
// trailing zeros, independent of the C locale.
juce::String mvFormatStateValue (float value);
void mvAppendStateValue (std::string& out, float value);

// A value text read back as the framework reads a double (leading blanks, sign,
// digits, exponent; anything unreadable is 0), then narrowed to float without
// leaving float's range undefined.
float mvParseStateValue (const juce::String& text);
