// The plug-in window against a real processor: its children, layout and
// seeding, the refresh tick, the slider and button callbacks with what the
// host is told, channel pages, section dimming, the remembered size and two
// windows at once.
#include <gtest/gtest.h>

#include "MVPluginAudioProcessor.h"
#include "MVPluginAudioProcessorEditor.h"
#include "mvGuiTestSupport.h"
#include "mvNoFactoryBank.h"

#include "MVLookAndFeel.h"
#include "mvGUI2BandEQ.h"
#include "mvGUIDelay.h"
#include "mvGUIDezer.h"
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
#include <functional>
#include <limits>
#include <set>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace
{
    using VP = mvVoiceParameter;
    using Editor = MVPluginAudioProcessorEditor;

    std::unique_ptr<MVPluginAudioProcessor> makeProcessor()
    {
        mvtest::useEmptyDataHome();
        return std::make_unique<MVPluginAudioProcessor>();
    }

    // Every parameter change the processor announces, as the wrapper hears it.
    struct HostLog : juce::AudioProcessorListener
    {
        std::vector<std::pair<int, float>> changes;

        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            changes.emplace_back (index, value);
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    };

    // Where a fresh delay arrow of the same size and head puts a value.
    int arrowPosition (int width, int height, int head, float value)
    {
        mvGUIDelay reference;
        reference.setSize (width, height);
        reference.headSize = head;
        reference.setPosition (value);
        return reference.position;
    }

    struct EditorFixture : ::testing::Test
    {
        std::unique_ptr<MVPluginAudioProcessor> processor = makeProcessor();
        HostLog log;
        std::unique_ptr<Editor> editor;

        // The browser lies over the channel page; most tests want the page.
        void SetUp() override
        {
            processor->setParameter (LibraryButton, 0.0f);
            processor->setParameter (Channel1Button, 1.0f);
        }
        void TearDown() override
        {
            editor.reset();
            processor->removeListener (&log);
        }

        Editor& open()
        {
            editor.reset (static_cast<Editor*> (processor->createEditor()));
            processor->addListener (&log);
            return *editor;
        }

        void automate (int index, float value) { processor->setParameter (index, value); }
        Editor::Channel& channel (int v) { return editor->channels[(size_t) v - 1]; }
        juce::Slider& box (int index) { return *dynamic_cast<juce::Slider*> (editor->controlFor (index)); }
    };
}

