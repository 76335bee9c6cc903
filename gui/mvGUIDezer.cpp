#include "mvGUIDezer.h"

mvGUIDezer::mvGUIDezer()
    : juce::Button ({})
{
    setSize (areaWidth, areaHeight);
}

mvGUIDezer::~mvGUIDezer() = default;

void mvGUIDezer::paintButton (juce::Graphics&, bool, bool)
{
    // Nothing: the logo painted by the background shows through.
}
