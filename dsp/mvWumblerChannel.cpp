#include "mvWumblerChannel.h"

#include <limits>

mvWumblerChannel::mvWumblerChannel()
{
    try
    {
        delay = new mvDelay4p();
        lfo = new mvLFO();
        lfo->amplitude = 1.0f;
        delayRandom = new mvLFO_Random();
        delayRandom->amplitude = 1.0f;
        ampRandom = new mvLFO_Random();
        ampRandom->amplitude = 1.0f;
        delaySmoother = new mvEnvFollower();
        delaySmoother->setHalfSecondCoefficients();
        ampSmoother = new mvEnvFollower();
        ampSmoother->setHalfSecondCoefficients();
        shelf = new mvShelf();
        shelf->highShelf->setFrequency (1000.0f);
        shelf->highShelf->setGain (0.0f);
        shelf->lowShelf->setFrequency (1000.0f);
        shelf->lowShelf->setGain (0.0f);
        pitchShift = new mvPitchShift();
    }
    catch (...)
    {
        release();
        throw;
    }

    pitchShift->crossfadeHz = 4.0f;
    pitchShift->crossfadeOsc->frequency = 4.0f;
    pitchShift->finePitch = 0.0f;
    ampRandom->holdSamples = std::numeric_limits<float>::infinity();
}

mvWumblerChannel::~mvWumblerChannel()
{
    release();
}

void mvWumblerChannel::release() noexcept
{
    delete delay;
    delete lfo;
    delete delayRandom;
    delete ampRandom;
    delete delaySmoother;
    delete ampSmoother;
    delete shelf;
    delete pitchShift;
    delay = nullptr;
    lfo = nullptr;
    delayRandom = ampRandom = nullptr;
    delaySmoother = ampSmoother = nullptr;
    shelf = nullptr;
    pitchShift = nullptr;
}

float mvWumblerChannel::process (float x)
{
    if (bypassed)
        return x;

    if (pitchOn)
        x = pitchShift->process (x);

    // The delay runs whatever the switches.
    float y = delay->process (x);

    if (eqOn)
        y = shelf->process (y);

    if (ampVarOn)
    {
        // The smoothed magnitude lies in [0, 1], so the gain stays within [1 - amount, 1].
        const float floorGain = (float) (1.0 - (double) ampVarAmount);
        const float smoothed = ampSmoother->process (ampRandom->tick());
        y = y * (smoothed * ampVarAmount + floorGain);
    }

    return y;
}

void mvWumblerChannel::updateDelay (float baseSeconds) noexcept
{
    float l = 0.0f;
    if (lfoOn)
        l = lfo->tick() * lfoDepth;

    float r = 0.0f;
    if (randomDelayOn)
    {
        // Up to 20 ms on top: exactly 20 ms at amount 0.
        const float floorShare = (float) (1.0 - (double) randomDelayAmount);
        const float smoothed = delaySmoother->process (delayRandom->tick());
        r = (smoothed * randomDelayAmount + floorShare) * 0.02f;
    }

    delay->delaySeconds = (l + baseSeconds) + r;
}
