#include "mvGUIWumblerPhaseButton.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerPhaseButton::mvGUIWumblerPhaseButton()
    : juce::Button ({})
{
    offImage = juce::ImageCache::getFromMemory (mvBinaryData::phaseButton_png, mvBinaryData::phaseButton_pngSize);
    onImage = juce::ImageCache::getFromMemory (mvBinaryData::phaseButton_png, mvBinaryData::phaseButton_pngSize);
    setSize (buttonWidth, buttonHeight);
    toggleValue = 0.0;
}

mvGUIWumblerPhaseButton::~mvGUIWumblerPhaseButton() = default;

void mvGUIWumblerPhaseButton::setToggleValue (double value)
{
    setToggleState (mvBitmapWidgets::isOn (value), juce::dontSendNotification);
    toggleValue = value;
}

void mvGUIWumblerPhaseButton::clicked()
{
    setToggleValue (mvBitmapWidgets::flipped (toggleValue));
}

void mvGUIWumblerPhaseButton::paintButton (juce::Graphics& g, bool, bool)
{
    // The picture follows the toggle state only, never hover or press.
    const bool on = getToggleState();
    mvBitmapWidgets::paintTwoFrameStrip (g, on ? onImage : offImage, on, buttonWidth, buttonHeight);
}
