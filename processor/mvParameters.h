#pragma once

// The 128 automatable parameters: indices, names, defaults and the key stems
// of the bank and preset formats. Every user reads this one table.

constexpr int mvNumParameters = 128;
constexpr int mvNumPrograms = 128;     // program slots, each with one value per parameter
constexpr int mvNumVoices = 4;
constexpr int mvVoiceBlockSize = 28;
constexpr int mvFirstVoiceIndex = 6;

// Positions inside one voice's block of 28 parameters.
enum class mvVoiceParameter : int
{
    OnOff, Gain, Delay, Balance, QXVOnOff, Depth, Shape, ShapeFreqShift,
    ModAmount, ModFreq, ModEnable, PhaseVarEnable, PhaseVarRate, PhaseVarAmount,
    AmpVarEnable, AmpVarRate, AmpVarAmount, EQEnable, HF, HB, LF, LB,
    PitchEnable, PitchShift, FinePitch, PitchVarEnable, PitchVarRate, PitchVarAmp
};

// Voice 1's spectral stems are bare (SP empty); the other voices carry the prefix.
#define MV_VOICE_INDICES(n, SP) \
    Ch##n##OnOff, Ch##n##Gain, Ch##n##Delay, Ch##n##Balance, Ch##n##QXVOnOff, \
    SP##Depth, SP##Shape, SP##ShapeFreqShift, \
    Ch##n##ModAmount, Ch##n##ModFreq, Ch##n##ModEnable, \
    Ch##n##PhaseVarEnable, Ch##n##PhaseVarRate, Ch##n##PhaseVarAmount, \
    Ch##n##AmpVarEnable, Ch##n##AmpVarRate, Ch##n##AmpVarAmount, \
    Ch##n##EQEnable, Ch##n##HF, Ch##n##HB, Ch##n##LF, Ch##n##LB, \
    Ch##n##PitchEnable, Ch##n##PitchShift, Ch##n##FinePitch, \
    Ch##n##PitchVarEnable, Ch##n##PitchVarRate, Ch##n##PitchVarAmp

enum mvParameterIndex : int
{
    DryOnOff, DryGain, DryMix, DryBalance, DryDelay, MasterGain,
    MV_VOICE_INDICES (1, ),
    MV_VOICE_INDICES (2, Ch2),
    MV_VOICE_INDICES (3, Ch3),
    MV_VOICE_INDICES (4, Ch4),
    OnButton, LeftButton, RightButton, StereoButton, EditButton, LibraryButton,
    Channel1Button, Channel2Button, Channel3Button, Channel4Button
};

#undef MV_VOICE_INDICES

static_assert (OnButton == 118 && Channel4Button == mvNumParameters - 1, "parameter table out of step");

// Index of a voice parameter, voice 1 to 4.
constexpr int mvVoiceIndex (int voice, mvVoiceParameter p) noexcept
{
    return mvFirstVoiceIndex + mvVoiceBlockSize * (voice - 1) + static_cast<int> (p);
}

struct mvParameterInfo
{
    const char* name;
    float defaultValue;
    const char* keyStem;
};

// Name, default and key stem of each index, in index order.
extern const mvParameterInfo mvParameterTable[mvNumParameters];

inline bool mvIsValidParameterIndex (int index) noexcept { return index >= 0 && index < mvNumParameters; }
