#pragma once

// The one table binding each of the 128 parameters to its editor control:
// kind, component name, range, suffix, the linear map between the parameter
// and the shown value (taken from the processor's maps wherever the processor
// scales by the same numbers), and the overview display it feeds. The editor's
// set-up, its refresh tick and its slider callback all read it.

#include "mvParameterMaps.h"
#include "mvParameters.h"

enum class mvControlKind { button, valueBox, frequencyBox };

// Which overview display field a row feeds.
enum class mvDisplayFeed
{
    none,
    dryGainBar, dryMixBar, dryBalanceKnob, dryDelayArrow, masterGainBar,
    gainBar, delayArrow, balanceKnob,
    qxvSize, qxvAmount, qxvOpacity,
    modAmplitude, modSegments,
    phaseWaveSegments, phaseCurve,
    ampWaveSegments, ampWaveFactor,
    eqHighFrequency, eqHighGain, eqLowFrequency, eqLowGain,
    pitch, finePitch,
    pitchVarSegments, pitchVarAmplitude
};

struct mvControlRow
{
    mvControlKind kind;
    const char* name;       // value boxes only; voice rows give voice 1's ("Ch1 " is renumbered)
    double minimum, maximum, interval;
    const char* suffix;     // nullptr: the box gets no suffix at all
    double scale, offset;   // shown = scale x P + offset
    mvDisplayFeed feed;

    double shownFromParameter (double p) const noexcept { return scale * p + offset; }
    double parameterFromShown (double v) const noexcept { return (v - offset) / scale; }
};

namespace mvControlTable
{
    using K = mvControlKind;
    using F = mvDisplayFeed;
    namespace M = mvParameterMaps;

    constexpr mvControlRow switchRow { K::button, nullptr, 0.0, 1.0, 1.0, nullptr, 1.0, 0.0, F::none };

    // Parameters 0 to 5.
    constexpr mvControlRow globalRows[mvFirstVoiceIndex] =
    {
        switchRow,
        { K::valueBox, "Dry Gain",      -20.0,   0.0, 0.1, " db",  M::gain.scale, M::gain.offset, F::dryGainBar },
        { K::valueBox, "Dry - Wet Mix",   0.0, 100.0, 0.1, " %",  100.0,    0.0, F::dryMixBar },
        { K::valueBox, "Dry Balance",  -100.0, 100.0, 0.1, " %",  200.0, -100.0, F::dryBalanceKnob },
        { K::valueBox, "Dry Delay",       0.0, 100.0, 0.1, " ms", 100.0,    0.0, F::dryDelayArrow },
        { K::valueBox, "Master Gain",   -20.0,  20.0, 0.1, " db",  M::masterGain.scale, M::masterGain.offset, F::masterGainBar },
    };

