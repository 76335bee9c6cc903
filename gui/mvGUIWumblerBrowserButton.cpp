#include "mvGUIWumblerBrowserButton.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerBrowserButton::mvGUIWumblerBrowserButton()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::browserButton_png, mvBinaryData::browserButton_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::browserButton_png, mvBinaryData::browserButton_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerBrowserButton::~mvGUIWumblerBrowserButton() = default;

void mvGUIWumblerBrowserButton::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerBrowserButton::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerBrowserButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