//============================================================================== construction
TEST_F (EditorFixture, MakesItsChildrenInOrderWithTheirNames)
{
    auto& e = open();
    ASSERT_EQ (e.getNumChildComponents(), 190);
    EXPECT_EQ (e.getWidth(), 861);
    EXPECT_EQ (e.getHeight(), 513);

    const juce::Component* globals[] = {
        e.backgroundPanel.get(), e.logoButton.get(), e.inputMeter.get(), e.outputMeter.get(),
        e.programNumberLabel.get(), e.presetNameLabel.get(), e.presetCategoryLabel.get(), e.presetSubCategoryLabel.get(),
        e.descriptionBox.get(),
        e.powerButton.get(), e.inputLeftButton.get(), e.inputRightButton.get(), e.stereoButton.get(),
        e.channelSelectButton1.get(), e.channelSelectButton2.get(), e.channelSelectButton3.get(), e.channelSelectButton4.get(),
        e.libraryButton.get(), e.editButton.get(),
        e.dryGainBox.get(), e.dryMixBox.get(), e.masterGainBox.get(), e.masterGainBar.get(), e.dryBalanceBox.get(),
        e.dryDelayBox.get(), e.dryOnButton.get(), e.dryDelayArrow.get(), e.dryBalanceKnob.get(), e.dryGainBar.get(),
        e.dryMixBar.get() };
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ (e.getChildComponent (i), globals[i]) << "child " << i;

    EXPECT_EQ (e.descriptionBox->getName(), "descEditor");
    EXPECT_EQ (e.dryGainBox->getName(), "Dry Gain");
    EXPECT_EQ (e.dryMixBox->getName(), "Dry - Wet Mix");
    EXPECT_EQ (e.masterGainBox->getName(), "Master Gain");
    EXPECT_EQ (e.dryBalanceBox->getName(), "Dry Balance");
    EXPECT_EQ (e.dryDelayBox->getName(), "Dry Delay");

    // Creation position within a channel block and the box's name there.
    const struct { int created; const char* name; } boxes[] = {
        { 2, "Gain" }, { 3, "Delay" }, { 4, "Ch# Balance" }, { 9, "Shape" }, { 10, "ShapeFreqShift" },
        { 11, "Depth" }, { 14, "Ch# Mod Freq" }, { 15, "Ch# Mod Amount" }, { 18, "Ch# PhaseVar Rate" },
        { 19, "Ch# PhaseVar Amount" }, { 23, "Ch# AmpVar Rate" }, { 24, "Ch# AmpVar Amount" },
        { 27, "Ch# Pitch Shift" }, { 28, "Ch# Fine Pitch" }, { 31, "Ch# PitchVarRate" }, { 32, "Ch# PitchVarAmp" },
        { 36, "Ch# EQ HB" }, { 38, "Ch# EQ LB" } };
    for (int v = 1; v <= 4; ++v)
    {
        const int base = 30 + 39 * (v - 1) - 1;
        for (auto b : boxes)
        {
            auto* child = e.getChildComponent (base + b.created);
            EXPECT_EQ (typeid (*child), typeid (juce::Slider)) << v << " " << b.name;
            EXPECT_EQ (child->getName(), juce::String (b.name).replace ("#", juce::String (v))) << v;
        }
        auto& ch = channel (v);
        EXPECT_EQ (e.getChildComponent (base + 1), ch.onButton.get());
        EXPECT_EQ (e.getChildComponent (base + 12), ch.qxvStar.get());
        EXPECT_EQ (e.getChildComponent (base + 20), ch.phaseCurve.get());
        EXPECT_EQ (e.getChildComponent (base + 21), ch.phaseWave.get());
        EXPECT_EQ (e.getChildComponent (base + 35), ch.highFreqBox.get());
        EXPECT_EQ (e.getChildComponent (base + 39), ch.eqCurve.get());
    }

    EXPECT_EQ (e.getChildComponent (186), e.presetSavePanel.get());
    EXPECT_EQ (e.getChildComponent (187), e.presetLibrary.get());
    EXPECT_EQ (e.getChildComponent (188), e.infoOverlay.get());
    EXPECT_EQ (e.getChildComponent (189), e.versionLabel.get());

    int plainSliders = 0, frequencyBoxes = 0, buttons = 0;
    for (auto* child : e.getChildren())
    {
        plainSliders += typeid (*child) == typeid (juce::Slider) ? 1 : 0;
        frequencyBoxes += dynamic_cast<mvGUISliderText*> (child) != nullptr ? 1 : 0;
        buttons += dynamic_cast<juce::Button*> (child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ (plainSliders, 77);
    EXPECT_EQ (frequencyBoxes, 8);
    EXPECT_EQ (buttons, 45);

    // Every parameter has exactly one control, each a different child.
    std::set<juce::Component*> distinct;
    for (int i = 0; i < mvNumParameters; ++i)
    {
        ASSERT_NE (e.controlFor (i), nullptr) << i;
        distinct.insert (e.controlFor (i));
    }
    EXPECT_EQ (distinct.size(), 128u);

    EXPECT_FALSE (e.infoOverlay->isVisible());
    EXPECT_FALSE (e.versionLabel->isVisible());
    EXPECT_FALSE (e.presetSavePanel->isVisible());
    EXPECT_EQ (e.versionLabel->label->getText(), "R1.1.0");
}

TEST_F (EditorFixture, PlacesChildrenFromTheLayoutTable)
{
    auto& e = open();
    const struct { juce::Component* c; juce::Rectangle<int> r; } cases[] = {
        { e.backgroundPanel.get(), { 0, 0, 861, 513 } },
        { e.powerButton.get(), { 49, 25, 46, 34 } },
        { e.stereoButton.get(), { 156, 37, 10, 13 } },
        { e.dryGainBox.get(), { 43, 334, 78, 16 } },
        { e.masterGainBox.get(), { 43, 424, 78, 13 } },
        { e.dryDelayArrow.get(), { 39, 85, 164, 40 } },
        { channel (1).balanceKnob.get(), { 167, 73, 51, 30 } },
        { channel (2).balanceKnob.get(), { 167, 133, 70, 37 } },
        { channel (3).modWaveform.get(), { 311, 200, 76, 46 } },
        { channel (1).phaseCurve.get(), { 399, 105, 75, 24 } },
        { channel (2).phaseCurve.get(), { 398, 165, 75, 24 } },
        { channel (4).phaseCurve.get(), { 398, 285, 76, 21 } },
        { channel (4).eqCurve.get(), { 743, 259, 76, 48 } },
        { channel (1).eqButton.get(), { 746, 319, 70, 10 } },
        { channel (1).highFreqBox.get(), { 742, 335, 78, 11 } },
        { channel (1).lowGainBox.get(), { 742, 424, 78, 13 } },
        { channel (1).pitchVarRateBox.get(), { 655, 334, 78, 13 } },
        { e.channelSelectButton2.get(), { 122, 466, 24, 23 } },
        { e.presetLibrary.get(), { 131, 313, 696, 141 } },
        { e.infoOverlay.get(), { 33, 71, 794, 383 } },
        { e.versionLabel.get(), { 441, 310, 70, 20 } },
        { e.descriptionBox.get(), { 311, 411, 421, 41 } },
    };
    for (auto c : cases)
        EXPECT_EQ (c.c->getBounds(), c.r) << c.c->getName() << " " << typeid (*c.c).name();

    // The four pages lie on the same places.
    for (int v = 2; v <= 4; ++v)
    {
        const auto first = channel (1).pageMembers();
        const auto other = channel (v).pageMembers();
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_EQ (other[i]->getBounds(), first[i]->getBounds()) << v << " " << i;
    }
}

TEST_F (EditorFixture, SeedsEveryChildSilentlyFromTheParameters)
{
    const struct { int index; float value; } seeds[] = {
        { mvVoiceIndex (2, VP::Delay), 0.101f }, { DryDelay, 1.0f }, { Depth, 0.259f }, { Shape, 0.259f },
        { mvVoiceIndex (1, VP::HF), 0.5f }, { OnButton, 0.5f }, { LibraryButton, 1.0f },
        { mvVoiceIndex (3, VP::ModFreq), 0.05f }, { mvVoiceIndex (4, VP::PitchShift), 0.25f } };
    for (auto s : seeds)
        automate (s.index, s.value);

    processor->addListener (&log);
    auto& e = open();
    EXPECT_TRUE (log.changes.empty());

    EXPECT_DOUBLE_EQ (channel (2).delayBox->getValue(), 101.0);
    EXPECT_EQ (channel (2).delayArrow->position, arrowPosition (73, 20, 6, 1.01f));
    EXPECT_EQ (e.dryDelayArrow->position, arrowPosition (164, 40, 8, 1.0f));
    EXPECT_EQ (channel (1).qxvStar->sizePercent, 25);
    EXPECT_EQ (channel (1).qxvStar->amount, 26);
    EXPECT_EQ (channel (3).modWaveform->segmentCount, 5);
    EXPECT_DOUBLE_EQ (channel (4).pitchShiftBox->getValue(), -9.0);
    EXPECT_EQ (channel (1).highFreqBox->valueLabel.getText(), "320 Hz");

    EXPECT_EQ (e.powerButton->toggleValue, 0.5);
    EXPECT_FALSE (e.powerButton->getToggleState());
    EXPECT_TRUE (e.presetLibrary->isVisible());
    EXPECT_EQ (e.programNumberLabel->getText(), "000");

    // A suffix on every box but the two QXV shape boxes.
    EXPECT_EQ (channel (1).shapeBox->getTextFromValue (26.0), "26");
    EXPECT_EQ (channel (1).shapeFreqShiftBox->getTextFromValue (3.0), "3");
    EXPECT_EQ (channel (1).delayBox->getTextFromValue (50.0), "50.0 ms");
    EXPECT_EQ (channel (1).balanceBox->getTextFromValue (0.0), "0.00 %");
    EXPECT_EQ (e.masterGainBox->getTextFromValue (0.0), "0.0 db");
    EXPECT_EQ (channel (1).finePitchBox->getTextFromValue (1.0), "1.00 sem");

    // The dry gain box alone shows the look-and-feel's colours.
    EXPECT_FALSE (e.dryGainBox->isColourSpecified (juce::Slider::backgroundColourId));
    const struct { int id; juce::uint32 argb; } colours[] = {
        { juce::Slider::backgroundColourId, 0x73AABBBB }, { juce::Slider::thumbColourId, 0x33CCCCCC },
        { juce::Slider::textBoxOutlineColourId, 0x00CCCCCC }, { juce::Slider::textBoxTextColourId, 0xFF394A4F } };
    for (auto c : colours)
        for (auto* b : { e.dryMixBox.get(), channel (3).pitchVarAmpBox.get() })
            EXPECT_EQ (b->findColour (c.id).getARGB(), c.argb) << b->getName();
}

TEST_F (EditorFixture, GivesProgramNumbersThreeDigits)
{
    auto& e = open();
    const struct { int program; const char* text; } cases[] = {
        { 0, "000" }, { 7, "007" }, { 9, "009" }, { 10, "010" }, { 42, "042" }, { 99, "099" }, { 100, "100" }, { 127, "127" } };
    for (auto c : cases)
    {
        processor->setCurrentProgram (c.program);
        EXPECT_EQ (e.getProgramNumberText(), c.text);
    }
}

//============================================================================== slider callbacks
TEST_F (EditorFixture, BoxEditsReachTheHostThroughTheControlTable)
{
    open();
    struct Case
    {
        int index;
        double shown;
        float sent;
        std::function<void()> check;
    };
    auto& ch1 = channel (1);
    auto& ch3 = channel (3);
    const Case cases[] = {
        { DryGain, -20.0, 0.0f, [&] { EXPECT_EQ (editor->dryGainBar->barValue, 0.0); } },
        { DryGain, 0.0, 1.0f, [&] { EXPECT_EQ (editor->dryGainBar->barValue, 1.0); } },
        { MasterGain, 0.0, 0.5f, [&] { EXPECT_EQ (editor->masterGainBar->barValue, 0.5); } },
        { DryMix, 25.0, 0.25f, [&] { EXPECT_EQ (editor->dryMixBar->barValue, 0.25); } },
        { DryBalance, -100.0, 0.0f, [&] { EXPECT_EQ (editor->dryBalanceKnob->knobValue, 0.0); } },
        { DryDelay, 100.0, 1.0f, [&] { EXPECT_EQ (editor->dryDelayArrow->position, arrowPosition (164, 40, 8, 1.0f)); } },
        { mvVoiceIndex (1, VP::Delay), 1.0, 0.001f, [&] { EXPECT_EQ (ch1.delayArrow->position, arrowPosition (73, 20, 6, 0.01f)); } },
        { mvVoiceIndex (1, VP::Delay), 101.0, 0.101f, [&] { EXPECT_EQ (ch1.delayArrow->position, arrowPosition (73, 20, 6, 1.01f)); } },
        { mvVoiceIndex (1, VP::Gain), -10.0, 0.5f, [&] { EXPECT_EQ (ch1.gainBar->barValue, 0.5); } },
        { mvVoiceIndex (1, VP::Balance), 50.0, 0.75f, [&] { EXPECT_EQ (ch1.balanceKnob->knobValue, 0.75); } },
        { mvVoiceIndex (1, VP::PitchVarRate), 3.0, 1.0f, [&] { EXPECT_EQ (ch1.pitchVarWaveform->segmentCount, 24); } },
        { mvVoiceIndex (1, VP::PitchVarRate), 0.2, 0.0f, [&] { EXPECT_EQ (ch1.pitchVarWaveform->segmentCount, 4); } },
        { mvVoiceIndex (1, VP::PitchVarRate), 1.6, 0.5f, [&] { EXPECT_EQ (ch1.pitchVarWaveform->segmentCount, 14); } },
        { mvVoiceIndex (1, VP::PitchVarAmp), 58.0, 0.58f, [&] { EXPECT_EQ (ch1.pitchVarWaveform->amplitude, 29); } },
        { Depth, 29.0, 0.29f, [&] { EXPECT_EQ (ch1.qxvStar->sizePercent, 28); } },
        { Shape, 29.0, 0.29f, [&] { EXPECT_EQ (ch1.qxvStar->amount, 29); } },
        { ShapeFreqShift, 71.0, 0.71f, [&] { EXPECT_EQ (ch1.qxvStar->opacity, 71); } },
        { mvVoiceIndex (1, VP::FinePitch), -1.0, 0.0f, [&] { EXPECT_EQ (ch1.pitchArrows->fine, -0.5f); } },
        { mvVoiceIndex (1, VP::FinePitch), 1.0, 1.0f, [&] { EXPECT_EQ (ch1.pitchArrows->fine, 0.5f); } },
        { mvVoiceIndex (1, VP::PitchShift), -6.0, 0.5f, [&] { EXPECT_EQ (ch1.pitchArrows->pitch, 0.5f); } },
        { mvVoiceIndex (3, VP::ModFreq), 8.0, 1.0f, [&] { EXPECT_EQ (ch3.modWaveform->segmentCount, 24); } },
        { mvVoiceIndex (3, VP::ModFreq), 0.0, 0.0f, [&] { EXPECT_EQ (ch3.modWaveform->segmentCount, 4); } },
        { mvVoiceIndex (3, VP::ModAmount), 100.0, 1.0f, [&] { EXPECT_EQ (ch3.modWaveform->amplitude, 50); } },
        { mvVoiceIndex (3, VP::PhaseVarRate), 3.0, 1.0f, [&] { EXPECT_EQ (ch3.phaseWave->segmentCount, 24); } },
        { mvVoiceIndex (3, VP::PhaseVarAmount), 50.0, 0.5f, [&] { EXPECT_EQ (ch3.phaseCurve->curveFraction, 0.25f); } },
        { mvVoiceIndex (3, VP::AmpVarRate), 0.5, 0.0f, [&] { EXPECT_EQ (ch3.ampWave->segmentCount, 4); } },
        { mvVoiceIndex (3, VP::AmpVarAmount), 40.0, 0.4f, [&] { EXPECT_EQ (ch3.ampWave->amplitudeFactor, 0.4f); } },
        { mvVoiceIndex (3, VP::HB), 12.0, 1.0f, [&] { EXPECT_EQ (ch3.eqCurve->highGain, 1.0f); } },
        { mvVoiceIndex (3, VP::LB), -6.0, 0.25f, [&] { EXPECT_EQ (ch3.eqCurve->lowGain, 0.25f); } },
        { mvVoiceIndex (4, VP::Balance), 0.0, 0.5f, [&] { EXPECT_EQ (channel (4).balanceKnob->knobValue, 0.5); } },
    };

    for (const auto& c : cases)
    {
        auto& b = box (c.index);
        // Start elsewhere, so that the edit is a real change.
        b.setValue (c.shown == b.getMinimum() ? b.getMaximum() : b.getMinimum(), juce::dontSendNotification);
        log.changes.clear();
        b.setValue (c.shown, juce::sendNotificationSync);

        ASSERT_EQ (log.changes.size(), 1u) << b.getName() << " at " << c.shown;
        EXPECT_EQ (log.changes[0].first, c.index) << b.getName();
        EXPECT_FLOAT_EQ (log.changes[0].second, c.sent) << b.getName() << " at " << c.shown;
        EXPECT_FLOAT_EQ (processor->getParameter (c.index), c.sent) << b.getName();
        c.check();
    }
}

TEST_F (EditorFixture, ADragOnAValueBoxSendsEveryStep)
{
    automate (MasterGain, 0.5f);
    open();
    mvtest::DesktopHost host (*editor);
    ASSERT_TRUE (host.hasPeer());
    mvtest::Mouse mouse (host);

    auto& b = *editor->masterGainBox;
    mouse.dragAlong (b, { 39, 6 }, { 45, 52, 60 });

    ASSERT_FALSE (log.changes.empty());
    for (auto& c : log.changes)
        EXPECT_EQ (c.first, MasterGain);
    const float last = static_cast<float> ((b.getValue() + 20.0) / 40.0);
    EXPECT_FLOAT_EQ (log.changes.back().second, last);
    EXPECT_FLOAT_EQ (processor->getParameter (MasterGain), last);
    EXPECT_NEAR (editor->masterGainBar->barValue, last, 1e-6);
    EXPECT_GT (last, 0.5f);   // dragged to the right of the centre value
}

// Dragging to either end changes no framework slider value, so no slider
// notification comes; the editor watches the drag itself so that 0 and 1
// still reach the host (without it, x 0 would leave 1/78 there, and a drag
// past the right end whatever the box held before).
TEST_F (EditorFixture, AFrequencyBoxDragSendsItsBarValueAndWritesHz)
{
    open();
    mvtest::DesktopHost host (*editor);
    mvtest::Mouse mouse (host);
    auto& hf = *channel (1).highFreqBox;
    const int index = mvVoiceIndex (1, VP::HF);

    const struct { int x; float sent; const char* text; } cases[] = {
        { 39, 0.5f, "320 Hz" }, { 0, 0.0f, "8 Hz" }, { 200, 1.0f, "12541 Hz" }, { 20, 20.0f / 78.0f, "53 Hz" },
        { 78, 1.0f, "12541 Hz" } };
    for (auto c : cases)
    {
        log.changes.clear();
        mouse.dragAlong (hf, { 20, 5 }, { c.x + 1, c.x });
        ASSERT_FALSE (log.changes.empty()) << c.x;
        EXPECT_EQ (log.changes.back().first, index);
        EXPECT_FLOAT_EQ (log.changes.back().second, c.sent) << c.x;
        EXPECT_EQ (hf.valueLabel.getText(), c.text);
        EXPECT_FLOAT_EQ (processor->getParameter (index), c.sent);
        EXPECT_EQ (channel (1).eqCurve->highFrequency, c.sent);
    }
}

//============================================================================== refresh
TEST_F (EditorFixture, TheTickFollowsTheProcessorWithoutEchoes)
{
    auto& e = open();
    const int hf2 = mvVoiceIndex (2, VP::HF), lf2 = mvVoiceIndex (2, VP::LF);
    const struct { int index; float value; } automation[] = {
        { DryDelay, 0.5f }, { mvVoiceIndex (1, VP::Delay), 0.05f }, { Depth, 0.999f }, { Shape, 0.999f },
        { mvVoiceIndex (2, VP::ModFreq), 0.049f }, { mvVoiceIndex (3, VP::ModFreq), 0.05f },
        { mvVoiceIndex (4, VP::ModFreq), 1.0f }, { hf2, 0.25f }, { lf2, 0.75f },
        { mvVoiceIndex (3, VP::HF), 0.0f }, { mvVoiceIndex (4, VP::LF), 1.0f },
        { mvVoiceIndex (2, VP::OnOff), 0.9999f }, { DryGain, 0.5f }, { MasterGain, 0.25f },
        { mvVoiceIndex (4, VP::FinePitch), 0.75f }, { mvVoiceIndex (1, VP::PhaseVarRate), 0.5f },
        { mvVoiceIndex (2, VP::Balance), 0.25f }, { LibraryButton, 1.0f } };
    for (auto a : automation)
        automate (a.index, a.value);

    processor->inputLevel[0] = 0.5f;
    processor->inputLevel[1] = 0.1f;
    processor->outputLevel[0] = 0.25f;
    processor->outputLevel[1] = 1.0f;
    processor->getProgramSlot (42)->PresetName = "Wide Pad";
    processor->getProgramSlot (42)->Category = "Pads";
    processor->getProgramSlot (42)->Description = "Four voices, slow drift.";
    processor->setCurrentProgram (42);
    for (auto a : automation)
        automate (a.index, a.value);

    e.timerCallback();
    EXPECT_TRUE (log.changes.empty()) << log.changes.size() << " echoes, first " << log.changes[0].first;

    EXPECT_EQ (e.dryDelayArrow->position, arrowPosition (164, 40, 8, 0.5f));
    EXPECT_EQ (channel (1).delayArrow->position, arrowPosition (73, 20, 6, 0.5f));
    EXPECT_DOUBLE_EQ (channel (1).delayBox->getValue(), 50.0);
    EXPECT_EQ (channel (1).qxvStar->sizePercent, 99);
    EXPECT_EQ (channel (1).qxvStar->amount, 100);
    EXPECT_EQ (channel (2).modWaveform->segmentCount, 4);
    EXPECT_EQ (channel (3).modWaveform->segmentCount, 5);
    EXPECT_EQ (channel (4).modWaveform->segmentCount, 24);
    EXPECT_EQ (channel (2).highFreqBox->valueLabel.getText(), "51 Hz");
    EXPECT_EQ (channel (2).lowFreqBox->valueLabel.getText(), "2004 Hz");
    EXPECT_EQ (channel (3).highFreqBox->valueLabel.getText(), "8 Hz");
    EXPECT_EQ (channel (4).lowFreqBox->valueLabel.getText(), "12541 Hz");
    EXPECT_EQ (channel (2).eqCurve->highFrequency, 0.25f);
    EXPECT_EQ (channel (2).onButton->toggleValue, (double) 0.9999f);
    EXPECT_FALSE (channel (2).onButton->getToggleState());
    EXPECT_DOUBLE_EQ (e.dryGainBox->getValue(), -10.0);
    EXPECT_EQ (e.dryGainBar->barValue, 0.5);
    EXPECT_DOUBLE_EQ (e.masterGainBox->getValue(), -10.0);
    EXPECT_EQ (channel (4).pitchArrows->fine, 0.25f);
    EXPECT_EQ (channel (1).phaseWave->segmentCount, 14);
    EXPECT_DOUBLE_EQ (channel (2).balanceBox->getValue(), -50.0);
    EXPECT_EQ (channel (2).balanceKnob->knobValue, 0.25);
    EXPECT_TRUE (e.presetLibrary->isVisible());

    EXPECT_EQ (e.programNumberLabel->getText(), "042");
    EXPECT_EQ (e.presetNameLabel->getText(), "Wide Pad");
    EXPECT_EQ (e.presetCategoryLabel->getText(), "Pads");
    EXPECT_EQ (e.descriptionBox->getText(), "Four voices, slow drift.");

    EXPECT_EQ (e.inputMeter->lengthLeft, mvGUIVU::lengthForSample (0.5f));
    EXPECT_EQ (e.inputMeter->lengthRight, mvGUIVU::lengthForSample (0.1f));
    EXPECT_EQ (e.outputMeter->lengthLeft, mvGUIVU::lengthForSample (0.25f));
    EXPECT_EQ (e.outputMeter->lengthRight, mvGUIVU::lengthForSample (1.0f));

    // Only exactly 1.0 shows the browser.
    automate (LibraryButton, 0.9999f);
    e.timerCallback();
    EXPECT_FALSE (e.presetLibrary->isVisible());
    EXPECT_TRUE (log.changes.empty());
}

// Hosts and chunks can store any float. The boxes clamp it to their ranges;
// the displays take it as it is and limit it by their own rules.
TEST_F (EditorFixture, PassesValuesOutsideTheRangeOnToTheDisplays)
{
    const int modFreq1 = mvVoiceIndex (1, VP::ModFreq);
    automate (modFreq1, 1.5f);
    automate (DryDelay, 1.5f);
    // The dry arrow is 164 wide with a head of 8.
    const int dryPosition = static_cast<int> ((164 - 8) * 0.5 / 100.0 * std::trunc (1.5f * 100.0));
    ASSERT_EQ (dryPosition, 117);

    auto& e = open();
    for (int pass = 0; pass < 2; ++pass)   // seeded, then refreshed
    {
        EXPECT_EQ (channel (1).modWaveform->segmentCount, 4 + static_cast<int> (20 * 1.5)) << pass;
        EXPECT_EQ (e.dryDelayArrow->position, dryPosition) << pass;
        EXPECT_DOUBLE_EQ (channel (1).modFreqBox->getValue(), 8.0);
        EXPECT_DOUBLE_EQ (e.dryDelayBox->getValue(), 100.0);
        e.timerCallback();
    }
    EXPECT_TRUE (log.changes.empty());
}

namespace
{
    // The text a framework slider shows: that of its value box.
    juce::String shownText (juce::Slider& box)
    {
        for (auto* child : box.getChildren())
            if (auto* label = dynamic_cast<juce::Label*> (child))
                return label->getText();
        return {};
    }
}

// A parameter that is no number shows no number: an empty bar and "--", in
// every value box and frequency box, until it is a number again or the user
// sets the box.
TEST_F (EditorFixture, ShowsNoNumberForNotANumber)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int hf1 = mvVoiceIndex (1, VP::HF);
    automate (DryDelay, nan);
    auto& e = open();
    EXPECT_EQ (shownText (*e.dryDelayBox), "-- ms");

    for (int i = 0; i < mvNumParameters; ++i)
        automate (i, nan);
    e.timerCallback();
    for (int i = 0; i < mvNumParameters; ++i)
    {
        if (auto* b = dynamic_cast<juce::Slider*> (e.controlFor (i)); b != nullptr && typeid (*b) == typeid (juce::Slider))
        {
            EXPECT_EQ (b->getValue(), b->getMinimum()) << b->getName();
            EXPECT_EQ (shownText (*b), juce::String ("--") + b->getTextValueSuffix()) << b->getName();
        }
    }
    EXPECT_EQ (channel (1).highFreqBox->valueLabel.getText(), "-- Hz");
    EXPECT_EQ (channel (1).highFreqBox->barValue, 0.0);

    automate (DryDelay, 0.0f);    // a number again, though the box stays at its minimum
    automate (hf1, 0.5f);
    e.timerCallback();
    EXPECT_EQ (shownText (*e.dryDelayBox), "0.0 ms");
    EXPECT_EQ (channel (1).highFreqBox->valueLabel.getText(), "320 Hz");

    log.changes.clear();
    auto& gain = *e.masterGainBox;
    gain.setValue (0.0, juce::sendNotificationSync);
    EXPECT_EQ (shownText (gain), "0.0 db");
    ASSERT_EQ (log.changes.size(), 1u);
    EXPECT_EQ (log.changes[0], (std::pair<int, float> { MasterGain, 0.5f }));
}

// The window neither hangs nor echoes anything for values far outside the range.
TEST_F (EditorFixture, SurvivesValuesFarOutsideTheRange)
{
    auto& e = open();
    for (float bad : { std::numeric_limits<float>::quiet_NaN(), 1.0e30f, -1.0e30f,
                       std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity() })
    {
        for (int i = 0; i < mvNumParameters; ++i)
            automate (i, bad);
        e.timerCallback();
        for (int i = 0; i < mvNumParameters; ++i)
            if (auto* b = dynamic_cast<juce::Slider*> (e.controlFor (i)); b != nullptr && typeid (*b) == typeid (juce::Slider))
                EXPECT_FALSE (std::isnan (b->getValue())) << b->getName() << " " << bad;
        mvtest::render (e);
    }
    EXPECT_TRUE (log.changes.empty());
}

TEST_F (EditorFixture, TheTimerRunsByItself)
{
    auto& e = open();
    EXPECT_TRUE (e.isTimerRunning());
    EXPECT_EQ (e.getTimerInterval(), 50);

    automate (mvVoiceIndex (3, VP::Gain), 0.25f);
    const auto end = juce::Time::getMillisecondCounter() + 400;
    while (juce::Time::getMillisecondCounter() < end && channel (3).gainBox->getValue() != -15.0)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_DOUBLE_EQ (channel (3).gainBox->getValue(), -15.0);
    EXPECT_TRUE (log.changes.empty());
}

//============================================================================== buttons
TEST_F (EditorFixture, RadioGroupsWriteTheClickedOneFirstThenThePartnersAscending)
{
    using Writes = std::vector<std::pair<int, float>>;
    automate (Channel1Button, 1.0f);
    automate (LeftButton, 1.0f);
    automate (StereoButton, 0.0f);
    auto& e = open();
    mvtest::DesktopHost host (e);
    mvtest::Mouse mouse (host);

    struct Case { juce::Button* button; Writes writes; int shownPage; };
    const Case cases[] = {
        { e.channelSelectButton3.get(), { { 126, 1.0f }, { 124, 0.0f }, { 125, 0.0f }, { 127, 0.0f } }, 3 },
        { e.channelSelectButton2.get(), { { 125, 1.0f }, { 124, 0.0f }, { 126, 0.0f }, { 127, 0.0f } }, 2 },
        { e.channelSelectButton2.get(), { { 125, 1.0f }, { 124, 0.0f }, { 126, 0.0f }, { 127, 0.0f } }, 2 },
        { e.stereoButton.get(), { { 121, 1.0f }, { 119, 0.0f }, { 120, 0.0f } }, 2 },
        { e.inputRightButton.get(), { { 120, 1.0f }, { 119, 0.0f }, { 121, 0.0f } }, 2 },
        { e.editButton.get(), { { 122, 1.0f }, { 123, 0.0f } }, 2 },
        { e.libraryButton.get(), { { 123, 1.0f }, { 122, 0.0f } }, 2 },
        { e.libraryButton.get(), { { 123, 1.0f }, { 122, 0.0f } }, 2 },
    };
    for (const auto& c : cases)
    {
        log.changes.clear();
        mouse.click (*c.button, c.button->getLocalBounds().getCentre());
        EXPECT_EQ (log.changes, c.writes) << c.writes[0].first;
        EXPECT_TRUE (c.button->getToggleState()) << c.writes[0].first;

        // One page, at once, and its group partners off.
        for (int v = 1; v <= 4; ++v)
            EXPECT_EQ (channel (v).gainBox->isVisible(), v == c.shownPage) << c.writes[0].first << " page " << v;
        for (auto& w : c.writes)
            EXPECT_EQ (e.switchValue (w.first), (double) w.second) << w.first;
    }

    // The browser waits for the tick.
    EXPECT_FALSE (e.presetLibrary->isVisible());
    e.timerCallback();
    EXPECT_TRUE (e.presetLibrary->isVisible());
}

TEST_F (EditorFixture, TogglesWriteTheirNewValueAndDimTheirSection)
{
    const int eq1 = mvVoiceIndex (1, VP::EQEnable);
    automate (Channel1Button, 1.0f);
    automate (mvVoiceIndex (1, VP::OnOff), 1.0f);
    automate (eq1, 1.0f);
    automate (OnButton, 0.0f);
    auto& e = open();
    mvtest::DesktopHost host (e);
    mvtest::Mouse mouse (host);
    auto& ch1 = channel (1);
    EXPECT_EQ (ch1.eqCurve->lowFillColour.getARGB(), 0xCC647276u);

    mouse.click (*ch1.eqButton, { 35, 5 });
    EXPECT_EQ (log.changes, (std::vector<std::pair<int, float>> { { eq1, 0.0f } }));
    EXPECT_EQ (ch1.eqCurve->lowFillColour.getARGB(), 0x22647276u);
    EXPECT_EQ (ch1.eqCurve->highOutlineColour.getARGB(), 0x00647276u);

    log.changes.clear();
    mouse.click (*e.powerButton, { 23, 17 });
    EXPECT_EQ (log.changes, (std::vector<std::pair<int, float>> { { OnButton, 1.0f } }));
    mouse.click (*e.powerButton, { 23, 17 });
    EXPECT_EQ (log.changes.back(), (std::pair<int, float> { OnButton, 0.0f }));
    EXPECT_EQ (log.changes.size(), 2u);

    // The channel switch itself: off dims the whole row at once.
    log.changes.clear();
    mouse.click (*ch1.onButton, { 35, 5 });
    EXPECT_EQ (log.changes, (std::vector<std::pair<int, float>> { { mvVoiceIndex (1, VP::OnOff), 0.0f } }));
    EXPECT_FALSE (ch1.balanceKnob->isVisible());
    EXPECT_EQ (ch1.gainBar->barColour.getARGB(), 0x22647276u);
}

TEST_F (EditorFixture, TheLogoShowsAndHidesTheInfoOverlayWithTheVersion)
{
    auto& e = open();
    mvtest::DesktopHost host (e);
    mvtest::Mouse mouse (host);

    mouse.click (*e.logoButton, { 60, 20 });
    EXPECT_TRUE (e.infoOverlay->isVisible());
    EXPECT_TRUE (e.versionLabel->isVisible());

    mouse.click (*e.logoButton, { 60, 20 });
    EXPECT_FALSE (e.infoOverlay->isVisible());
    EXPECT_FALSE (e.versionLabel->isVisible());

    mouse.click (*e.logoButton, { 60, 20 });
    mouse.click (*e.infoOverlay, { 400, 200 });
    EXPECT_FALSE (e.infoOverlay->isVisible());
    EXPECT_FALSE (e.versionLabel->isVisible());
    EXPECT_TRUE (log.changes.empty());
}

//============================================================================== section states and pages
TEST_F (EditorFixture, ShowsOnlyTheSelectedChannelsPage)
{
    automate (Channel1Button, 0.0f);
    automate (Channel3Button, 1.0f);
    auto& e = open();

    for (int v = 1; v <= 4; ++v)
    {
        for (auto* member : channel (v).pageMembers())
            EXPECT_EQ (member->isVisible(), v == 3) << v;
        EXPECT_TRUE (channel (v).eqCurve->isVisible());
        EXPECT_TRUE (channel (v).qxvStar->isVisible());
    }

    // None selected: no page at all.
    automate (Channel3Button, 0.0f);
    e.timerCallback();
    for (int v = 1; v <= 4; ++v)
        for (auto* member : channel (v).pageMembers())
            EXPECT_FALSE (member->isVisible());
}

TEST_F (EditorFixture, DimsSectionsThatAreOffOrWhoseChannelIsOff)
{
    auto& e = open();
    for (int v = 1; v <= 4; ++v)
    {
        for (auto k : { VP::OnOff, VP::QXVOnOff, VP::ModEnable, VP::PhaseVarEnable, VP::AmpVarEnable,
                        VP::PitchEnable, VP::PitchVarEnable, VP::EQEnable })
            automate (mvVoiceIndex (v, k), 1.0f);
    }
    automate (mvVoiceIndex (2, VP::OnOff), 0.0f);        // channel 2 off, its sections on
    automate (mvVoiceIndex (3, VP::PitchEnable), 0.0f);  // pitch variation on without pitch shift
    automate (DryOnOff, 0.0f);
    automate (OnButton, 0.0f);                           // power plays no part
    e.timerCallback();

    struct Look { juce::uint32 arrow, bar, star, phase, amp, pitch, eqFill, eqOutline; float mod, pitchVar; bool knob; };
    const Look active   { 0xCC647276, 0xCC647276, 0xFFFFFFFF, 0xCC647276, 0xCC647276, 0xCC647276, 0xCC647276, 0x20647276, 1.0f, 1.0f, true };
    const Look inactive { 0x22647276, 0x22647276, 0x22FFFFFF, 0x22647276, 0x22647276, 0x22647276, 0x22647276, 0x00647276, 0.2f, 0.2f, false };
    Look pitchOff = active;
    pitchOff.pitch = 0x22647276;
    pitchOff.pitchVar = 0.2f;

    const Look* expected[] = { &active, &inactive, &pitchOff, &active };
    for (int v = 1; v <= 4; ++v)
    {
        const auto& x = *expected[v - 1];
        auto& ch = channel (v);
        EXPECT_EQ (ch.delayArrow->colour.getARGB(), x.arrow) << v;
        EXPECT_EQ (ch.gainBar->barColour.getARGB(), x.bar) << v;
        EXPECT_EQ (ch.qxvStar->maskColour.getARGB(), x.star) << v;
        EXPECT_EQ (ch.phaseCurve->colour.getARGB(), x.phase) << v;
        EXPECT_EQ (ch.phaseWave->colour.getARGB(), x.phase) << v;
        EXPECT_EQ (ch.ampWave->colour.getARGB(), x.amp) << v;
        EXPECT_EQ (ch.pitchArrows->colour.getARGB(), x.pitch) << v;
        EXPECT_EQ (ch.eqCurve->lowFillColour.getARGB(), x.eqFill) << v;
        EXPECT_EQ (ch.eqCurve->highFillColour.getARGB(), x.eqFill) << v;
        EXPECT_EQ (ch.eqCurve->lowOutlineColour.getARGB(), x.eqOutline) << v;
        EXPECT_EQ (ch.modWaveform->alpha, x.mod) << v;
        EXPECT_EQ (ch.modWaveform->colour.getARGB(), 0xCC647276u) << v;
        EXPECT_EQ (ch.pitchVarWaveform->alpha, x.pitchVar) << v;
        EXPECT_EQ (ch.balanceKnob->isVisible(), x.knob) << v;
        EXPECT_EQ (ch.delayArrow->headSize, 6);
        EXPECT_EQ (ch.pitchArrows->headSize, 6);
    }
    // Channel 2's buttons still show on.
    EXPECT_TRUE (channel (2).qxvButton->getToggleState());

    EXPECT_EQ (e.dryDelayArrow->colour.getARGB(), 0x22647276u);
    EXPECT_EQ (e.dryDelayArrow->lineThickness, 4);
    EXPECT_EQ (e.dryGainBar->barColour.getARGB(), 0x22647276u);
    EXPECT_EQ (e.dryMixBar->barColour.getARGB(), 0x22647276u);
    EXPECT_EQ (e.masterGainBar->barColour.getARGB(), 0xCC647276u);
    EXPECT_FALSE (e.dryBalanceKnob->isVisible());

    // What is drawn: the dimmed EQ curve of channel 2 is fainter than channel 1's.
    const auto image = mvtest::render (e);
    auto maxAlphaIn = [&image] (juce::Rectangle<int> area, const juce::Image& ground)
    {
        int differing = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                differing += image.getPixelAt (x, y) != ground.getPixelAt (x, y) ? 1 : 0;
        return differing;
    };
    mvGUIWumblerBG background;
    const auto ground = mvtest::render (background);
    EXPECT_GT (maxAlphaIn (channel (1).eqCurve->getBounds(), ground), maxAlphaIn (channel (2).eqCurve->getBounds(), ground));
}

//============================================================================== lifecycle
TEST_F (EditorFixture, RemembersItsSizeAcrossOpenings)
{
    {
        auto& first = open();
        EXPECT_EQ (first.getWidth(), 861);
        EXPECT_EQ (first.getHeight(), 513);
        mvtest::DesktopHost host (first);
        mvtest::Mouse mouse (host);
        mouse.click (*first.logoButton, { 60, 20 });
        ASSERT_TRUE (first.infoOverlay->isVisible());

        first.setSize (1000, 600);
        EXPECT_EQ (processor->lastUIWidth, 1000);
        EXPECT_EQ (processor->lastUIHeight, 600);
        EXPECT_EQ (first.powerButton->getBounds(), juce::Rectangle<int> (49, 25, 46, 34));
    }
    editor.reset();

    auto& second = open();
    EXPECT_EQ (second.getWidth(), 1000);
    EXPECT_EQ (second.getHeight(), 600);
    EXPECT_EQ (second.powerButton->getBounds(), juce::Rectangle<int> (49, 25, 46, 34));
    EXPECT_FALSE (second.infoOverlay->isVisible());

    // Beyond the background the editor's own white shows.
    const auto image = mvtest::render (second);
    EXPECT_EQ (image.getPixelAt (950, 550).getARGB(), 0xFFFFFFFFu);
}

TEST (MVPluginAudioProcessorEditorWindows, TwoAtOnceHandTheLookAndFeelOn)
{
    auto isOwn = [] (const Editor& e) { return &juce::LookAndFeel::getDefaultLookAndFeel() == e.lookAndFeel.get(); };

    auto p1 = makeProcessor();
    auto p2 = makeProcessor();
    std::unique_ptr<Editor> a (static_cast<Editor*> (p1->createEditor()));
    EXPECT_TRUE (isOwn (*a));
    std::unique_ptr<Editor> b (static_cast<Editor*> (p2->createEditor()));
    EXPECT_TRUE (isOwn (*b));

    // Closing the newer one leaves the older one drawing with its own.
    b.reset();
    EXPECT_TRUE (isOwn (*a));
    EXPECT_EQ (&a->dryMixBox->getLookAndFeel(), a->lookAndFeel.get());
    const auto image = mvtest::render (*a);
    EXPECT_EQ (image.getWidth(), 861);

    // Closing the older one while a newer one is open keeps the newer one's.
    b.reset (static_cast<Editor*> (p2->createEditor()));
    a.reset();
    EXPECT_TRUE (isOwn (*b));
    mvtest::render (*b);

    b.reset();
    EXPECT_EQ (dynamic_cast<MVLookAndFeel*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}
