#include "mvGUIWumblerChannelSelect1.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerChannelSelect1::mvGUIWumblerChannelSelect1()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::channelSelect1_png, mvBinaryData::channelSelect1_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::channelSelect1_png, mvBinaryData::channelSelect1_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerChannelSelect1::~mvGUIWumblerChannelSelect1() = default;

void mvGUIWumblerChannelSelect1::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerChannelSelect1::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerChannelSelect1::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
