#include "mvWumbler.h"

#include "mvHelpers.h"

#include <cmath>
#include <cstddef>

mvWumbler::mvWumbler (int fftSizeIn, int hopSizeIn)
    : filterLeft (nullptr),
      filterRight (nullptr),
      mask (nullptr),
      fftSize (fftSizeIn),
      hopSize (hopSizeIn),
      depth (0.0f),
      binShift (0)
{
    mask = new float[(std::size_t) fftSize]();
    filterLeft = new mvFFTFilter (fftSize, hopSize, fftSize - hopSize);
    filterRight = new mvFFTFilter (fftSize, hopSize, fftSize - hopSize);
    buildMask (20.0f);
}

mvWumbler::~mvWumbler()
{
    delete filterLeft;
    delete filterRight;
    delete[] mask;
}

void mvWumbler::queueBlock (mvFFTFilter::Batch& batch, int side, float* block) const noexcept
{
    batch.add (side == 0 ? filterLeft : filterRight, block, mask, depth, binShift);
}

void mvWumbler::buildMask (float p)
{
    // Two ripples over bin frequency, p and 49 - p periods per 22000 Hz, all
    // in double; only the shape and each stored element are single precision.
    const float rate = currentSampleRate();
    if (maskBuilt && mvdsp::floatBits (p) == builtShapeBits && mvdsp::floatBits (rate) == builtRateBits)
        return;
    maskBuilt = true;
    builtShapeBits = mvdsp::floatBits (p);
    builtRateBits = mvdsp::floatBits (rate);

    const double roughTwoPi = 6.28;
    const double s = (double) 22000.0f / (double) rate;
    const double size = (double) fftSize;
    const double first = (double) p;
    const double second = 49.0 - (double) p;

    for (int i = 0; i < fftSize; ++i)
    {
        const double x = roughTwoPi * (double) i / size / s;
        mask[i] = (float) std::sin (x * first);
        mask[i] = (float) (std::sin (x * second) + (double) mask[i]);
        mask[i] = (float) ((double) mask[i] * 0.7);
    }
}
