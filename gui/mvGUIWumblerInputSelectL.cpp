#include "mvGUIWumblerInputSelectL.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerInputSelectL::mvGUIWumblerInputSelectL()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::inputSelectL_png, mvBinaryData::inputSelectL_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::inputSelectL_png, mvBinaryData::inputSelectL_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerInputSelectL::~mvGUIWumblerInputSelectL() = default;

void mvGUIWumblerInputSelectL::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerInputSelectL::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerInputSelectL::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
