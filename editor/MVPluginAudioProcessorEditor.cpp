#include "MVPluginAudioProcessorEditor.h"

#include "MVPluginAudioProcessor.h"
#include "mvControlTable.h"
#include "mvHelpers.h"

#include "MVLookAndFeel.h"
#include "mvGUI2BandEQ.h"
#include "mvGUIDelay.h"
#include "mvGUIDezer.h"
#include "mvGUIDisplayHelpers.h"
#include "mvGUIPhaseVar.h"
#include "mvGUIPitchShift.h"
#include "mvGUIPluginVersion.h"
#include "mvGUIPresetLibrary.h"
#include "mvGUIPresetSave.h"
#include "mvGUIQXVColor.h"
#include "mvGUISlider.h"
#include "mvGUISliderText.h"
#include "mvGUISquareWave.h"
#include "mvGUIVU.h"
#include "mvGUIWaveform.h"
#include "mvGUIWumblerAmpButton.h"
#include "mvGUIWumblerBG.h"
#include "mvGUIWumblerBalanceSmallknob.h"
#include "mvGUIWumblerBalanceknob.h"
#include "mvGUIWumblerBrowserButton.h"
#include "mvGUIWumblerBrowserEditButton.h"
#include "mvGUIWumblerChannelButton.h"
#include "mvGUIWumblerChannelSelect1.h"
#include "mvGUIWumblerChannelSelect2.h"
#include "mvGUIWumblerChannelSelect3.h"
#include "mvGUIWumblerChannelSelect4.h"
#include "mvGUIWumblerEqButton.h"
#include "mvGUIWumblerFineButton.h"
#include "mvGUIWumblerInfo.h"
#include "mvGUIWumblerInputSelectL.h"
#include "mvGUIWumblerInputSelectR.h"
#include "mvGUIWumblerMasterDryButton.h"
#include "mvGUIWumblerModulationButton.h"
#include "mvGUIWumblerPhaseButton.h"
#include "mvGUIWumblerPitchshiftButton.h"
#include "mvGUIWumblerPowerButton.h"
#include "mvGUIWumblerQxvButton.h"
#include "mvGUIWumblerStereoSelect.h"

#include <cmath>

namespace
{
    using VP = mvVoiceParameter;

    const juce::Colour activeColour     { 0xCC647276 };
    const juce::Colour inactiveColour   { 0x22647276 };
    const juce::Colour starMaskActive   { 0xFFFFFFFF };
    const juce::Colour starMaskInactive { 0x22FFFFFF };
    const juce::Colour eqOutlineActive  { 0x20647276 };
    const juce::Colour eqOutlineInactive{ 0x00647276 };
    constexpr float eqLineWidth = 0.5f;

    juce::Rectangle<int> toJuce (mvRect r) { return { r.x, r.y, r.w, r.h }; }

    bool isOn (double value) noexcept { return value == 1.0; }

    // Voice 1's names carry "Ch1 "; the other voices their own number.
    juce::String boxName (const mvControlRow& row, int voice)
    {
        juce::String name (row.name);
        if (voice > 1 && name.startsWith ("Ch1 "))
            name = "Ch" + juce::String (voice) + name.substring (3);
        return name;
    }

    // What a box shows for a parameter that is no number, before its suffix.
    const char* const noNumberText = "--";

    template <class ButtonClass>
    double readToggle (const juce::Button& b) { return static_cast<const ButtonClass&> (b).toggleValue; }

    template <class ButtonClass>
    void writeToggle (juce::Button& b, double v) { static_cast<ButtonClass&> (b).setToggleValue (v); }
}

