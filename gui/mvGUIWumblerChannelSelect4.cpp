#include "mvGUIWumblerChannelSelect4.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerChannelSelect4::mvGUIWumblerChannelSelect4()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::channelSelect4_png, mvBinaryData::channelSelect4_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::channelSelect4_png, mvBinaryData::channelSelect4_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerChannelSelect4::~mvGUIWumblerChannelSelect4() = default;

void mvGUIWumblerChannelSelect4::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerChannelSelect4::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerChannelSelect4::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
