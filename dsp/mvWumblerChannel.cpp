#include "mvWumblerChannel.h"

#include "mvHelpers.h"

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

namespace
{
    bool same (float a, float b) noexcept
    {
        return mvdsp::floatBits (a) == mvdsp::floatBits (b);
    }

    bool same (const mvLFO_Random& a, const mvLFO_Random& b) noexcept
    {
        return same (a.holdSamples, b.holdSamples) && same (a.amplitude, b.amplitude) && a.seed == b.seed
            && same (a.counter, b.counter) && same (a.value, b.value);
    }

    bool same (const mvEnvFollower& a, const mvEnvFollower& b) noexcept
    {
        return same (a.attack, b.attack) && same (a.release, b.release) && same (a.envelope, b.envelope);
    }

    void copyState (mvLFO_Random& to, const mvLFO_Random& from) noexcept
    {
        to.seed = from.seed;
        to.counter = from.counter;
        to.value = from.value;
    }

    void copyState (mvEnvFollower& to, const mvEnvFollower& from) noexcept
    {
        to.envelope = from.envelope;
        to.lastAttack = from.lastAttack;
        to.lastRelease = from.lastRelease;
    }
}

bool mvWumblerChannel::modulationMatches (const mvWumblerChannel& o) const noexcept
{
    const mvPitchShift& p = *pitchShift;
    const mvPitchShift& q = *o.pitchShift;
    return bypassed == o.bypassed && lfoOn == o.lfoOn && randomDelayOn == o.randomDelayOn
        && ampVarOn == o.ampVarOn && pitchOn == o.pitchOn
        && same (lfoDepth, o.lfoDepth) && same (randomDelayAmount, o.randomDelayAmount) && same (ampVarAmount, o.ampVarAmount)
        && same (lfo->frequency, o.lfo->frequency) && same (lfo->amplitude, o.lfo->amplitude) && same (lfo->phase, o.lfo->phase)
        && same (*delayRandom, *o.delayRandom) && same (*delaySmoother, *o.delaySmoother)
        && same (*ampRandom, *o.ampRandom) && same (*ampSmoother, *o.ampSmoother)
        && p.bypassed == q.bypassed && p.randomOn == q.randomOn
        && same (p.pitch, q.pitch) && same (p.finePitch, q.finePitch) && same (p.randomAmount, q.randomAmount)
        && same (p.baseDelayMs, q.baseDelayMs) && same (p.previousGainA, q.previousGainA) && same (p.previousGainB, q.previousGainB)
        && same (p.crossfadeOsc->frequency, q.crossfadeOsc->frequency) && same (p.crossfadeOsc->amplitude, q.crossfadeOsc->amplitude)
        && same (p.crossfadeOsc->phase, q.crossfadeOsc->phase)
        && same (*p.randomSource, *q.randomSource) && same (*p.randomSmoother, *q.randomSmoother)
        && same (p.rampA->rate, q.rampA->rate) && same (p.rampA->state, q.rampA->state)
        && same (p.rampB->rate, q.rampB->rate) && same (p.rampB->state, q.rampB->state)
        && same (p.tapA->delaySeconds, q.tapA->delaySeconds) && same (p.tapB->delaySeconds, q.tapB->delaySeconds);
}

void mvWumblerChannel::takeModulationFrom (const mvWumblerChannel& o) noexcept
{
    delay->delaySeconds = o.delay->delaySeconds;
    lfo->phase = o.lfo->phase;
    copyState (*delayRandom, *o.delayRandom);
    copyState (*delaySmoother, *o.delaySmoother);
    copyState (*ampRandom, *o.ampRandom);
    copyState (*ampSmoother, *o.ampSmoother);

    mvPitchShift& p = *pitchShift;
    const mvPitchShift& q = *o.pitchShift;
    p.rate = q.rate;
    p.previousGainA = q.previousGainA;
    p.previousGainB = q.previousGainB;
    p.crossfadeOsc->phase = q.crossfadeOsc->phase;
    p.crossfadeOsc->increment = q.crossfadeOsc->increment;
    copyState (*p.randomSource, *q.randomSource);
    copyState (*p.randomSmoother, *q.randomSmoother);
    p.rampA->state = q.rampA->state;
    p.rampB->state = q.rampB->state;
    p.tapA->delaySeconds = q.tapA->delaySeconds;
    p.tapB->delaySeconds = q.tapB->delaySeconds;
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
