#pragma once

#include "mvEffect.h"
#include "mvFFTFilter.h"

// Spectral comb stage of one voice: a left and a right block filter sharing one
// comb mask, depth and bin shift. It has no processing call of its own: the
// owner runs filterLeft / filterRight on its blocks with mask, depth and
// binShift, and reads bypassed. process() is the base pass-through.
class mvWumbler : public mvEffect
{
public:
    mvWumbler (int fftSize, int hopSize);
    ~mvWumbler() override;
    mvWumbler (const mvWumbler&) = delete;
    mvWumbler& operator= (const mvWumbler&) = delete;

    // Rebuilds the mask for comb parameter p (4 to 44 from the Shape control),
    // using the sample rate current now.
    void buildMask (float p);

    mvFFTFilter* filterLeft;
    mvFFTFilter* filterRight;
    float* mask;
    int fftSize;
    int hopSize;
    float depth;
    int binShift;
};
