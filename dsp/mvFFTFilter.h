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

    // count processBlock calls in one, filters[t] on io[t] with masks[t],
    // depths[t] and shifts[t]: the same results, with the transforms of
    // distinct filters of one size run side by side.
    static void processBlocks (mvFFTFilter* const* filters, float* const* io, const float* const* masks,
                               const float* depths, const int* shifts, int count);

    static constexpr int maxBatch = 8;

    // Up to maxBatch processBlock calls gathered first and run together by run().
    struct Batch
    {
        void add (mvFFTFilter* filter, float* block, const float* mask, float depth, int shift) noexcept
        {
            filters[count] = filter;
            io[count] = block;
            masks[count] = mask;
            depths[count] = depth;
            shifts[count] = shift;
            ++count;
        }

        void run() { processBlocks (filters, io, masks, depths, shifts, count); }

        mvFFTFilter* filters[maxBatch];
        float* io[maxBatch];
        const float* masks[maxBatch];
        float depths[maxBatch];
        int shifts[maxBatch];
        int count = 0;
    };

    int fftSize;
    int hopSize;
    int padSize;
    float* overlap;
    float* re;
    float* output;
    float* im;

private:
    void frameBlock (const float* io);
    void scaleBins (const float* mask, float depth, int shift);
    void overlapAdd (float* io);
};
