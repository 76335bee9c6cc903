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
    mvFFTFilter* self = this;
    processBlocks (&self, &io, &mask, &depth, &shift, 1);
}

void mvFFTFilter::processBlocks (mvFFTFilter* const* filters, float* const* io, const float* const* masks,
                                 const float* depths, const int* shifts, int count)
{
    if (count <= 0)
        return;
    if (count > maxBatch)
    {
        processBlocks (filters, io, masks, depths, shifts, maxBatch);
        processBlocks (filters + maxBatch, io + maxBatch, masks + maxBatch, depths + maxBatch, shifts + maxBatch,
                       count - maxBatch);
        return;
    }

    // Side by side only for distinct filters of one size; otherwise in turn.
    const int N = filters[0]->fftSize;
    bool together = true;
    for (int t = 1; t < count; ++t)
    {
        together = together && filters[t]->fftSize == N;
        for (int u = 0; u < t; ++u)
            together = together && filters[u] != filters[t];
    }
    if (! together)
    {
        for (int u = 0; u < count; ++u)
            processBlocks (filters + u, io + u, masks + u, depths + u, shifts + u, 1);
        return;
    }

    float* re[maxBatch];
    float* im[maxBatch];
    for (int t = 0; t < count; ++t)
    {
        filters[t]->frameBlock (io[t]);
        re[t] = filters[t]->re;
        im[t] = filters[t]->im;
    }

    fftForwardRealMany (N, re, im, count);

    for (int t = 0; t < count; ++t)
        filters[t]->scaleBins (masks[t], depths[t], shifts[t]);

    fftInverseRealMany (N, re, im, count);

    for (int t = 0; t < count; ++t)
        filters[t]->overlapAdd (io[t]);
}

void mvFFTFilter::frameBlock (const float* io)
{
    const int N = fftSize;
    const int M = hopSize;
    const int lead = padSize / 2;

    // The block in the middle of the frame, zeros around it.
    for (int i = 0; i < lead; ++i)
        re[i] = 0.0f;
    for (int i = 0; i < M; ++i)
        re[lead + i] = io[i];
    for (int i = lead + M; i < N; ++i)
        re[i] = 0.0f;
}

void mvFFTFilter::scaleBins (const float* mask, float depth, int shift)
{
    const int N = fftSize;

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
}

void mvFFTFilter::overlapAdd (float* io)
{
    const int N = fftSize;
    const int M = hopSize;
    const int P = padSize;
    const int lead = P / 2;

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
