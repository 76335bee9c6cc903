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
#include "mvStyles.h"

#include <cmath>
#include <type_traits>
#include <variant>

namespace
{
    using VP = mvVoiceParameter;
    using mvStyles::mvArrowStyle;

    constexpr auto activeColour = mvStyles::displayLine;
    constexpr auto inactiveColour = mvStyles::displayDim;

    template <class Arrows>
    void setArrowStyle (Arrows& a, mvArrowStyle style)
    {
        a.lineThickness = style.lineThickness;
        a.headSize = style.headSize;
    }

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
    descriptionBox->setFont (mvStyles::infoText.font());
    descriptionBox->setMultiLine (true, true);
    descriptionBox->setReturnKeyStartsNewLine (false);
    descriptionBox->setReadOnly (true);
    descriptionBox->setScrollbarsShown (false);
    descriptionBox->setCaretVisible (true);
    descriptionBox->setPopupMenuEnabled (false);
    mvStyles::applyColours (*descriptionBox, mvStyles::textBox);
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
    setArrowStyle (dryArrow, mvStyles::dryDelayArrow);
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
    g.fillAll (mvColours::white);
    g.setColour (mvColours::black);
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
        mvStyles::applyColours (box, mvStyles::valueBox);
}

void MVPluginAudioProcessorEditor::makeFrequencyBox (std::unique_ptr<mvGUISliderText>& member, int index, mvRect bounds)
{
    using namespace mvLayout::page;
    const auto& style = mvStyles::frequencyBox;
    member = std::make_unique<mvGUISliderText>();
    auto& box = *member;
    addChild (box, true);
    box.addListener (this);
    box.setSliderRange (0.0, 1.0, 0.01);
    box.setBounds (toJuce (bounds));
    box.setTrackSize (frequencyTrackWidth, frequencyTrackHeight);
    mvStyles::applyBarStyle (box, style.bar);
    box.setSliderRange (0.0, 1.0, 0.0005);
    box.setValueAndText (static_cast<double> (parameter (index)));
    box.layoutValueLabel();
    for (const auto& c : style.label)
        box.setLabelColour (c.id, c.colour);
    box.valueLabel.setFont (style.font.font());
    writeFrequencyText (box, parameter (index));
    box.setSuffix (style.suffix);
    box.displayMinimum = style.displayMinimum;
    box.displayMaximum = style.displayMaximum;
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
    mvStyles::applyBarStyle (bar, mvStyles::levelBar);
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
    mvStyles::applyColours (label, mvStyles::infoLabel);
    label.setFont (mvStyles::infoText.font());
    label.setText (text, juce::dontSendNotification);
}

//============================================================================== a channel's children
// A channel's 39 children in the order they are made and added: each
// section's page controls (switch first) with their parameter and place,
// then that section's overview displays. Every channel's page shares the
// same bounds; channel 1's page starts shown.
struct mvChannelRows
{
    using Editor = MVPluginAudioProcessorEditor;
    using Ch = Editor::Channel;
    template <class Widget> using Slot = std::unique_ptr<Widget> Ch::*;

    using PageMember = std::variant<Slot<mvGUIWumblerChannelButton>, Slot<mvGUIWumblerQxvButton>,
                                    Slot<mvGUIWumblerModulationButton>, Slot<mvGUIWumblerPhaseButton>,
                                    Slot<mvGUIWumblerAmpButton>, Slot<mvGUIWumblerPitchshiftButton>,
                                    Slot<mvGUIWumblerFineButton>, Slot<mvGUIWumblerEqButton>,
                                    Slot<juce::Slider>, Slot<mvGUISliderText>>;

    struct PageControl
    {
        PageMember member;
        VP parameter;
        mvRect bounds;
    };

    enum class Overview { delayArrow, balanceKnob, gainBar, qxvStar, modWaveform, phaseCurve, phaseWave,
                          ampWave, pitchArrows, pitchVarWaveform, eqCurve };

    using Row = std::variant<PageControl, Overview>;
    using O = Overview;

