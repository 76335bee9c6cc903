#include "mvGUIWumblerMasterDryButton.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerMasterDryButton::mvGUIWumblerMasterDryButton()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::masterDryButton_png, mvBinaryData::masterDryButton_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::masterDryButton_png, mvBinaryData::masterDryButton_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerMasterDryButton::~mvGUIWumblerMasterDryButton() = default;

void mvGUIWumblerMasterDryButton::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerMasterDryButton::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerMasterDryButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