//==============================================================================
MVPluginAudioProcessorEditor::MVPluginAudioProcessorEditor (MVPluginAudioProcessor& processorToUse)
    : juce::AudioProcessorEditor (processorToUse)
{
    lookAndFeel = std::make_unique<MVLookAndFeel>();
    versionText = "R1.1.0";

    using namespace mvLayout;

    backgroundPanel = std::make_unique<mvGUIWumblerBG>();
    addChild (*backgroundPanel, true);
    backgroundPanel->setBounds (toJuce (mvLayout::backgroundPanel));

    logoButton = std::make_unique<mvGUIDezer>();
    addChild (*logoButton, true);
    logoButton->setBounds (toJuce (mvLayout::logoButton));
    logoButton->addListener (this);

    inputMeter = std::make_unique<mvGUIVU>();
    addChild (*inputMeter, true);
    inputMeter->setBounds (toJuce (mvLayout::inputMeter));
    outputMeter = std::make_unique<mvGUIVU>();
    addChild (*outputMeter, true);
    outputMeter->setBounds (toJuce (mvLayout::outputMeter));

    makeLabel (programNumberLabel, mvLayout::programNumberLabel, getProgramNumberText());
    programNumberLabel->setJustificationType (juce::Justification::centred);
    makeLabel (presetNameLabel, mvLayout::presetNameLabel, owner().getPresetName());
    makeLabel (presetCategoryLabel, mvLayout::presetCategoryLabel, owner().getPresetCategory());
    makeLabel (presetSubCategoryLabel, mvLayout::presetSubCategoryLabel, owner().getPresetSubCategory());

    descriptionBox = std::make_unique<juce::TextEditor> ("descEditor", (juce::juce_wchar) 0);
    addChild (*descriptionBox, true);
    descriptionBox->setBounds (toJuce (mvLayout::descriptionBox));
    descriptionBox->setFont (juce::Font (13.0f, juce::Font::bold));
    descriptionBox->setMultiLine (true, true);
    descriptionBox->setReturnKeyStartsNewLine (false);
    descriptionBox->setReadOnly (true);
    descriptionBox->setScrollbarsShown (false);
    descriptionBox->setCaretVisible (true);
    descriptionBox->setPopupMenuEnabled (false);
    descriptionBox->setColour (juce::TextEditor::textColourId, juce::Colour (0xFF1A3038));
    descriptionBox->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00FFFFFF));
    descriptionBox->setColour (juce::TextEditor::highlightColourId, juce::Colour (0x001111EE));
    descriptionBox->setColour (juce::TextEditor::outlineColourId, juce::Colour (0x43647276));
    descriptionBox->setColour (juce::TextEditor::shadowColourId, juce::Colour (0x00000000));
    descriptionBox->setText (owner().getPresetDescription(), false);

    makeSwitch (powerButton, OnButton, mvLayout::powerButton, true);
    makeSwitch (inputLeftButton, LeftButton, mvLayout::inputLeftButton, true);
    makeSwitch (inputRightButton, RightButton, mvLayout::inputRightButton, true);
    makeSwitch (stereoButton, StereoButton, mvLayout::stereoButton, true);
    makeSwitch (channelSelectButton1, Channel1Button, mvLayout::channelSelectButton1, true);
    makeSwitch (channelSelectButton2, Channel2Button, mvLayout::channelSelectButton2, true);
    makeSwitch (channelSelectButton3, Channel3Button, mvLayout::channelSelectButton3, true);
    makeSwitch (channelSelectButton4, Channel4Button, mvLayout::channelSelectButton4, true);
    makeSwitch (libraryButton, LibraryButton, mvLayout::libraryButton, true);
    makeSwitch (editButton, EditButton, mvLayout::editButton, true);

    makeValueBox (dryGainBox, DryGain, mvLayout::dryGainBox, true);
    makeValueBox (dryMixBox, DryMix, mvLayout::dryMixBox, true);
    makeValueBox (masterGainBox, MasterGain, mvLayout::masterGainBox, true);
    makeBar (masterGainBar, mvLayout::masterGainBar, dryBarTrackWidth, dryBarTrackHeight, parameter (MasterGain));
    makeValueBox (dryBalanceBox, DryBalance, mvLayout::dryBalanceBox, true);
    makeValueBox (dryDelayBox, DryDelay, mvLayout::dryDelayBox, true);
    makeSwitch (dryOnButton, DryOnOff, mvLayout::dryOnButton, true);

    auto& dryArrow = makeDisplay (dryDelayArrow, mvLayout::dryDelayArrow);
    dryArrow.colour = activeColour;
    dryArrow.lineThickness = 4;
    dryArrow.headSize = 8;
    dryArrow.setPosition (parameter (DryDelay));

    dryBalanceKnob = std::make_unique<mvGUIWumblerBalanceknob>();
    addChild (*dryBalanceKnob, true);
    dryBalanceKnob->setBounds (toJuce (mvLayout::dryBalanceKnob));
    dryBalanceKnob->setKnobValue (parameter (DryBalance));

    makeBar (dryGainBar, mvLayout::dryGainBar, dryBarTrackWidth, dryBarTrackHeight, parameter (DryGain));
    makeBar (dryMixBar, mvLayout::dryMixBar, dryBarTrackWidth, dryBarTrackHeight, parameter (DryMix));

    for (int voice = 1; voice <= channelCount; ++voice)
        makeChannel (voice);

    presetSavePanel = std::make_unique<mvGUIPresetSave>();
    addChild (*presetSavePanel, false);
    presetSavePanel->setBounds (toJuce (mvLayout::presetSavePanel));

    presetLibrary = std::make_unique<mvGUIPresetLibrary> (&owner());
    addChild (*presetLibrary, false);
    presetLibrary->setBounds (toJuce (mvLayout::presetLibrary));
    if (isOn (parameter (LibraryButton)))
        presetLibrary->setVisible (true);

    infoOverlay = std::make_unique<mvGUIWumblerInfo>();
    addChild (*infoOverlay, false);
    infoOverlay->addListener (this);
    infoOverlay->setBounds (toJuce (mvLayout::infoOverlay));
    infoOverlay->setVisible (false);

    versionLabel = std::make_unique<mvGUIPluginVersion>();
    addChild (*versionLabel, false);
    versionLabel->setBounds (toJuce (mvLayout::versionLabel));
    versionLabel->label->setText (versionText, juce::dontSendNotification);

    setSize (owner().lastUIWidth, owner().lastUIHeight);
    startTimer (50);
    updateSectionStates();
}

MVPluginAudioProcessorEditor::~MVPluginAudioProcessorEditor()
{
    // No tick on a half-destroyed window. The members then go in reverse
    // order of declaration: every child before the look-and-feel, which, if
    // it is still the default, hands that role to another live editor's (or
    // back to the framework's).
    stopTimer();
}

