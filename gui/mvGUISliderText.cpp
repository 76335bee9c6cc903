#include "mvGUISliderText.h"

#include "mvGUIBitmapWidgetHelpers.h"

mvGUISliderText::mvGUISliderText()
    : juce::Slider (mvBitmapWidgets::sliderPlaceholderName),
      valueLabel ("valueLabel", "label text")
{
    addAndMakeVisible (valueLabel);
    valueLabel.setFont (mvStyles::sliderTextLabel.font());
    valueLabel.setJustificationType (juce::Justification::centred);
    valueLabel.setEditable (false, true, false);
    mvStyles::applyColours (valueLabel, mvStyles::labelEditor);
    // Every mouse event over the label goes to the bar.
    valueLabel.setInterceptsMouseClicks (false, false);

    setSize (100, 20);
    setSliderRange (rangeMinimum, rangeMaximum, rangeInterval);
}

mvGUISliderText::~mvGUISliderText() = default;

void mvGUISliderText::setValueAndText (double value)
{
    barValue = mvBitmapWidgets::clampToRange (value, rangeMinimum, rangeMaximum);
    barLength = mvBitmapWidgets::barLength (barValue, rangeMinimum, rangeMaximum, trackWidth);
    repaint();

    // barValue serves as the proportion: every owner uses the range 0 to 1.
    const double shown = (displayMaximum - displayMinimum) * barValue + displayMinimum;
    const auto text = juce::String (shown, decimalPlaces) + suffix;
    if (! keepLabelText)
        valueLabel.setText (text, juce::dontSendNotification);

    setValue (value, juce::dontSendNotification);
}

void mvGUISliderText::setSliderRange (double minimum, double maximum, double interval)
{
    juce::Slider::setRange (minimum, maximum, interval);
    rangeMinimum = minimum;
    rangeMaximum = maximum;
    rangeInterval = interval;
}

void mvGUISliderText::layoutValueLabel()
{
    valueLabel.setBounds (0, 0, 78, 13);
}

void mvGUISliderText::setLabelColour (int colourId, juce::Colour colour)
{
    valueLabel.setColour (colourId, colour);
}

void mvGUISliderText::setSuffix (const juce::String& newSuffix)
{
    suffix = newSuffix;
}

void mvGUISliderText::mouseDrag (const juce::MouseEvent& e)
{
    const int x = e.x;
    double value;

    if (e.mods.isShiftDown() || e.mods.isCtrlDown() || e.mods.isAltDown())
    {
        // One interval per event, however far the mouse moved.
        const int step = x > lastDragX ? 1 : -1;
        lastDragX = x;
        value = barValue + step * rangeInterval;
    }
    else
    {
        value = mvBitmapWidgets::valueAtX (x, rangeMinimum, rangeMaximum, trackWidth);
    }

    setValueAndText (value);

    // The framework's own drag is what notifies the listeners.
    if (isEnabled())
        juce::Slider::mouseDrag (e);
}

void mvGUISliderText::mouseDoubleClick (const juce::MouseEvent&)
{
    if (showEditorOnDoubleClick)
        valueLabel.showEditor();
}

void mvGUISliderText::paint (juce::Graphics& g)
{
    mvBitmapWidgets::paintBar (g, { trackWidth, trackHeight, trackColour, trackOutlineColour, trackOutlineThickness,
                                    barColour, barOutlineColour, barOutlineThickness },
                               barLength);
}

void mvGUISliderText::resized()
{
    // The framework slider's own layout never runs, so it has no text box.
}

void mvGUISliderText::setTrackSize (int width, int height)
{
    trackWidth = width;
    trackHeight = height;
    repaint();
}

void mvGUISliderText::setTrackColour (juce::Colour colour)         { trackColour = colour;           repaint(); }
void mvGUISliderText::setTrackOutlineColour (juce::Colour colour)  { trackOutlineColour = colour;    repaint(); }
void mvGUISliderText::setTrackOutlineThickness (int thickness)     { trackOutlineThickness = thickness; repaint(); }
void mvGUISliderText::setBarColour (juce::Colour colour)           { barColour = colour;             repaint(); }
void mvGUISliderText::setBarOutlineColour (juce::Colour colour)    { barOutlineColour = colour;      repaint(); }
void mvGUISliderText::setBarOutlineThickness (int thickness)       { barOutlineThickness = thickness; repaint(); }
