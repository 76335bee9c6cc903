#pragma once

#include <juce_core/juce_core.h>

// Where the factory bank lives. Everything platform-specific about install
// locations stays in this one place.
juce::File mvFactoryBankFile();
