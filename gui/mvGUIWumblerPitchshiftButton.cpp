#include "mvGUIWumblerPitchshiftButton.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerPitchshiftButton::mvGUIWumblerPitchshiftButton()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::pitchshiftButton_png, mvBinaryData::pitchshiftButton_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::pitchshiftButton_png, mvBinaryData::pitchshiftButton_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerPitchshiftButton::~mvGUIWumblerPitchshiftButton() = default;

void mvGUIWumblerPitchshiftButton::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerPitchshiftButton::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerPitchshiftButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
