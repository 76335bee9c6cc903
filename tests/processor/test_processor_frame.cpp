// Identity, parameter table, parameter and program functions of the processor,
// in-process against the plug-in's shared code.

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MVPluginAudioProcessor.h"
#include "mvNoFactoryBank.h"

namespace
{
    std::unique_ptr<MVPluginAudioProcessor> makeProcessor()
    {
        mvtest::useEmptyDataHome();
        return std::make_unique<MVPluginAudioProcessor>();
    }

    struct VoiceRow
    {
        const char* name;   // voice 1's name
        float defaultValue; // voice 1's default
        const char* stem;   // voice 1's key stem
    };

    // The voice block as written for voice 1.
    const VoiceRow voiceBlock[28] = {
        { "Channel 1 OnOff", 1, "Ch1OnOff" },           { "Channel 1 Gain", 0, "Ch1Gain" },
        { "Channel 1 Delay", 0, "Ch1Delay" },           { "Ch1 Balance", 0.5f, "Ch1Balance" },
        { "Ch1 QXV OnOff", 0, "Ch1QXVOnOff" },          { "Ch1 Depth", 0.5f, "Depth" },
        { "Ch1 Shape", 0.5f, "Shape" },                 { "Ch1 ShapeFreqShift", 0, "ShapeFreqShift" },
        { "Ch1 Mod Amount", 0, "Ch1ModAmount" },        { "Ch1 Mod Freq", 0, "Ch1ModFreq" },
        { "Ch1 Mod Enable", 0, "Ch1ModEnable" },        { "Ch1 Phase VarEnable", 0, "Ch1PhaseVarEnable" },
        { "Ch1 Phase VarRate", 0, "Ch1PhaseVarRate" },  { "Ch1 Phase VarAmount", 0, "Ch1PhaseVarAmount" },
        { "Ch1 Amp VarEnablet", 0, "Ch1AmpVarEnable" }, { "Ch1 Amp VarRate", 0, "Ch1AmpVarRate" },
        { "Ch1 Amp VarAmount", 0, "Ch1AmpVarAmount" },  { "Ch1 EQ Enable", 0, "Ch1EQEnable" },
        { "Ch1  EQ HFrequency", 0, "Ch1HF" },           { "Ch1 EQ HGain", 0.5f, "Ch1HB" },
        { "Ch1 EQ LFrequency", 0, "Ch1LF" },            { "Ch1 EQ LGain", 0.5f, "Ch1LB" },
        { "Ch1 Pitch Enable", 0, "Ch1PitchEnable" },    { "Ch1 Pitch Shift", 1, "Ch1PitchShift" },
        { "Ch1 Fine Pitch", 0.5f, "Ch1FinePitch" },     { "Ch1 PitchVarEnable", 0, "Ch1PitchVarEnable" },
        { "Ch1 PitchVarRate", 0, "Ch1PitchVarRate" },   { "Ch1 PitchVarAmp", 0, "Ch1PitchVarAmp" },
    };

    std::string replaceAll (std::string s, const std::string& from, const std::string& to)
    {
        for (size_t pos = s.find (from); pos != std::string::npos; pos = s.find (from, pos + to.size()))
            s.replace (pos, from.size(), to);
        return s;
    }

    struct Expected { std::string name; float defaultValue; std::string stem; };

    // Voices 2 to 4 follow voice 1 by the renaming rules; only OnOff's default differs.
    Expected expectedRow (int index)
    {
        static const Expected head[6] = { { "Dry On Off", 1, "DryOnOff" }, { "Dry Gain", 1, "DryGain" },
                                          { "Dry Mix", 0.5f, "DryMix" },   { "Dry Balance", 0.5f, "DryBalance" },
                                          { "Dry Delay", 0, "DryDelay" },  { "Master Gain", 0.5f, "MasterGain" } };
        static const Expected tail[10] = {
            { "On-Off", 0, "OnButton" },          { "Left On-Off", 0, "LeftButton" },
            { "Right On-Off", 0, "RightButton" }, { "Stereo On-Off", 1, "StereoButton" },
            { "Edit On-Off", 0, "EditButton" },   { "Library On-Off", 1, "LibraryButton" },
            { "Channel1 On-Off", 1, "Channel1Button" }, { "Channel2 On-Off", 0, "Channel2Button" },
            { "Channel3 On-Off", 0, "Channel3Button" }, { "Channel4 On-Off", 0, "Channel4Button" } };
        if (index < 6)
            return head[index];
        if (index >= 118)
            return tail[index - 118];

        const int voice = (index - 6) / 28 + 1;
        const int pos = (index - 6) % 28;
        const auto& row = voiceBlock[pos];
        const std::string v = std::to_string (voice);
        Expected e;
        e.name = replaceAll (replaceAll (row.name, "Channel 1", "Channel " + v), "Ch1", "Ch" + v);
        e.defaultValue = (pos == 0 && voice > 1) ? 0.0f : row.defaultValue;
        const std::string stem = row.stem;
        e.stem = stem.rfind ("Ch1", 0) == 0 ? "Ch" + v + stem.substr (3) : (voice == 1 ? stem : "Ch" + v + stem);
        return e;
    }
}

