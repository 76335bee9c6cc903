#include "mvGUIWumblerAmpButton.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerAmpButton::mvGUIWumblerAmpButton()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::ampButton_png, mvBinaryData::ampButton_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::ampButton_png, mvBinaryData::ampButton_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerAmpButton::~mvGUIWumblerAmpButton() = default;

void mvGUIWumblerAmpButton::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerAmpButton::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerAmpButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