//==============================================================================
MVPluginAudioProcessor& MVPluginAudioProcessorEditor::owner() const noexcept
{
    return static_cast<MVPluginAudioProcessor&> (processor);
}

float MVPluginAudioProcessorEditor::parameter (int index) const
{
    return owner().getParameter (index);
}

void MVPluginAudioProcessorEditor::sendToHost (int index, float value)
{
    // The index-based notifying setter: stores through setParameter and tells
    // every listener, which the wrapper turns into a host automation event.
    juce::AudioProcessor& base = processor;
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    base.setParameterNotifyingHost (index, value);
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
}

juce::String MVPluginAudioProcessorEditor::getProgramNumberText()
{
    const juce::String s (owner().getCurrentProgram());
    if (s.length() == 1)
        return "00" + s;
    if (s.length() == 2)
        return "0" + s;
    return s;
}

void MVPluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFFFFFFFF));
    g.setColour (juce::Colour (0xFF000000));
}

void MVPluginAudioProcessorEditor::resized()
{
    owner().lastUIWidth = getWidth();
    owner().lastUIHeight = getHeight();
}

void MVPluginAudioProcessorEditor::labelTextChanged (juce::Label*) {}

juce::Component* MVPluginAudioProcessorEditor::controlFor (int index) const noexcept
{
    if (! mvIsValidParameterIndex (index))
        return nullptr;
    const auto& c = controls[(size_t) index];
    if (c.box != nullptr)
        return c.box;
    if (c.frequencyBox != nullptr)
        return c.frequencyBox;
    return c.button;
}

double MVPluginAudioProcessorEditor::switchValue (int index) const noexcept
{
    const auto& c = controls[(size_t) index];
    return c.button != nullptr ? c.readSwitch (*c.button) : 0.0;
}

//============================================================================== construction helpers
void MVPluginAudioProcessorEditor::addChild (juce::Component& child, bool visible)
{
    if (visible)
        addAndMakeVisible (child, -1);
    else
        addChildComponent (child, -1);
}

template <class ButtonClass>
void MVPluginAudioProcessorEditor::makeSwitch (std::unique_ptr<ButtonClass>& member, int index, mvRect bounds, bool visible)
{
    member = std::make_unique<ButtonClass>();
    addChild (*member, visible);
    member->addListener (this);
    member->setBounds (toJuce (bounds));
    member->setToggleValue (static_cast<double> (parameter (index)));
    member->setClickingTogglesState (true);

    auto& c = controls[(size_t) index];
    c.button = member.get();
    c.readSwitch = &readToggle<ButtonClass>;
    c.writeSwitch = &writeToggle<ButtonClass>;
}

void MVPluginAudioProcessorEditor::makeValueBox (std::unique_ptr<juce::Slider>& member, int index, mvRect bounds, bool visible)
{
    const auto& row = mvControlTable::rowFor (index);
    member = std::make_unique<juce::Slider> (boxName (row, mvControlTable::voiceOf (index)));
    auto& box = *member;
    addChild (box, visible);
    box.addListener (this);
    box.setRange (row.minimum, row.maximum, row.interval);
    box.setBounds (toJuce (bounds));
    box.setSliderStyle (juce::Slider::LinearBar);
    if (row.suffix != nullptr)
        box.setTextValueSuffix (row.suffix);
    // The framework's own text, unless the parameter is no number.
    box.textFromValueFunction = [this, index, &box] (double v)
    {
        if (controls[(size_t) index].showsNoNumber)
            return juce::String (noNumberText);
        const int places = box.getNumDecimalPlacesToDisplay();
        return places > 0 ? juce::String (v, places) : juce::String (juce::roundToInt (v));
    };
    controls[(size_t) index].box = &box;
    showInBox (index, parameter (index));

    // The dry gain box keeps the look-and-feel's colours.
    if (index != DryGain)
    {
        box.setColour (juce::Slider::backgroundColourId, mvWithAlpha (juce::Colour (0xFFAABBBB), 0.45f));
        box.setColour (juce::Slider::thumbColourId, mvWithAlpha (juce::Colour (0xFFCCCCCC), 0.2f));
        box.setColour (juce::Slider::textBoxOutlineColourId, mvWithAlpha (juce::Colour (0xFFCCCCCC), 0.0f));
        box.setColour (juce::Slider::textBoxTextColourId, mvWithAlpha (juce::Colour (0xFF394A4F), 1.0f));
    }
}

