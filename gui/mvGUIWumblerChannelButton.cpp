#include "mvGUIWumblerChannelButton.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerChannelButton::mvGUIWumblerChannelButton()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::channelButton_png, mvBinaryData::channelButton_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::channelButton_png, mvBinaryData::channelButton_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerChannelButton::~mvGUIWumblerChannelButton() = default;

void mvGUIWumblerChannelButton::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerChannelButton::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerChannelButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
