#pragma once

// Radix-2 transforms in single precision, in place on separate real and
// imaginary arrays of the caller. Sizes are powers of two. Twiddles come from
// one cosine and one sine per stage, advanced by recurrence: no tables, no
// allocation. The filter's sound depends on this exact rounding.

// Forward complex DFT of n points, unscaled.
void fftComplex (float* re, float* im, int n);

// Forward DFT of N real samples (N >= 4) held in re; im's contents are ignored.
// Leaves all N bins, unscaled: re gets the real parts, im the imaginary parts.
void fftForwardReal (int N, float* re, float* im);

// Inverse of a spectrum of N bins: only bins 0 to N/2 are read, the rest are
// rebuilt by Hermitian symmetry. re gets the real signal scaled by 1/N, im is zeroed.
void fftInverseReal (int N, float* re, float* im);

// The same two transforms on count arrays of N points each, in one pass:
// every array ends bit for bit as the single call leaves it, and each twiddle
// step serves all of them.
void fftForwardRealMany (int N, float* const* re, float* const* im, int count);
void fftInverseRealMany (int N, float* const* re, float* const* im, int count);
