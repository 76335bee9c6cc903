#pragma once

// Block filter of one audio channel: each hop-sized block is centred in an
// fftSize frame, scaled bin by bin by 1 - depth * mask, transformed back and
// overlap-added. The block handed back is the previous call's block, filtered
// (one hop of latency), so the tails of both neighbouring frames are complete.
// Not an mvEffect: it runs on whole blocks, not samples.
class mvFFTFilter
{
public:
    // The owner passes padSize = fftSize - hopSize.
    mvFFTFilter (int fftSize, int hopSize, int padSize);
    ~mvFFTFilter();
    mvFFTFilter (const mvFFTFilter&) = delete;
    mvFFTFilter& operator= (const mvFFTFilter&) = delete;

    // Filters hopSize samples of io in place. mask has fftSize elements; bin k
    // is scaled by 1 - depth * mask[(k + shift) mod fftSize].
    void processBlock (float* io, const float* mask, float depth, int shift);

    int fftSize;
    int hopSize;
    int padSize;
    float* overlap;
    float* re;
    float* output;
    float* im;
};
