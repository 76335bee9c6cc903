#include "mvGUIWumblerChannelSelect2.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerChannelSelect2::mvGUIWumblerChannelSelect2()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::channelSelect2_png, mvBinaryData::channelSelect2_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::channelSelect2_png, mvBinaryData::channelSelect2_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerChannelSelect2::~mvGUIWumblerChannelSelect2() = default;

void mvGUIWumblerChannelSelect2::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerChannelSelect2::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerChannelSelect2::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
