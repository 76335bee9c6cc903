#include "mvParameters.h"

#define MV_VOICE_ENTRIES(n, on, SP) \
    { "Channel " #n " OnOff",        on,   "Ch" #n "OnOff" }, \
    { "Channel " #n " Gain",         0.0f, "Ch" #n "Gain" }, \
    { "Channel " #n " Delay",        0.0f, "Ch" #n "Delay" }, \
    { "Ch" #n " Balance",            0.5f, "Ch" #n "Balance" }, \
    { "Ch" #n " QXV OnOff",          0.0f, "Ch" #n "QXVOnOff" }, \
    { "Ch" #n " Depth",              0.5f, SP "Depth" }, \
    { "Ch" #n " Shape",              0.5f, SP "Shape" }, \
    { "Ch" #n " ShapeFreqShift",     0.0f, SP "ShapeFreqShift" }, \
    { "Ch" #n " Mod Amount",         0.0f, "Ch" #n "ModAmount" }, \
    { "Ch" #n " Mod Freq",           0.0f, "Ch" #n "ModFreq" }, \
    { "Ch" #n " Mod Enable",         0.0f, "Ch" #n "ModEnable" }, \
    { "Ch" #n " Phase VarEnable",    0.0f, "Ch" #n "PhaseVarEnable" }, \
    { "Ch" #n " Phase VarRate",      0.0f, "Ch" #n "PhaseVarRate" }, \
    { "Ch" #n " Phase VarAmount",    0.0f, "Ch" #n "PhaseVarAmount" }, \
    { "Ch" #n " Amp VarEnablet",     0.0f, "Ch" #n "AmpVarEnable" }, \
    { "Ch" #n " Amp VarRate",        0.0f, "Ch" #n "AmpVarRate" }, \
    { "Ch" #n " Amp VarAmount",      0.0f, "Ch" #n "AmpVarAmount" }, \
    { "Ch" #n " EQ Enable",          0.0f, "Ch" #n "EQEnable" }, \
    { "Ch" #n "  EQ HFrequency",     0.0f, "Ch" #n "HF" }, \
    { "Ch" #n " EQ HGain",           0.5f, "Ch" #n "HB" }, \
    { "Ch" #n " EQ LFrequency",      0.0f, "Ch" #n "LF" }, \
    { "Ch" #n " EQ LGain",           0.5f, "Ch" #n "LB" }, \
    { "Ch" #n " Pitch Enable",       0.0f, "Ch" #n "PitchEnable" }, \
    { "Ch" #n " Pitch Shift",        1.0f, "Ch" #n "PitchShift" }, \
    { "Ch" #n " Fine Pitch",         0.5f, "Ch" #n "FinePitch" }, \
    { "Ch" #n " PitchVarEnable",     0.0f, "Ch" #n "PitchVarEnable" }, \
    { "Ch" #n " PitchVarRate",       0.0f, "Ch" #n "PitchVarRate" }, \
    { "Ch" #n " PitchVarAmp",        0.0f, "Ch" #n "PitchVarAmp" }

const mvParameterInfo mvParameterTable[mvNumParameters] =
{
    { "Dry On Off",  1.0f, "DryOnOff" },
    { "Dry Gain",    1.0f, "DryGain" },
    { "Dry Mix",     0.5f, "DryMix" },
    { "Dry Balance", 0.5f, "DryBalance" },
    { "Dry Delay",   0.0f, "DryDelay" },
    { "Master Gain", 0.5f, "MasterGain" },
    MV_VOICE_ENTRIES (1, 1.0f, ""),
    MV_VOICE_ENTRIES (2, 0.0f, "Ch2"),
    MV_VOICE_ENTRIES (3, 0.0f, "Ch3"),
    MV_VOICE_ENTRIES (4, 0.0f, "Ch4"),
    { "On-Off",          0.0f, "OnButton" },
    { "Left On-Off",     0.0f, "LeftButton" },
    { "Right On-Off",    0.0f, "RightButton" },
    { "Stereo On-Off",   1.0f, "StereoButton" },
    { "Edit On-Off",     0.0f, "EditButton" },
    { "Library On-Off",  1.0f, "LibraryButton" },
    { "Channel1 On-Off", 1.0f, "Channel1Button" },
    { "Channel2 On-Off", 0.0f, "Channel2Button" },
    { "Channel3 On-Off", 0.0f, "Channel3Button" },
    { "Channel4 On-Off", 0.0f, "Channel4Button" },
};

#undef MV_VOICE_ENTRIES
