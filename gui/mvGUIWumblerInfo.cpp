#include "mvGUIWumblerInfo.h"

#include "mvBinaryData.h"

mvGUIWumblerInfo::mvGUIWumblerInfo()
    : juce::Button ({})
{
    overlayImage = juce::ImageCache::getFromMemory (mvBinaryData::infoOverlay_png, mvBinaryData::infoOverlay_pngSize);
    setSize (overlayWidth, overlayHeight);
}

mvGUIWumblerInfo::~mvGUIWumblerInfo() = default;

void mvGUIWumblerInfo::paintButton (juce::Graphics& g, bool, bool)
{
    g.setColour (juce::Colours::black);
    g.drawImageWithin (overlayImage, 0, 0, overlayWidth, overlayHeight,
                       juce::RectanglePlacement::centred, false);
}
