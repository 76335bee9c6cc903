#include "mvGUIWumblerBrowserEditButton.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerBrowserEditButton::mvGUIWumblerBrowserEditButton()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::browserEditButton_png, mvBinaryData::browserEditButton_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::browserEditButton_png, mvBinaryData::browserEditButton_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerBrowserEditButton::~mvGUIWumblerBrowserEditButton() = default;

void mvGUIWumblerBrowserEditButton::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerBrowserEditButton::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerBrowserEditButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
