#pragma once

// Shared by the tests of the transforms and the spectral comb stage: a direct
// DFT in double precision as the reference, and a reproducible noise source.

#include <cmath>
#include <complex>
#include <cstdint>
#include <random>
#include <vector>

using ComplexVector = std::vector<std::complex<double>>;

// e^(sign 2 pi i j / n) for j = 0 to n - 1.
inline ComplexVector unitRoots (int n, double sign)
{
    ComplexVector roots ((size_t) n);
    for (int j = 0; j < n; ++j)
        roots[(size_t) j] = std::polar (1.0, sign * 2.0 * M_PI * (double) j / (double) n);
    return roots;
}

// X[k] = sum over m of x[m] e^(-2 pi i k m / N), for k = 0 to bins - 1.
inline ComplexVector directDft (const ComplexVector& x, int bins)
{
    const int n = (int) x.size();
    const ComplexVector twiddle = unitRoots (n, -1.0);

    ComplexVector out ((size_t) bins);
    for (int k = 0; k < bins; ++k)
    {
        std::complex<double> sum = 0.0;
        for (int m = 0; m < n; ++m)
            sum += x[(size_t) m] * twiddle[(size_t) (((int64_t) k * m) % n)];
        out[(size_t) k] = sum;
    }
    return out;
}

inline ComplexVector directDft (const std::vector<float>& x, int bins)
{
    return directDft (ComplexVector (x.begin(), x.end()), bins);
}

// The real signal of N samples whose spectrum is bins 0 to N/2 extended by
// Hermitian symmetry (the imaginary parts of bins 0 and N/2 are ignored).
inline std::vector<double> directInverseReal (const ComplexVector& halfSpectrum, int n)
{
    const ComplexVector twiddle = unitRoots (n, 1.0);
    std::vector<double> out ((size_t) n);
    for (int m = 0; m < n; ++m)
    {
        double sum = halfSpectrum[0].real() + ((m % 2 == 0) ? 1.0 : -1.0) * halfSpectrum[(size_t) n / 2].real();
        for (int k = 1; k < n / 2; ++k)
            sum += 2.0 * (halfSpectrum[(size_t) k] * twiddle[(size_t) (((int64_t) k * m) % n)]).real();
        out[(size_t) m] = sum / (double) n;
    }
    return out;
}

// Uniform noise in [-amplitude, amplitude), the same on every platform.
class TestNoise
{
public:
    explicit TestNoise (uint32_t seed) : engine (seed) {}

    float next (float amplitude = 1.0f)
    {
        return (float) (((double) engine() / 4294967296.0 * 2.0 - 1.0) * amplitude);
    }

    std::vector<float> block (int count, float amplitude = 1.0f)
    {
        std::vector<float> out ((size_t) count);
        for (auto& x : out)
            x = next (amplitude);
        return out;
    }

private:
    std::mt19937 engine;
};
