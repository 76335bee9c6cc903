#include "mvGUISlider.h"

#include "mvGUIBitmapWidgetHelpers.h"

mvGUISlider::mvGUISlider()
    : juce::Slider (mvBitmapWidgets::sliderPlaceholderName)
{
    setSize (100, 20);
    juce::Slider::setRange (rangeMinimum, rangeMaximum, rangeInterval);
}

mvGUISlider::~mvGUISlider() = default;

void mvGUISlider::setBarValue (double value)
{
    barValue = mvBitmapWidgets::clampToRange (value, rangeMinimum, rangeMaximum);
    barLength = mvBitmapWidgets::barLength (barValue, rangeMinimum, rangeMaximum, trackWidth);
    repaint();
    setValue (value, juce::dontSendNotification);
}

void mvGUISlider::mouseDrag (const juce::MouseEvent& e)
{
    if (! isEnabled())
        return;

    juce::Slider::mouseDrag (e);
    setBarValue (mvBitmapWidgets::valueAtX (e.x, rangeMinimum, rangeMaximum, trackWidth));
}

void mvGUISlider::paint (juce::Graphics& g)
{
    mvBitmapWidgets::paintBar (g, { trackWidth, trackHeight, trackColour, trackOutlineColour, trackOutlineThickness,
                                    barColour, barOutlineColour, barOutlineThickness },
                               barLength);
}

void mvGUISlider::resized()
{
    // The framework slider's own layout never runs, so it has no text box.
}

void mvGUISlider::setTrackSize (int width, int height)
{
    trackWidth = width;
    trackHeight = height;
    repaint();
}

void mvGUISlider::setTrackColour (juce::Colour colour)         { trackColour = colour;           repaint(); }
void mvGUISlider::setTrackOutlineColour (juce::Colour colour)  { trackOutlineColour = colour;    repaint(); }
void mvGUISlider::setTrackOutlineThickness (int thickness)     { trackOutlineThickness = thickness; repaint(); }
void mvGUISlider::setBarColour (juce::Colour colour)           { barColour = colour;             repaint(); }
void mvGUISlider::setBarOutlineColour (juce::Colour colour)    { barOutlineColour = colour;      repaint(); }
void mvGUISlider::setBarOutlineThickness (int thickness)       { barOutlineThickness = thickness; repaint(); }