void MVPluginAudioProcessorEditor::makeFrequencyBox (std::unique_ptr<mvGUISliderText>& member, int index, mvRect bounds)
{
    using namespace mvLayout::page;
    member = std::make_unique<mvGUISliderText>();
    auto& box = *member;
    addChild (box, true);
    box.addListener (this);
    box.setSliderRange (0.0, 1.0, 0.01);
    box.setBounds (toJuce (bounds));
    box.setTrackSize (frequencyTrackWidth, frequencyTrackHeight);
    box.setTrackColour (juce::Colour (0x00000000));
    box.setTrackOutlineColour (juce::Colour (0x00000000));
    box.setTrackOutlineThickness (1);
    box.setBarColour (juce::Colour (0x00000000));
    box.setBarOutlineColour (juce::Colour (0x77394A4F));
    box.setBarOutlineThickness (1);
    box.setSliderRange (0.0, 1.0, 0.0005);
    box.setValueAndText (static_cast<double> (parameter (index)));
    box.layoutValueLabel();
    box.setLabelColour (juce::Label::backgroundColourId, juce::Colour (0x00000000));
    box.setLabelColour (juce::Label::textColourId, mvWithAlpha (juce::Colour (0xFF394A4F), 0.9f));
    box.setLabelColour (juce::Label::outlineColourId, juce::Colour (0x00000000));
    box.setLabelColour (juce::TextEditor::highlightedTextColourId, juce::Colour (0xFF000000));
    box.setLabelColour (juce::TextEditor::textColourId, juce::Colour (0xFF000000));
    box.valueLabel.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    writeFrequencyText (box, parameter (index));
    box.setSuffix (" Hz");
    box.displayMinimum = 8.0;
    box.displayMaximum = 13000.0;
    box.decimalPlaces = 1;
    box.showEditorOnDoubleClick = false;
    box.keepLabelText = true;

    box.addMouseListener (&frequencyDragWatcher, false);
    controls[(size_t) index].frequencyBox = &box;
}

void MVPluginAudioProcessorEditor::makeBar (std::unique_ptr<mvGUISlider>& member, mvRect bounds, int trackWidth, int trackHeight, double value)
{
    member = std::make_unique<mvGUISlider>();
    auto& bar = *member;
    addChild (bar, true);
    bar.setBounds (toJuce (bounds));
    bar.setTrackSize (trackWidth, trackHeight);
    bar.setTrackColour (juce::Colour (0x002D342C));
    bar.setTrackOutlineColour (juce::Colour (0x00454E40));
    bar.setTrackOutlineThickness (0);
    bar.setBarColour (juce::Colour (0xCC647276));
    bar.setBarOutlineColour (juce::Colour (0x002D342C));
    bar.setBarOutlineThickness (2);
    bar.setBarValue (value);
    bar.setEnabled (false);
}

template <class Display>
Display& MVPluginAudioProcessorEditor::makeDisplay (std::unique_ptr<Display>& member, mvRect bounds)
{
    member = std::make_unique<Display>();
    addChild (*member, true);
    member->setBounds (toJuce (bounds));
    member->setSize (bounds.w, bounds.h);
    return *member;
}

void MVPluginAudioProcessorEditor::makeLabel (std::unique_ptr<juce::Label>& member, mvRect bounds, const juce::String& text)
{
    member = std::make_unique<juce::Label> (juce::String(), juce::String());
    auto& label = *member;
    addChild (label, true);
    label.setBounds (toJuce (bounds));
    label.setColour (juce::Label::textColourId, juce::Colour (0xFF1A3038));
    label.setColour (juce::Label::outlineColourId, juce::Colour (0x43647276));
    label.setFont (juce::Font (13.0f, juce::Font::bold));
    label.setText (text, juce::dontSendNotification);
}

