#include "mvGUIWumblerBalanceSmallknob.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerBalanceSmallknob::mvGUIWumblerBalanceSmallknob()
    : juce::Slider (mvBitmapWidgets::sliderPlaceholderName)
{
    filmStrip = juce::ImageCache::getFromMemory (mvBinaryData::balanceSmallKnob_png, mvBinaryData::balanceSmallKnob_pngSize);
    setSize (knobWidth, knobHeight);
}

mvGUIWumblerBalanceSmallknob::~mvGUIWumblerBalanceSmallknob() = default;

void mvGUIWumblerBalanceSmallknob::setKnobValue (double value)
{
    knobValue = mvBitmapWidgets::clampToRange (value, rangeMinimum, rangeMaximum);
    const int frame = mvBitmapWidgets::filmStripFrame (knobValue, rangeMinimum, rangeMaximum, lastFrame);
    stripTop = -(frame * frameHeight);
    repaint();
}

void mvGUIWumblerBalanceSmallknob::mouseDrag (const juce::MouseEvent&)
{
    // Switches the framework's dragging off: the value box beside the knob
    // is what the user edits.
}

void mvGUIWumblerBalanceSmallknob::paint (juce::Graphics& g)
{
    mvBitmapWidgets::paintFilmStrip (g, filmStrip, stripTop, stripWidth, stripHeight);
}

void mvGUIWumblerBalanceSmallknob::resized()
{
    // The framework slider's own layout never runs.
}
