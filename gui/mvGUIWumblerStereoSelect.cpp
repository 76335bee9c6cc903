#include "mvGUIWumblerStereoSelect.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerStereoSelect::mvGUIWumblerStereoSelect()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::stereoSelect_png, mvBinaryData::stereoSelect_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::stereoSelect_png, mvBinaryData::stereoSelect_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerStereoSelect::~mvGUIWumblerStereoSelect() = default;

void mvGUIWumblerStereoSelect::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerStereoSelect::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerStereoSelect::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
