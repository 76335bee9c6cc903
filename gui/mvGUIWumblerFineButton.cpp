#include "mvGUIWumblerFineButton.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerFineButton::mvGUIWumblerFineButton()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::fineButton_png, mvBinaryData::fineButton_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::fineButton_png, mvBinaryData::fineButton_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerFineButton::~mvGUIWumblerFineButton() = default;

void mvGUIWumblerFineButton::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerFineButton::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerFineButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
