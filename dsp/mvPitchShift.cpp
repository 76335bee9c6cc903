#include "mvPitchShift.h"

#include <limits>

mvPitchShift::mvPitchShift()
{
    try
    {
        tapA = new mvDelay4p();
        tapB = new mvDelay4p();
        randomSource = new mvLFO_Random();
        randomSmoother = new mvEnvFollower();
        crossfadeOsc = new mvOscParabolic();
        rampA = new mvIntegrator();
        rampB = new mvIntegrator();
    }
    catch (...)
    {
        release();
        throw;
    }

    randomSource->amplitude = 1.0f;
    randomSource->holdSamples = std::numeric_limits<float>::infinity();
    randomSmoother->setHalfSecondCoefficients();
    rampA->rate = 1000.0f;
    rampB->rate = 1000.0f;

    setPitch (pitch);
    tapA->delaySeconds = 0.02f;
    tapB->delaySeconds = 0.02f;
}

mvPitchShift::~mvPitchShift()
{
    release();
}

void mvPitchShift::release() noexcept
{
    delete tapA;
    delete tapB;
    delete randomSource;
    delete randomSmoother;
    delete crossfadeOsc;
    delete rampA;
    delete rampB;
    tapA = tapB = nullptr;
    randomSource = nullptr;
    randomSmoother = nullptr;
    crossfadeOsc = nullptr;
    rampA = rampB = nullptr;
}
