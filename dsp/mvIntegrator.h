#pragma once

#include "mvEffect.h"
#include "mvHelpers.h"

// Running integrator: adds rate / sampleRate times the input each call.
class mvIntegrator final : public mvEffect
{
public:
    mvIntegrator();

    float process (float x) override
    {
        state = step.of (rate, currentSampleRate()) * x + state;
        return state;
    }

    float rate = 1000.0f;
    float state = 0.0f;

private:
    mvdsp::Quotient step;
};
