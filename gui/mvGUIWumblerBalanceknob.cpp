#include "mvGUIWumblerBalanceknob.h"

#include "mvBinaryData.h"
#include "mvGUIBitmapWidgetHelpers.h"

mvGUIWumblerBalanceknob::mvGUIWumblerBalanceknob()
    : juce::Slider (mvBitmapWidgets::sliderPlaceholderName)
{
    filmStrip = juce::ImageCache::getFromMemory (mvBinaryData::balanceKnob_png, mvBinaryData::balanceKnob_pngSize);
    setSize (knobWidth, knobHeight);
}

mvGUIWumblerBalanceknob::~mvGUIWumblerBalanceknob() = default;

void mvGUIWumblerBalanceknob::setKnobValue (double value)
{
    knobValue = mvBitmapWidgets::clampToRange (value, rangeMinimum, rangeMaximum);
    const int frame = mvBitmapWidgets::filmStripFrame (knobValue, rangeMinimum, rangeMaximum, lastFrame);
    stripTop = -(frame * frameHeight);
    repaint();
}

void mvGUIWumblerBalanceknob::mouseDrag (const juce::MouseEvent&)
{
    // Switches the framework's dragging off: the value box beside the knob
    // is what the user edits.
}

void mvGUIWumblerBalanceknob::paint (juce::Graphics& g)
{
    mvBitmapWidgets::paintFilmStrip (g, filmStrip, stripTop, stripWidth, stripHeight);
}

void mvGUIWumblerBalanceknob::resized()
{
    // The framework slider's own layout never runs.
}
