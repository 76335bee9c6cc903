#pragma once

#include <juce_graphics/juce_graphics.h>

// The typefaces behind the two family names the widgets ask for. "Arial"
// becomes Liberation Sans (regular, bold, italic), which has Arial's metrics,
// so every text keeps its width and place; "Verdana" becomes DejaVu Sans.
// Both are built into the library. Linux always takes the built-in ones, so
// that every machine draws the same pixels; Windows keeps its own fonts and
// takes them only where the family is missing (as under Wine).
//
// Returns nullptr for any other font, and where the system's own is kept:
// the framework's lookup applies then. The framework resolves every font
// through the default look-and-feel, so whatever draws these texts needs a
// default look-and-feel that asks here (MVLookAndFeel does). Message thread.
juce::Typeface::Ptr mvTypefaceForFont (const juce::Font& font);