void MVPluginAudioProcessorEditor::makeChannel (int voice)
{
    using namespace mvLayout;
    namespace pg = mvLayout::page;

    auto& ch = channels[(size_t) voice - 1];
    const bool pageVisible = voice == 1;
    auto at = [voice] (VP p) { return mvVoiceIndex (voice, p); };
    auto p = [this, &at] (VP k) { return parameter (at (k)); };
    auto row = [voice] (mvRect channel1) { return channelRow (channel1, voice); };
    // The overview displays take their values by the same rules as the refresh.
    auto seed = [this, &at, &p] (VP k) { feedDisplay (at (k), static_cast<double> (p (k)), nullptr); };

    makeSwitch (ch.onButton, at (VP::OnOff), pg::onButton, pageVisible);
    makeValueBox (ch.gainBox, at (VP::Gain), pg::gainBox, pageVisible);
    makeValueBox (ch.delayBox, at (VP::Delay), pg::delayBox, pageVisible);
    makeValueBox (ch.balanceBox, at (VP::Balance), pg::balanceBox, pageVisible);

    auto& arrow = makeDisplay (ch.delayArrow, row (overview::delayArrow));
    arrow.colour = activeColour;
    arrow.lineThickness = 2;
    arrow.headSize = 6;
    seed (VP::Delay);

    ch.balanceKnob = std::make_unique<mvGUIWumblerBalanceSmallknob>();
    addChild (*ch.balanceKnob, true);
    ch.balanceKnob->setBounds (toJuce (balanceKnob (voice)));
    seed (VP::Balance);

    makeBar (ch.gainBar, row (overview::gainBar), channelBarTrackWidth, channelBarTrackHeight, p (VP::Gain));

    makeSwitch (ch.qxvButton, at (VP::QXVOnOff), pg::qxvButton, pageVisible);
    makeValueBox (ch.shapeBox, at (VP::Shape), pg::shapeBox, pageVisible);
    makeValueBox (ch.shapeFreqShiftBox, at (VP::ShapeFreqShift), pg::shapeFreqShiftBox, pageVisible);
    makeValueBox (ch.depthBox, at (VP::Depth), pg::depthBox, pageVisible);

    auto& star = makeDisplay (ch.qxvStar, row (overview::qxvStar));
    seed (VP::Shape);
    seed (VP::ShapeFreqShift);
    seed (VP::Depth);
    star.outlineColour = activeColour;
    star.fillColour = activeColour;
    star.repaint();

    makeSwitch (ch.modButton, at (VP::ModEnable), pg::modButton, pageVisible);
    makeValueBox (ch.modFreqBox, at (VP::ModFreq), pg::modFreqBox, pageVisible);
    makeValueBox (ch.modAmountBox, at (VP::ModAmount), pg::modAmountBox, pageVisible);

    // Channel 3's waveform is placed larger first, then sized like the others.
    auto& mod = makeDisplay (ch.modWaveform, voice == 3 ? channel3ModWaveformFirstBounds : row (overview::modWaveform));
    mod.setSize (overview::modWaveform.w, overview::modWaveform.h);
    seed (VP::ModFreq);
    seed (VP::ModAmount);
    mod.colour = activeColour;
    mod.alpha = 1.0f;
    mod.repaint();

    makeSwitch (ch.phaseButton, at (VP::PhaseVarEnable), pg::phaseButton, pageVisible);
    makeValueBox (ch.phaseRateBox, at (VP::PhaseVarRate), pg::phaseRateBox, pageVisible);
    makeValueBox (ch.phaseAmountBox, at (VP::PhaseVarAmount), pg::phaseAmountBox, pageVisible);

    auto& curve = makeDisplay (ch.phaseCurve, phaseCurve (voice));
    curve.colour = activeColour;
    seed (VP::PhaseVarAmount);

    auto& phaseWave = makeDisplay (ch.phaseWave, row (overview::phaseWave));
    phaseWave.colour = activeColour;
    phaseWave.amplitudeFactor = 1.0f;
    phaseWave.repaint();
    seed (VP::PhaseVarRate);

    makeSwitch (ch.ampButton, at (VP::AmpVarEnable), pg::ampButton, pageVisible);
    makeValueBox (ch.ampRateBox, at (VP::AmpVarRate), pg::ampRateBox, pageVisible);
    makeValueBox (ch.ampAmountBox, at (VP::AmpVarAmount), pg::ampAmountBox, pageVisible);

    auto& ampWave = makeDisplay (ch.ampWave, row (overview::ampWave));
    seed (VP::AmpVarAmount);
    seed (VP::AmpVarRate);
    ampWave.colour = activeColour;
    ampWave.repaint();

    makeSwitch (ch.pitchButton, at (VP::PitchEnable), pg::pitchButton, pageVisible);
    makeValueBox (ch.pitchShiftBox, at (VP::PitchShift), pg::pitchShiftBox, pageVisible);
    makeValueBox (ch.finePitchBox, at (VP::FinePitch), pg::finePitchBox, pageVisible);

    auto& arrows = makeDisplay (ch.pitchArrows, row (overview::pitchArrows));
    arrows.colour = activeColour;
    arrows.lineThickness = 2;
    arrows.headSize = 5;
    arrows.repaint();
    seed (VP::PitchShift);
    seed (VP::FinePitch);

    makeSwitch (ch.pitchVarButton, at (VP::PitchVarEnable), pg::pitchVarButton, pageVisible);
    makeValueBox (ch.pitchVarRateBox, at (VP::PitchVarRate), pg::pitchVarRateBox, pageVisible);
    makeValueBox (ch.pitchVarAmpBox, at (VP::PitchVarAmp), pg::pitchVarAmpBox, pageVisible);

    auto& pitchVar = makeDisplay (ch.pitchVarWaveform, row (overview::pitchVarWaveform));
    seed (VP::PitchVarRate);
    seed (VP::PitchVarAmp);
    pitchVar.colour = activeColour;
    pitchVar.alpha = 1.0f;
    pitchVar.repaint();

    makeSwitch (ch.eqButton, at (VP::EQEnable), pg::eqButton, pageVisible);
    makeFrequencyBox (ch.highFreqBox, at (VP::HF), pg::highFreqBox);
    makeValueBox (ch.highGainBox, at (VP::HB), pg::highGainBox, pageVisible);
    makeFrequencyBox (ch.lowFreqBox, at (VP::LF), pg::lowFreqBox);
    makeValueBox (ch.lowGainBox, at (VP::LB), pg::lowGainBox, pageVisible);

    // The EQ curve takes its size before its bounds.
    const auto eqBounds = row (overview::eqCurve);
    ch.eqCurve = std::make_unique<mvGUI2BandEQ>();
    auto& eq = *ch.eqCurve;
    addChild (eq, true);
    eq.setSize (eqBounds.w, eqBounds.h);
    eq.setBounds (toJuce (eqBounds));
    for (auto k : { VP::LB, VP::HB, VP::LF, VP::HF })
        seed (k);
    eq.setColours (activeColour, eqOutlineActive, activeColour, eqOutlineActive, eqLineWidth);
}