    // One voice's block, in mvVoiceParameter order.
    constexpr mvControlRow voiceRows[mvVoiceBlockSize] =
    {
        switchRow,                                                                                          // OnOff
        { K::valueBox, "Gain",                -20.0,   0.0, 0.1,  " db",   M::gain.scale, M::gain.offset, F::gainBar },
        { K::valueBox, "Delay",                 1.0, 101.0, 0.1,  " ms", 1000.0,    0.0, F::delayArrow },
        { K::valueBox, "Ch1 Balance",        -100.0, 100.0, 0.01, " %",   200.0, -100.0, F::balanceKnob },
        switchRow,                                                                                          // QXVOnOff
        { K::valueBox, "Depth",                 0.0, 100.0, 0.1,  " %",   100.0,    0.0, F::qxvSize },
        { K::valueBox, "Shape",                 0.0, 100.0, 1.0,  nullptr, 100.0,   0.0, F::qxvAmount },
        { K::valueBox, "ShapeFreqShift",        0.0, 100.0, 1.0,  nullptr, M::shapeFreqShift.scale, M::shapeFreqShift.offset, F::qxvOpacity },
        { K::valueBox, "Ch1 Mod Amount",        0.0, 100.0, 0.1,  " %",   100.0,    0.0, F::modAmplitude },
        { K::valueBox, "Ch1 Mod Freq",          0.0,   8.0, 0.01, " Hz",    M::modFreq.scale, M::modFreq.offset, F::modSegments },
        switchRow,                                                                                          // ModEnable
        switchRow,                                                                                          // PhaseVarEnable
        { K::valueBox, "Ch1 PhaseVar Rate",     0.5,   3.0, 0.01, " Hz",    M::variationRate.scale, M::variationRate.offset, F::phaseWaveSegments },
        { K::valueBox, "Ch1 PhaseVar Amount",   0.0, 100.0, 0.01, " %",   100.0,    0.0, F::phaseCurve },
        switchRow,                                                                                          // AmpVarEnable
        { K::valueBox, "Ch1 AmpVar Rate",       0.5,   3.0, 0.01, " Hz",    M::variationRate.scale, M::variationRate.offset, F::ampWaveSegments },
        { K::valueBox, "Ch1 AmpVar Amount",     0.0, 100.0, 0.01, " %",   100.0,    0.0, F::ampWaveFactor },
        switchRow,                                                                                          // EQEnable
        { K::frequencyBox, nullptr,             0.0,   1.0, 0.0005, " Hz",  1.0,    0.0, F::eqHighFrequency },
        { K::valueBox, "Ch1 EQ HB",           -12.0,  12.0, 0.1,  " db",   M::shelfGain.scale, M::shelfGain.offset, F::eqHighGain },
        { K::frequencyBox, nullptr,             0.0,   1.0, 0.0005, " Hz",  1.0,    0.0, F::eqLowFrequency },
        { K::valueBox, "Ch1 EQ LB",           -12.0,  12.0, 0.1,  " db",   M::shelfGain.scale, M::shelfGain.offset, F::eqLowGain },
        switchRow,                                                                                          // PitchEnable
        { K::valueBox, "Ch1 Pitch Shift",     -12.0,   0.0, 0.01, " sem",  M::pitchShift.scale, M::pitchShift.offset, F::pitch },
        { K::valueBox, "Ch1 Fine Pitch",       -1.0,   1.0, 0.01, " sem",   M::finePitch.scale, M::finePitch.offset, F::finePitch },
        switchRow,                                                                                          // PitchVarEnable
        { K::valueBox, "Ch1 PitchVarRate",      0.2,   3.0, 0.01, " Hz",    M::pitchVarRate.scale, M::pitchVarRate.offset, F::pitchVarSegments },
        { K::valueBox, "Ch1 PitchVarAmp",       0.0, 100.0, 0.01, " %",   100.0,    0.0, F::pitchVarAmplitude },
    };

    // 1 to 4 for a voice parameter, 0 for the dry path, master and switches.
    constexpr int voiceOf (int index) noexcept
    {
        return index >= mvFirstVoiceIndex && index < OnButton ? 1 + (index - mvFirstVoiceIndex) / mvVoiceBlockSize : 0;
    }

    constexpr mvVoiceParameter voiceParameterOf (int index) noexcept
    {
        return static_cast<mvVoiceParameter> ((index - mvFirstVoiceIndex) % mvVoiceBlockSize);
    }

    constexpr const mvControlRow& rowFor (int index) noexcept
    {
        return index < mvFirstVoiceIndex ? globalRows[index]
             : index < OnButton          ? voiceRows[static_cast<int> (voiceParameterOf (index))]
                                         : switchRow;
    }

    // The order in which the refresh writes one voice's controls and displays.
    constexpr mvVoiceParameter refreshOrder[mvVoiceBlockSize] =
    {
        mvVoiceParameter::OnOff, mvVoiceParameter::Gain, mvVoiceParameter::Delay, mvVoiceParameter::Balance,
        mvVoiceParameter::QXVOnOff, mvVoiceParameter::Depth, mvVoiceParameter::Shape, mvVoiceParameter::ShapeFreqShift,
        mvVoiceParameter::ModAmount, mvVoiceParameter::ModFreq, mvVoiceParameter::ModEnable,
        mvVoiceParameter::PhaseVarRate, mvVoiceParameter::PhaseVarAmount, mvVoiceParameter::PhaseVarEnable,
        mvVoiceParameter::AmpVarRate, mvVoiceParameter::AmpVarAmount, mvVoiceParameter::AmpVarEnable,
        mvVoiceParameter::PitchShift, mvVoiceParameter::FinePitch, mvVoiceParameter::PitchEnable,
        mvVoiceParameter::PitchVarRate, mvVoiceParameter::PitchVarAmp, mvVoiceParameter::PitchVarEnable,
        mvVoiceParameter::HF, mvVoiceParameter::HB, mvVoiceParameter::LF, mvVoiceParameter::LB,
        mvVoiceParameter::EQEnable,
    };
}
