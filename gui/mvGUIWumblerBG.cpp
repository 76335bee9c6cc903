#include "mvGUIWumblerBG.h"

#include "mvBinaryData.h"

mvGUIWumblerBG::mvGUIWumblerBG()
{
    backgroundImage = juce::ImageCache::getFromMemory (mvBinaryData::background_png, mvBinaryData::background_pngSize);
    setSize (backgroundWidth, backgroundHeight);
}

mvGUIWumblerBG::~mvGUIWumblerBG() = default;

void mvGUIWumblerBG::paint (juce::Graphics& g)
{
    // White stays visible only if the bitmap failed to decode.
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colours::black);
    g.drawImageWithin (backgroundImage, 0, 0, backgroundWidth, backgroundHeight,
                       juce::RectanglePlacement::centred, false);
}