std::array<juce::Component*, 28> MVPluginAudioProcessorEditor::Channel::pageMembers() const
{
    return { onButton.get(), gainBox.get(), delayBox.get(), balanceBox.get(),
             qxvButton.get(), shapeBox.get(), shapeFreqShiftBox.get(), depthBox.get(),
             modButton.get(), modFreqBox.get(), modAmountBox.get(),
             phaseButton.get(), phaseRateBox.get(), phaseAmountBox.get(),
             ampButton.get(), ampRateBox.get(), ampAmountBox.get(),
             pitchButton.get(), pitchShiftBox.get(), finePitchBox.get(),
             pitchVarButton.get(), pitchVarRateBox.get(), pitchVarAmpBox.get(),
             eqButton.get(), highFreqBox.get(), highGainBox.get(), lowFreqBox.get(), lowGainBox.get() };
}

//============================================================================== parameter to widgets
void MVPluginAudioProcessorEditor::writeFrequencyText (mvGUISliderText& box, float p)
{
    // The bar takes its range's minimum for a parameter that is no number,
    // but the label does not claim 8 Hz for it.
    if (std::isnan (p))
    {
        box.valueLabel.setText (juce::String (noNumberText) + " Hz", juce::dontSendNotification);
        return;
    }
    const auto note = static_cast<float> (mvParameterMaps::shelfNoteSpan * box.barValue);
    const int hz = mvTruncToInt (static_cast<double> (noteToHz (note)));
    box.valueLabel.setText (juce::String (hz) + " Hz", juce::dontSendNotification);
}

void MVPluginAudioProcessorEditor::showParameter (int index, float value)
{
    auto& c = controls[(size_t) index];
    if (c.button != nullptr)
        c.writeSwitch (*c.button, static_cast<double> (value));
    else if (c.box != nullptr)
        showInBox (index, value);
    else if (c.frequencyBox != nullptr)
    {
        c.frequencyBox->setValueAndText (static_cast<double> (value));
        writeFrequencyText (*c.frequencyBox, value);
    }

    feedDisplay (index, static_cast<double> (value), nullptr);
}

void MVPluginAudioProcessorEditor::showInBox (int index, float p)
{
    // The framework clamps a value outside the box's range. Not-a-number it
    // would keep and try to draw, so the box holds its minimum, an empty bar,
    // and shows no number until the parameter is one again.
    auto& c = controls[(size_t) index];
    const bool wasNoNumber = c.showsNoNumber;
    c.showsNoNumber = std::isnan (p);
    const auto& row = mvControlTable::rowFor (index);
    c.box->setValue (c.showsNoNumber ? row.minimum : row.shownFromParameter (static_cast<double> (p)),
                     juce::dontSendNotification);
    if (c.showsNoNumber != wasNoNumber)
        c.box->updateText();
}

void MVPluginAudioProcessorEditor::feedDisplay (int index, double value, const double* shown)
{
    // Values outside 0..1 go on as they are: each display limits them itself.
    const auto& row = mvControlTable::rowFor (index);
    const int voice = mvControlTable::voiceOf (index);
    Channel* ch = voice > 0 ? &channels[(size_t) voice - 1] : nullptr;
    const auto f = static_cast<float> (value);

    // From a moved box the arrows and amplitudes are computed from the shown
    // value itself, which keeps whole numbers whole (50 x 58 / 100 is 29).
    auto amplitudeOf = [&] { return mvTruncToInt (shown != nullptr ? 50.0 * *shown / 100.0 : 50.0 * value); };

    switch (row.feed)
    {
        case mvDisplayFeed::none:              break;
        case mvDisplayFeed::dryGainBar:        dryGainBar->setBarValue (value); break;
        case mvDisplayFeed::dryMixBar:         dryMixBar->setBarValue (value); break;
        case mvDisplayFeed::masterGainBar:     masterGainBar->setBarValue (value); break;
        case mvDisplayFeed::dryBalanceKnob:    dryBalanceKnob->setKnobValue (value); break;
        case mvDisplayFeed::dryDelayArrow:
            dryDelayArrow->setPosition (shown != nullptr ? static_cast<float> (*shown / 100.0) : f);
            break;
        case mvDisplayFeed::gainBar:           ch->gainBar->setBarValue (value); break;
        case mvDisplayFeed::balanceKnob:       ch->balanceKnob->setKnobValue (value); break;
        case mvDisplayFeed::delayArrow:
            ch->delayArrow->setPosition (static_cast<float> (shown != nullptr ? *shown / 100.0 : 10.0 * value));
            break;
        case mvDisplayFeed::qxvSize:
            ch->qxvStar->sizePercent = mvTruncToInt (100.0 * value);
            ch->qxvStar->repaint();
            break;
        case mvDisplayFeed::qxvAmount:         ch->qxvStar->setAmount (f); break;
        case mvDisplayFeed::qxvOpacity:        ch->qxvStar->setOpacity (f); break;
        case mvDisplayFeed::modAmplitude:
            ch->modWaveform->amplitude = amplitudeOf();
            ch->modWaveform->repaint();
            break;
        case mvDisplayFeed::modSegments:
            ch->modWaveform->segmentCount = mvSegmentsForRate (value);
            ch->modWaveform->repaint();
            break;
        case mvDisplayFeed::phaseWaveSegments: ch->phaseWave->setRate (f); break;
        case mvDisplayFeed::phaseCurve:
            ch->phaseCurve->curveFraction = static_cast<float> (0.5 * value);
            ch->phaseCurve->repaint();
            break;
        case mvDisplayFeed::ampWaveSegments:   ch->ampWave->setRate (f); break;
        case mvDisplayFeed::ampWaveFactor:
            ch->ampWave->amplitudeFactor = f;
            ch->ampWave->repaint();
            break;
        case mvDisplayFeed::eqHighFrequency:   ch->eqCurve->highFrequency = f; ch->eqCurve->repaint(); break;
        case mvDisplayFeed::eqHighGain:        ch->eqCurve->highGain = f;      ch->eqCurve->repaint(); break;
        case mvDisplayFeed::eqLowFrequency:    ch->eqCurve->lowFrequency = f;  ch->eqCurve->repaint(); break;
        case mvDisplayFeed::eqLowGain:         ch->eqCurve->lowGain = f;       ch->eqCurve->repaint(); break;
        case mvDisplayFeed::pitch:
            ch->pitchArrows->pitch = f;
            ch->pitchArrows->updateArrows();
            break;
        case mvDisplayFeed::finePitch:
            ch->pitchArrows->fine = static_cast<float> (value - 0.5);
            ch->pitchArrows->updateArrows();
            break;
        case mvDisplayFeed::pitchVarSegments:
            ch->pitchVarWaveform->segmentCount = mvSegmentsForRate (value);
            ch->pitchVarWaveform->repaint();
            break;
        case mvDisplayFeed::pitchVarAmplitude:
            ch->pitchVarWaveform->amplitude = amplitudeOf();
            ch->pitchVarWaveform->repaint();
            break;
    }
}

