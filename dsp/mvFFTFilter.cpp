#include "mvFFTFilter.h"

#include "mvFFT.h"

#include <cstddef>

mvFFTFilter::mvFFTFilter (int fftSizeIn, int hopSizeIn, int padSizeIn)
    : fftSize (fftSizeIn),
      hopSize (hopSizeIn),
      padSize (padSizeIn),
      overlap (new float[(std::size_t) fftSizeIn]()),
      re (new float[(std::size_t) fftSizeIn]()),
      output (new float[(std::size_t) fftSizeIn]()),
      im (new float[(std::size_t) fftSizeIn]())
{
}

mvFFTFilter::~mvFFTFilter()
{
    delete[] overlap;
    delete[] re;
    delete[] output;
    delete[] im;
}

void mvFFTFilter::processBlock (float* io, const float* mask, float depth, int shift)
{
    const int N = fftSize;
    const int M = hopSize;
    const int P = padSize;
    const int lead = P / 2;

    // The block in the middle of the frame, zeros around it.
    for (int i = 0; i < lead; ++i)
        re[i] = 0.0f;
    for (int i = 0; i < M; ++i)
        re[lead + i] = io[i];
    for (int i = lead + M; i < N; ++i)
        re[i] = 0.0f;

    fftForwardReal (N, re, im);

    // Callers pass 0 to N; reducing first keeps any other value inside the mask.
    int maskIndex = shift % N;
    if (maskIndex < 0)
        maskIndex += N;

    // Only bins 0 to N/2 reach the result; the rest are rebuilt from them.
    for (int k = 0; k <= N / 2; ++k)
    {
        const double g = 1.0 - (double) (depth * mask[maskIndex]);
        re[k] = (float) ((double) re[k] * g);
        im[k] = (float) ((double) im[k] * g);
        if (++maskIndex == N)
            maskIndex = 0;
    }

    fftInverseReal (N, re, im);

    for (int i = 0; i < M; ++i)
        output[i] = overlap[i];
    for (int i = M; i < N; ++i)
        output[i] = re[i - M] + overlap[i];

    // Reads only elements not yet rewritten: N - P + i > i.
    for (int i = 0; i < P; ++i)
        overlap[i] = overlap[N - P + i] + re[i];
    for (int i = P; i < N; ++i)
        overlap[i] = re[i];

    for (int k = 0; k < M; ++k)
        io[k] = output[lead + k];
}
