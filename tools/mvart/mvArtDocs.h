#pragma once

#include "mvArtBitmaps.h"

// Documentation sheets written to docs/.
juce::Image mvArtContactSheet (const std::vector<mvArtBitmap>& bitmaps, const mvArtType& type);

// Whether the embedded bitmaps the widgets load match the freshly drawn
// ones (byte for byte); the widget sheets are only current if they do.
bool mvArtEmbeddedBitmapsMatch (const std::vector<std::pair<juce::String, juce::MemoryBlock>>& written,
                                juce::StringArray& stale);

// Each widget class in its states, and the window with every widget of
// this set placed where the editor puts it. Empty images when the tool was
// built without the embedded bitmaps.
juce::Image mvArtWidgetSheet (const mvArtType& type);
juce::Image mvArtWindowPreview (const mvArtType& type);