//============================================================================== refresh
void MVPluginAudioProcessorEditor::timerCallback()
{
    std::array<float, mvNumParameters> p;
    for (int i = 0; i < mvNumParameters; ++i)
        p[(size_t) i] = parameter (i);

    auto show = [&] (int index) { showParameter (index, p[(size_t) index]); };

    for (int index : { DryOnOff, DryGain, DryMix, DryBalance, DryDelay })
        show (index);

    for (int voice = 1; voice <= mvNumVoices; ++voice)
        for (auto k : mvControlTable::refreshOrder)
            show (mvVoiceIndex (voice, k));

    show (MasterGain);

    for (int index : { OnButton, LeftButton, RightButton, StereoButton, EditButton, LibraryButton })
        show (index);

    presetLibrary->setVisible (isOn (static_cast<double> (p[LibraryButton])));

    for (int index : { Channel1Button, Channel2Button, Channel3Button, Channel4Button })
        show (index);

    auto& proc = owner();
    programNumberLabel->setText (getProgramNumberText(), juce::dontSendNotification);
    presetNameLabel->setText (proc.getPresetName(), juce::dontSendNotification);
    presetCategoryLabel->setText (proc.getPresetCategory(), juce::dontSendNotification);
    presetSubCategoryLabel->setText (proc.getPresetSubCategory(), juce::dontSendNotification);
    descriptionBox->setText (proc.getPresetDescription(), false);

    inputMeter->setLevelLeft (proc.inputLevel[0].load (std::memory_order_relaxed));
    inputMeter->setLevelRight (proc.inputLevel[1].load (std::memory_order_relaxed));
    outputMeter->setLevelLeft (proc.outputLevel[0].load (std::memory_order_relaxed));
    outputMeter->setLevelRight (proc.outputLevel[1].load (std::memory_order_relaxed));

    updateSectionStates();
}

