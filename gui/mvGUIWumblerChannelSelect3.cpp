#include "mvGUIWumblerChannelSelect3.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerChannelSelect3::mvGUIWumblerChannelSelect3()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::channelSelect3_png, mvBinaryData::channelSelect3_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::channelSelect3_png, mvBinaryData::channelSelect3_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerChannelSelect3::~mvGUIWumblerChannelSelect3() = default;

void mvGUIWumblerChannelSelect3::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerChannelSelect3::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerChannelSelect3::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
