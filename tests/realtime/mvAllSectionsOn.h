#pragma once

// The heaviest setting of the road: power on, all four voices on with every
// section running (spectral stage, LFO modulation, phase and amplitude
// variation, EQ, pitch with variation), the dry path mixed in. Shared by the
// real-time test and the benchmark.

#include <utility>
#include <vector>

#include "mvParameters.h"

namespace mvsettings
{
    inline std::vector<std::pair<int, float>> allSectionsOn()
    {
        using P = mvVoiceParameter;
        std::vector<std::pair<int, float>> s = {
            { OnButton, 1.0f }, { StereoButton, 1.0f }, { LeftButton, 0.0f }, { RightButton, 0.0f },
            { DryOnOff, 1.0f }, { DryGain, 0.8f }, { DryMix, 0.6f }, { DryBalance, 0.5f }, { DryDelay, 0.1f },
            { MasterGain, 0.5f },
        };
        for (int v = 1; v <= mvNumVoices; ++v)
        {
            const float k = 0.05f * (float) v;   // voices differ a little
            const std::pair<P, float> voice[] = {
                { P::OnOff, 1.0f }, { P::Gain, 0.9f }, { P::Delay, 0.005f * (float) v }, { P::Balance, 0.3f + k },
                { P::QXVOnOff, 1.0f }, { P::Depth, 0.7f }, { P::Shape, 0.3f + k }, { P::ShapeFreqShift, 0.1f + k },
                { P::ModAmount, 0.6f }, { P::ModFreq, 0.2f + k }, { P::ModEnable, 1.0f },
                { P::PhaseVarEnable, 1.0f }, { P::PhaseVarRate, 0.7f }, { P::PhaseVarAmount, 0.5f },
                { P::AmpVarEnable, 1.0f }, { P::AmpVarRate, 0.6f }, { P::AmpVarAmount, 0.4f },
                { P::EQEnable, 1.0f }, { P::HF, 0.8f }, { P::HB, 0.7f }, { P::LF, 0.3f }, { P::LB, 0.35f },
                { P::PitchEnable, 1.0f }, { P::PitchShift, 0.9f - k }, { P::FinePitch, 0.6f },
                { P::PitchVarEnable, 1.0f }, { P::PitchVarRate, 0.8f }, { P::PitchVarAmp, 0.3f },
            };
            for (auto& [p, value] : voice)
                s.emplace_back (mvVoiceIndex (v, p), value);
        }
        return s;
    }
}