//============================================================================== section states
void MVPluginAudioProcessorEditor::updateSectionStates()
{
    auto colourFor = [] (bool active) { return active ? activeColour : inactiveColour; };

    const bool dryOn = isOn (dryOnButton->toggleValue);
    dryDelayArrow->lineThickness = 4;
    dryDelayArrow->headSize = 8;
    dryDelayArrow->colour = colourFor (dryOn);
    dryGainBar->setBarColour (colourFor (dryOn));
    dryMixBar->setBarColour (colourFor (dryOn));
    dryBalanceKnob->setVisible (dryOn);

    for (int voice = 1; voice <= mvNumVoices; ++voice)
    {
        auto& ch = channels[(size_t) voice - 1];
        const bool on = isOn (ch.onButton->toggleValue);
        const bool qxv = on && isOn (ch.qxvButton->toggleValue);
        const bool mod = on && isOn (ch.modButton->toggleValue);
        const bool phase = on && isOn (ch.phaseButton->toggleValue);
        const bool amp = on && isOn (ch.ampButton->toggleValue);
        const bool pitch = on && isOn (ch.pitchButton->toggleValue);
        const bool pitchVar = pitch && isOn (ch.pitchVarButton->toggleValue);
        const bool eq = on && isOn (ch.eqButton->toggleValue);

        ch.delayArrow->lineThickness = 2;
        ch.delayArrow->headSize = 6;
        ch.delayArrow->colour = colourFor (on);
        ch.gainBar->setBarColour (colourFor (on));
        ch.balanceKnob->setVisible (on);

        ch.qxvStar->maskColour = qxv ? starMaskActive : starMaskInactive;
        ch.qxvStar->repaint();

        ch.modWaveform->colour = activeColour;
        ch.modWaveform->alpha = mod ? 1.0f : 0.2f;
        ch.modWaveform->repaint();

        ch.phaseCurve->colour = colourFor (phase);
        ch.phaseCurve->repaint();
        ch.phaseWave->colour = colourFor (phase);
        ch.phaseWave->repaint();

        ch.ampWave->colour = colourFor (amp);
        ch.ampWave->repaint();

        ch.pitchArrows->lineThickness = 2;
        ch.pitchArrows->headSize = 6;
        ch.pitchArrows->colour = colourFor (pitch);
        ch.pitchArrows->repaint();

        ch.pitchVarWaveform->colour = activeColour;
        ch.pitchVarWaveform->alpha = pitchVar ? 1.0f : 0.2f;
        ch.pitchVarWaveform->repaint();

        const auto fill = colourFor (eq);
        const auto outline = eq ? eqOutlineActive : eqOutlineInactive;
        ch.eqCurve->setColours (fill, outline, fill, outline, eqLineWidth);
    }

    const double pageValues[mvNumVoices] = { channelSelectButton1->toggleValue, channelSelectButton2->toggleValue,
                                             channelSelectButton3->toggleValue, channelSelectButton4->toggleValue };
    for (int voice = 1; voice <= mvNumVoices; ++voice)
    {
        const bool shown = isOn (pageValues[voice - 1]);
        for (auto* member : channels[(size_t) voice - 1].pageMembers())
            member->setVisible (shown);
    }

    repaint();
}

//============================================================================== user edits
void MVPluginAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    if (slider == nullptr)
        return;

    for (int index = 0; index < mvNumParameters; ++index)
    {
        auto& c = controls[(size_t) index];
        const auto& row = mvControlTable::rowFor (index);

        if (c.box == slider)
        {
            // An edit gives the box a number again.
            if (c.showsNoNumber)
            {
                c.showsNoNumber = false;
                c.box->updateText();
            }
            const double v = c.box->getValue();
            const double p = row.parameterFromShown (v);
            sendToHost (index, static_cast<float> (p));
            feedDisplay (index, p, &v);
            return;
        }

        if (c.frequencyBox != nullptr && c.frequencyBox == slider)
        {
            frequencyBoxMoved (index);
            return;
        }
    }
}

void MVPluginAudioProcessorEditor::frequencyBoxMoved (int index)
{
    auto& box = *controls[(size_t) index].frequencyBox;
    const double p = box.barValue;
    sendToHost (index, static_cast<float> (p));
    writeFrequencyText (box, static_cast<float> (p));
    feedDisplay (index, p, nullptr);
}

void MVPluginAudioProcessorEditor::FrequencyDragWatcher::mouseDrag (const juce::MouseEvent& e)
{
    // Runs after the box's own drag handling; sends only what the slider
    // notification did not already send.
    for (int index = 0; index < mvNumParameters; ++index)
    {
        auto* box = editor.controls[(size_t) index].frequencyBox;
        if (box != nullptr && box == e.eventComponent)
        {
            if (static_cast<float> (box->barValue) != editor.parameter (index))
                editor.frequencyBoxMoved (index);
            return;
        }
    }
}

void MVPluginAudioProcessorEditor::selectInGroup (int clicked, int first, int last, bool endsWithSectionStates)
{
    auto& c = controls[(size_t) clicked];
    c.writeSwitch (*c.button, 1.0);
    sendToHost (clicked, 1.0f);

    for (int index = first; index <= last; ++index)
    {
        if (index == clicked)
            continue;
        sendToHost (index, 0.0f);
        // The partners go off at once rather than at the next tick, so no two
        // pages are ever shown together.
        auto& partner = controls[(size_t) index];
        partner.writeSwitch (*partner.button, 0.0);
    }

    if (endsWithSectionStates)
        updateSectionStates();
}

void MVPluginAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return;

    if (button == logoButton.get())
    {
        const bool show = ! infoOverlay->isShowing();
        infoOverlay->setVisible (show);
        versionLabel->setVisible (show);
        return;
    }

    if (button == infoOverlay.get())
    {
        infoOverlay->setVisible (false);
        versionLabel->setVisible (false);
        return;
    }

    int index = 0;
    while (index < mvNumParameters && controls[(size_t) index].button != button)
        ++index;
    if (index == mvNumParameters)
        return;

    if (index >= LeftButton && index <= StereoButton)
        selectInGroup (index, LeftButton, StereoButton, false);
    else if (index >= EditButton && index <= LibraryButton)
        selectInGroup (index, EditButton, LibraryButton, true);
    else if (index >= Channel1Button && index <= Channel4Button)
        selectInGroup (index, Channel1Button, Channel4Button, true);
    else
    {
        const auto& c = controls[(size_t) index];
        sendToHost (index, static_cast<float> (c.readSwitch (*c.button)));
        if (index != OnButton)
            updateSectionStates();
    }
}