TEST (ProcessorIdentity, ReportsNameChannelsAndCounts)
{
    auto p = makeProcessor();
    EXPECT_EQ (p->getName(), "MV-Wumbler QXV");
    EXPECT_EQ (p->getNumParameters(), 128);
    EXPECT_EQ (p->getNumPrograms(), 128);
    EXPECT_EQ (p->getTotalNumInputChannels(), 2);
    EXPECT_EQ (p->getTotalNumOutputChannels(), 2);
    EXPECT_EQ (p->getInputChannelName (0), "1");
    EXPECT_EQ (p->getOutputChannelName (1), "2");
    EXPECT_TRUE (p->isInputChannelStereoPair (0));
    EXPECT_TRUE (p->isOutputChannelStereoPair (1));
    EXPECT_FALSE (p->silenceInProducesSilenceOut());
    EXPECT_EQ (p->getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (p->acceptsMidi());
    EXPECT_FALSE (p->producesMidi());
    EXPECT_TRUE (p->hasEditor());
    EXPECT_EQ (p->getLatencySamples(), 0);
    EXPECT_EQ (p->lastUIWidth, 861);
    EXPECT_EQ (p->lastUIHeight, 513);
    EXPECT_EQ (p->inputLevel[0].load(), 0.0f);
    EXPECT_EQ (p->outputLevel[1].load(), 0.0f);
}

TEST (ProcessorIdentity, AcceptsOnlyStereoInAndOut)
{
    auto p = makeProcessor();
    juce::AudioProcessor::BusesLayout mono;
    mono.inputBuses.add (juce::AudioChannelSet::mono());
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    EXPECT_FALSE (p->checkBusesLayoutSupported (mono));
    juce::AudioProcessor::BusesLayout stereo;
    stereo.inputBuses.add (juce::AudioChannelSet::stereo());
    stereo.outputBuses.add (juce::AudioChannelSet::stereo());
    EXPECT_TRUE (p->checkBusesLayoutSupported (stereo));
}

TEST (ParameterTable, NamesDefaultsAndKeyStemsOfAll128)
{
    auto p = makeProcessor();
    for (int i = 0; i < 128; ++i)
    {
        const Expected e = expectedRow (i);
        SCOPED_TRACE ("index " + std::to_string (i));
        EXPECT_EQ (p->getParameterName (i).toStdString(), e.name);
        EXPECT_EQ (p->getParameter (i), e.defaultValue);
        EXPECT_EQ (std::string (mvParameterTable[i].keyStem), e.stem);
        EXPECT_EQ (mvParameterTable[i].defaultValue, e.defaultValue);
    }
    // A few of the enumerators by their stems.
    EXPECT_EQ (Ch2Depth, 39);
    EXPECT_EQ (ShapeFreqShift, 13);
    EXPECT_EQ (Ch4PitchVarAmp, 117);
    EXPECT_EQ (mvVoiceIndex (3, mvVoiceParameter::AmpVarEnable), Ch3AmpVarEnable);
}

TEST (ParameterTable, OutOfRangeIndicesReadAsNothing)
{
    auto p = makeProcessor();
    for (int index : { -1, 128, 500, std::numeric_limits<int>::min() })
    {
        EXPECT_EQ (p->getParameter (index), 0.0f);
        EXPECT_EQ (p->getParameterName (index), "");
        EXPECT_EQ (p->getParameterText (index), "0.00");
    }
}

TEST (ParameterText, TwoDecimalsRoundedHalfAwayFromZero)
{
    struct Case { float value; const char* text; };
    const Case cases[] = {
        { 0.5f, "0.50" }, { 1.0f, "1.00" }, { 0.0f, "0.00" }, { 0.125f, "0.13" },
        { 0.005f, "0.00" }, { -0.001f, "-0.00" }, { -0.5f, "-0.50" }, { 0.999f, "1.00" },
        { 12.345f, "12.35" }, { 0.015f, "0.01" }, { 0.0151f, "0.02" },
    };
    for (auto& c : cases)
        EXPECT_EQ (MVPluginAudioProcessor::formatParameterValue (c.value), c.text) << "value " << c.value;

    auto p = makeProcessor();
    p->setParameter (7, 0.125f);
    EXPECT_EQ (p->getParameterText (7), "0.13");
    // Values only a host can write still give some text.
    EXPECT_FALSE (MVPluginAudioProcessor::formatParameterValue (std::numeric_limits<float>::quiet_NaN()).isEmpty());
    EXPECT_FALSE (MVPluginAudioProcessor::formatParameterValue (std::numeric_limits<float>::infinity()).isEmpty());
    EXPECT_FALSE (MVPluginAudioProcessor::formatParameterValue (3.0e30f).isEmpty());
}

TEST (SetParameter, WritesLiveValueAndCurrentSlotOnly)
{
    auto p = makeProcessor();
    p->setCurrentProgram (5);
    p->setParameter (7, 0.3f);
    EXPECT_EQ (p->getParameter (7), 0.3f);
    EXPECT_EQ (p->getProgramSlot (5)->getValue (7), 0.3f);
    for (int n = 0; n < 128; ++n)
        if (n != 5)
            EXPECT_EQ (p->getProgramSlot (n)->getValue (7), 0.0f) << "slot " << n;
}

TEST (SetParameter, EqualValueLeavesSlotAsItWas)
{
    auto p = makeProcessor();
    // The slot may differ from the live value (as after a bank read); an equal write must not touch it.
    p->getProgramSlot (0)->setValue (9, 0.9f);
    p->setParameter (9, 0.5f);
    EXPECT_EQ (p->getProgramSlot (0)->getValue (9), 0.9f);
    // Minus zero equals zero.
    p->setParameter (7, -0.0f);
    EXPECT_FALSE (std::signbit (p->getParameter (7)));
}

TEST (SetParameter, NaNIsStoredOutOfRangeIgnored)
{
    auto p = makeProcessor();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    p->setParameter (2, nan);
    EXPECT_TRUE (std::isnan (p->getParameter (2)));
    EXPECT_TRUE (std::isnan (p->getProgramSlot (0)->getValue (2)));
    p->setParameter (2, 0.25f);
    EXPECT_EQ (p->getParameter (2), 0.25f);

    p->setParameter (3, 7.5f);   // stored unclamped
    EXPECT_EQ (p->getParameter (3), 7.5f);

    p->setParameter (128, 1.0f);
    p->setParameter (-1, 1.0f);
    for (int i = 0; i < 128; ++i)
        if (i != 2 && i != 3)
            EXPECT_EQ (p->getParameter (i), mvParameterTable[i].defaultValue) << i;
}

TEST (Programs, FreshInstanceWithoutFactoryBank)
{
    auto p = makeProcessor();
    EXPECT_EQ (p->getCurrentProgram(), 0);
    for (int n = 0; n < 128; ++n)
        EXPECT_EQ (p->getProgramName (n), "Disabled");
    EXPECT_EQ (p->getPresetName(), "Default");
    EXPECT_EQ (p->getPresetCategory(), "");
    EXPECT_EQ (p->getPresetSubCategory(), "");
    EXPECT_EQ (p->getPresetDescription(), "");
    EXPECT_EQ (p->getParameter (OnButton), 0.0f);
    EXPECT_EQ (p->getProgramName (128), "");
    EXPECT_EQ (p->getProgramName (-1), "");
}

TEST (Programs, SelectionCopiesSlotValuesAndKeepsEdits)
{
    auto p = makeProcessor();
    for (int k = 0; k < 128; ++k)
        p->getProgramSlot (3)->setValue (k, (float) k / 256.0f);

    p->setCurrentProgram (3);
    EXPECT_EQ (p->getCurrentProgram(), 3);
    for (int k = 0; k < 128; ++k)
        EXPECT_EQ (p->getParameter (k), (float) k / 256.0f) << k;

    p->setCurrentProgram (7);
    p->setParameter (Ch1Gain, 0.75f);
    p->setCurrentProgram (8);
    EXPECT_EQ (p->getParameter (Ch1Gain), 0.0f);
    p->setCurrentProgram (7);
    EXPECT_EQ (p->getParameter (Ch1Gain), 0.75f);

    for (int bad : { 128, -1 })
    {
        p->setCurrentProgram (bad);
        EXPECT_EQ (p->getCurrentProgram(), 7);
        EXPECT_EQ (p->getParameter (Ch1Gain), 0.75f);
    }
}

TEST (Programs, SelectionSendsNoHostNotification)
{
    struct Counter : juce::AudioProcessorListener
    {
        int changes = 0;
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    } counter;

    auto p = makeProcessor();
    p->getProgramSlot (2)->setValue (Ch1Gain, 0.4f);
    p->addListener (&counter);
    p->setCurrentProgram (2);
    p->removeListener (&counter);
    EXPECT_EQ (counter.changes, 0);
    EXPECT_EQ (p->getParameter (Ch1Gain), 0.4f);
}

TEST (Programs, RenamingAndPresetInfo)
{
    auto p = makeProcessor();
    p->setCurrentProgram (2);
    p->changeProgramName (5, "Wide Pad");
    EXPECT_EQ (p->getProgramName (5), "Wide Pad");
    EXPECT_EQ (p->getCurrentProgram(), 2);
    p->changeProgramName (128, "x");
    p->changeProgramName (-1, "x");

    p->setCurrentProgram (7);
    p->setPresetInfo ("Airy", "Pads", "Wide", "Four voices, slow drift");
    EXPECT_EQ (p->getPresetName(), "Airy");
    EXPECT_EQ (p->getPresetDescription(), "Four voices, slow drift");
    p->setCurrentProgram (8);
    EXPECT_EQ (p->getPresetName(), "Default");
    EXPECT_EQ (p->getPresetCategory(), "");
    EXPECT_EQ (p->getProgramSlot (7)->PresetName, "Airy");
    EXPECT_EQ (p->getProgramSlot (7)->SubCategory, "Wide");
    // The metadata keeps the texts last written.
    EXPECT_EQ (p->getCurrentPresetName(), "Airy");
    EXPECT_EQ (p->getCurrentPresetCategory(), "Pads");
}
