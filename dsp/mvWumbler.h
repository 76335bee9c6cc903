#pragma once

#include <cstdint>

#include "mvEffect.h"
#include "mvFFTFilter.h"

// Spectral comb stage of one voice: a left and a right block filter sharing one
// comb mask, depth and bin shift. It has no processing call of its own: the
// owner queues its blocks with queueBlock, runs the batch, and reads bypassed.
// process() is the base pass-through.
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

    // Adds filterLeft (side 0) or filterRight (side 1) on block to batch, with
    // this stage's mask, depth and binShift; the batch's owner runs it.
    void queueBlock (mvFFTFilter::Batch& batch, int side, float* block) const noexcept;

    mvFFTFilter* filterLeft;
    mvFFTFilter* filterRight;
    float* mask;
    int fftSize;
    int hopSize;
    float depth;
    int binShift;

private:
    // What the mask was last built from; the same shape at the same rate
    // gives the same mask, so the apply step need not redo the sines.
    bool maskBuilt = false;
    std::uint32_t builtShapeBits = 0;
    std::uint32_t builtRateBits = 0;
};