    static constexpr Row rows[] =
    {
        PageControl { &Ch::onButton,         VP::OnOff,          mvLayout::page::onButton },
        PageControl { &Ch::gainBox,          VP::Gain,           mvLayout::page::gainBox },
        PageControl { &Ch::delayBox,         VP::Delay,          mvLayout::page::delayBox },
        PageControl { &Ch::balanceBox,       VP::Balance,        mvLayout::page::balanceBox },
        O::delayArrow, O::balanceKnob, O::gainBar,

        PageControl { &Ch::qxvButton,        VP::QXVOnOff,       mvLayout::page::qxvButton },
        PageControl { &Ch::shapeBox,         VP::Shape,          mvLayout::page::shapeBox },
        PageControl { &Ch::shapeFreqShiftBox, VP::ShapeFreqShift, mvLayout::page::shapeFreqShiftBox },
        PageControl { &Ch::depthBox,         VP::Depth,          mvLayout::page::depthBox },
        O::qxvStar,

        PageControl { &Ch::modButton,        VP::ModEnable,      mvLayout::page::modButton },
        PageControl { &Ch::modFreqBox,       VP::ModFreq,        mvLayout::page::modFreqBox },
        PageControl { &Ch::modAmountBox,     VP::ModAmount,      mvLayout::page::modAmountBox },
        O::modWaveform,

        PageControl { &Ch::phaseButton,      VP::PhaseVarEnable, mvLayout::page::phaseButton },
        PageControl { &Ch::phaseRateBox,     VP::PhaseVarRate,   mvLayout::page::phaseRateBox },
        PageControl { &Ch::phaseAmountBox,   VP::PhaseVarAmount, mvLayout::page::phaseAmountBox },
        O::phaseCurve, O::phaseWave,

        PageControl { &Ch::ampButton,        VP::AmpVarEnable,   mvLayout::page::ampButton },
        PageControl { &Ch::ampRateBox,       VP::AmpVarRate,     mvLayout::page::ampRateBox },
        PageControl { &Ch::ampAmountBox,     VP::AmpVarAmount,   mvLayout::page::ampAmountBox },
        O::ampWave,

        PageControl { &Ch::pitchButton,      VP::PitchEnable,    mvLayout::page::pitchButton },
        PageControl { &Ch::pitchShiftBox,    VP::PitchShift,     mvLayout::page::pitchShiftBox },
        PageControl { &Ch::finePitchBox,     VP::FinePitch,      mvLayout::page::finePitchBox },
        O::pitchArrows,

        PageControl { &Ch::pitchVarButton,   VP::PitchVarEnable, mvLayout::page::pitchVarButton },
        PageControl { &Ch::pitchVarRateBox,  VP::PitchVarRate,   mvLayout::page::pitchVarRateBox },
        PageControl { &Ch::pitchVarAmpBox,   VP::PitchVarAmp,    mvLayout::page::pitchVarAmpBox },
        O::pitchVarWaveform,

        PageControl { &Ch::eqButton,         VP::EQEnable,       mvLayout::page::eqButton },
        PageControl { &Ch::highFreqBox,      VP::HF,             mvLayout::page::highFreqBox },
        PageControl { &Ch::highGainBox,      VP::HB,             mvLayout::page::highGainBox },
        PageControl { &Ch::lowFreqBox,       VP::LF,             mvLayout::page::lowFreqBox },
        PageControl { &Ch::lowGainBox,       VP::LB,             mvLayout::page::lowGainBox },
        O::eqCurve,
    };

    static constexpr size_t pageControlCount()
    {
        size_t n = 0;
        for (const auto& row : rows)
            n += std::holds_alternative<PageControl> (row) ? 1 : 0;
        return n;
    }

    static void place (Editor& e, Ch& ch, int voice, const PageControl& control)
    {
        const int index = mvVoiceIndex (voice, control.parameter);
        const bool pageVisible = voice == 1;
        std::visit ([&] (auto member)
        {
            auto& slot = ch.*member;
            using Widget = typename std::remove_reference_t<decltype (slot)>::element_type;
            if constexpr (std::is_same_v<Widget, juce::Slider>)
                e.makeValueBox (slot, index, control.bounds, pageVisible);
            else if constexpr (std::is_same_v<Widget, mvGUISliderText>)
                e.makeFrequencyBox (slot, index, control.bounds);
            else
                e.makeSwitch (slot, index, control.bounds, pageVisible);
        }, control.member);
    }

