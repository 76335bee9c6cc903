#include "mvGUIWumblerInputSelectR.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerInputSelectR::mvGUIWumblerInputSelectR()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::inputSelectR_png, mvBinaryData::inputSelectR_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::inputSelectR_png, mvBinaryData::inputSelectR_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerInputSelectR::~mvGUIWumblerInputSelectR() = default;

void mvGUIWumblerInputSelectR::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerInputSelectR::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerInputSelectR::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
