#pragma once

#include "mvDelay4p.h"
#include "mvEffect.h"
#include "mvEnvFollower.h"
#include "mvLFO.h"
#include "mvLFO_Random.h"
#include "mvPitchShift.h"
#include "mvShelf.h"

// Time-domain chain of one side of one voice: pitch shifter, modulated
// fractional delay, two-band shelf and random amplitude variation.
class mvWumblerChannel final : public mvEffect
{
public:
    mvWumblerChannel();
    ~mvWumblerChannel() override;
    mvWumblerChannel (const mvWumblerChannel&) = delete;
    mvWumblerChannel& operator= (const mvWumblerChannel&) = delete;

    float process (float x) override;

    // Sets the voice delay from the base delay in seconds plus LFO and random
    // variation; called once per sample before process, whatever the switches.
    void updateDelay (float baseSeconds) noexcept;

    mvDelay4p* delay = nullptr;
    mvLFO* lfo = nullptr;
    mvLFO_Random* delayRandom = nullptr;
    mvLFO_Random* ampRandom = nullptr;
    mvEnvFollower* delaySmoother = nullptr;
    mvEnvFollower* ampSmoother = nullptr;
    mvShelf* shelf = nullptr;
    mvPitchShift* pitchShift = nullptr;
    float lfoDepth = 0.0f;
    float randomDelayAmount = 0.0f;
    float ampVarAmount = 0.0f;
    bool lfoOn = true;
    bool randomDelayOn = false;
    bool ampVarOn = false;
    bool eqOn = false;
    bool pitchOn = false;

private:
    void release() noexcept;
};