    static void place (Editor& e, Ch& ch, int voice, Overview display)
    {
        using namespace mvLayout;
        auto at = [voice] (VP k) { return mvVoiceIndex (voice, k); };
        auto row = [voice] (mvRect channel1) { return channelRow (channel1, voice); };
        // The overview displays take their values by the same rules as the refresh.
        auto seed = [&e, &at] (VP k) { e.feedDisplay (at (k), static_cast<double> (e.parameter (at (k))), nullptr); };

        switch (display)
        {
            case O::delayArrow:
            {
                auto& arrow = e.makeDisplay (ch.delayArrow, row (overview::delayArrow));
                arrow.colour = activeColour;
                setArrowStyle (arrow, mvStyles::channelDelayArrow);
                seed (VP::Delay);
                break;
            }
            case O::balanceKnob:
                ch.balanceKnob = std::make_unique<mvGUIWumblerBalanceSmallknob>();
                e.addChild (*ch.balanceKnob, true);
                ch.balanceKnob->setBounds (toJuce (balanceKnob (voice)));
                seed (VP::Balance);
                break;
            case O::gainBar:
                e.makeBar (ch.gainBar, row (overview::gainBar), channelBarTrackWidth, channelBarTrackHeight,
                           e.parameter (at (VP::Gain)));
                break;
            case O::qxvStar:
            {
                auto& star = e.makeDisplay (ch.qxvStar, row (overview::qxvStar));
                seed (VP::Shape);
                seed (VP::ShapeFreqShift);
                seed (VP::Depth);
                star.outlineColour = activeColour;
                star.fillColour = activeColour;
                star.repaint();
                break;
            }
            case O::modWaveform:
            {
                // Channel 3's waveform is placed larger first, then sized like the others.
                auto& mod = e.makeDisplay (ch.modWaveform, voice == 3 ? channel3ModWaveformFirstBounds
                                                                      : row (overview::modWaveform));
                mod.setSize (overview::modWaveform.w, overview::modWaveform.h);
                seed (VP::ModFreq);
                seed (VP::ModAmount);
                mod.colour = activeColour;
                mod.alpha = mvStyles::waveformAlphaOn;
                mod.repaint();
                break;
            }
            case O::phaseCurve:
            {
                auto& curve = e.makeDisplay (ch.phaseCurve, phaseCurve (voice));
                curve.colour = activeColour;
                seed (VP::PhaseVarAmount);
                break;
            }
            case O::phaseWave:
            {
                auto& wave = e.makeDisplay (ch.phaseWave, row (overview::phaseWave));
                wave.colour = activeColour;
                wave.amplitudeFactor = 1.0f;
                wave.repaint();
                seed (VP::PhaseVarRate);
                break;
            }
            case O::ampWave:
            {
                auto& wave = e.makeDisplay (ch.ampWave, row (overview::ampWave));
                seed (VP::AmpVarAmount);
                seed (VP::AmpVarRate);
                wave.colour = activeColour;
                wave.repaint();
                break;
            }
            case O::pitchArrows:
            {
                auto& arrows = e.makeDisplay (ch.pitchArrows, row (overview::pitchArrows));
                arrows.colour = activeColour;
                setArrowStyle (arrows, mvStyles::pitchArrowsAtStart);
                arrows.repaint();
                seed (VP::PitchShift);
                seed (VP::FinePitch);
                break;
            }
            case O::pitchVarWaveform:
            {
                auto& wave = e.makeDisplay (ch.pitchVarWaveform, row (overview::pitchVarWaveform));
                seed (VP::PitchVarRate);
                seed (VP::PitchVarAmp);
                wave.colour = activeColour;
                wave.alpha = mvStyles::waveformAlphaOn;
                wave.repaint();
                break;
            }
            case O::eqCurve:
            {
                // The EQ curve takes its size before its bounds.
                const auto bounds = row (overview::eqCurve);
                ch.eqCurve = std::make_unique<mvGUI2BandEQ>();
                auto& eq = *ch.eqCurve;
                e.addChild (eq, true);
                eq.setSize (bounds.w, bounds.h);
                eq.setBounds (toJuce (bounds));
                for (auto k : { VP::LB, VP::HB, VP::LF, VP::HF })
                    seed (k);
                eq.setColours (activeColour, mvStyles::eqOutlineOn, activeColour, mvStyles::eqOutlineOn,
                               mvStyles::eqLineWidth);
                break;
            }
        }
    }
};

static_assert (mvChannelRows::pageControlCount() == 28, "one row for each of the page members");

void MVPluginAudioProcessorEditor::makeChannel (int voice)
{
    auto& ch = channels[(size_t) voice - 1];
    for (const auto& row : mvChannelRows::rows)
        std::visit ([&] (const auto& r) { mvChannelRows::place (*this, ch, voice, r); }, row);
}

std::array<juce::Component*, 28> MVPluginAudioProcessorEditor::Channel::pageMembers() const
{
    // In the rows' order, which is the page's.
    std::array<juce::Component*, 28> members {};
    size_t n = 0;
    for (const auto& row : mvChannelRows::rows)
        if (const auto* control = std::get_if<mvChannelRows::PageControl> (&row))
            std::visit ([&] (auto member) { members[n++] = (this->*member).get(); }, control->member);
    return members;
}

//============================================================================== parameter to widgets
void MVPluginAudioProcessorEditor::writeFrequencyText (mvGUISliderText& box, float p)
{
    // The bar takes its range's minimum for a parameter that is no number,
    // but the label does not claim 8 Hz for it.
    if (std::isnan (p))
    {
        box.valueLabel.setText (juce::String (noNumberText) + mvStyles::frequencyBox.suffix, juce::dontSendNotification);
        return;
    }
    const auto note = static_cast<float> (mvParameterMaps::shelfNoteSpan * box.barValue);
    const int hz = mvTruncToInt (static_cast<double> (noteToHz (note)));
    box.valueLabel.setText (juce::String (hz) + mvStyles::frequencyBox.suffix, juce::dontSendNotification);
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
    setArrowStyle (*dryDelayArrow, mvStyles::dryDelayArrow);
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

        setArrowStyle (*ch.delayArrow, mvStyles::channelDelayArrow);
        ch.delayArrow->colour = colourFor (on);
        ch.gainBar->setBarColour (colourFor (on));
        ch.balanceKnob->setVisible (on);

        ch.qxvStar->maskColour = qxv ? mvStyles::starMaskOn : mvStyles::starMaskOff;
        ch.qxvStar->repaint();

        ch.modWaveform->colour = activeColour;
        ch.modWaveform->alpha = mod ? mvStyles::waveformAlphaOn : mvStyles::waveformAlphaOff;
        ch.modWaveform->repaint();

        ch.phaseCurve->colour = colourFor (phase);
        ch.phaseCurve->repaint();
        ch.phaseWave->colour = colourFor (phase);
        ch.phaseWave->repaint();

        ch.ampWave->colour = colourFor (amp);
        ch.ampWave->repaint();

        setArrowStyle (*ch.pitchArrows, mvStyles::pitchArrows);
        ch.pitchArrows->colour = colourFor (pitch);
        ch.pitchArrows->repaint();

        ch.pitchVarWaveform->colour = activeColour;
        ch.pitchVarWaveform->alpha = pitchVar ? mvStyles::waveformAlphaOn : mvStyles::waveformAlphaOff;
        ch.pitchVarWaveform->repaint();

        const auto fill = colourFor (eq);
        const auto outline = eq ? mvStyles::eqOutlineOn : mvStyles::eqOutlineOff;
        ch.eqCurve->setColours (fill, outline, fill, outline, mvStyles::eqLineWidth);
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
