// Radix-2 transforms: exact results on impulses and constants, agreement with
// a direct double-precision DFT, and the round trip through the inverse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "mvFFT.h"
#include "spectralTestSupport.h"

namespace
{
// Real-transform sizes checked; the system runs 1024 only.
const int realSizes[] = { 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048 };

// Rounding of the single-precision butterflies and of the twiddle recurrence
// grows with the size; measured worst cases stay below half of these.
constexpr double spectrumTolerance = 2e-5; // per bin, relative to the frame's L2 norm
constexpr double roundTripTolerance = 2.5e-5; // per sample, for noise in [-1, 1)

class RealSize : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P (Sizes, RealSize, ::testing::ValuesIn (realSizes));

TEST_P (RealSize, ImpulseAtZeroGivesOneInEveryBin)
{
    const int n = GetParam();
    std::vector<float> re ((size_t) n, 0.0f), im ((size_t) n, 3.0f);
    re[0] = 1.0f;

    fftForwardReal (n, re.data(), im.data());

    for (int k = 0; k < n; ++k)
    {
        EXPECT_NEAR (re[(size_t) k], 1.0f, 1e-6f) << "bin " << k;
        EXPECT_NEAR (im[(size_t) k], 0.0f, 1e-6f) << "bin " << k;
    }
}

TEST_P (RealSize, ConstantGivesNInBinZeroOnly)
{
    const int n = GetParam();
    std::vector<float> re ((size_t) n, 1.0f), im ((size_t) n, -5.0f);

    fftForwardReal (n, re.data(), im.data());

    EXPECT_FLOAT_EQ (re[0], (float) n);
    EXPECT_EQ (im[0], 0.0f);
    for (int k = 1; k < n; ++k)
    {
        EXPECT_NEAR (re[(size_t) k], 0.0f, 1e-6f * (float) n) << "bin " << k;
        EXPECT_NEAR (im[(size_t) k], 0.0f, 1e-6f * (float) n) << "bin " << k;
    }
}

TEST_P (RealSize, ForwardAgreesWithDirectDftInEveryBin)
{
    const int n = GetParam();
    TestNoise noise (1000u + (uint32_t) n);

    for (int trial = 0; trial < 4; ++trial)
    {
        const std::vector<float> x = noise.block (n);
        std::vector<float> re = x, im ((size_t) n, 9.0f); // im's old contents must not matter
        fftForwardReal (n, re.data(), im.data());

        const ComplexVector expected = directDft (x, n);
        double norm = 0.0;
        for (float v : x)
            norm += (double) v * v;
        norm = std::sqrt (norm);

        for (int k = 0; k < n; ++k)
        {
            const double error = std::abs (std::complex<double> (re[(size_t) k], im[(size_t) k]) - expected[(size_t) k]);
            ASSERT_LE (error, spectrumTolerance * norm) << "bin " << k << ", trial " << trial;
        }
        // The DC and Nyquist bins of a real signal are set to exactly zero imaginary part.
        EXPECT_EQ (im[0], 0.0f);
        EXPECT_EQ (im[(size_t) n / 2], 0.0f);
    }
}

TEST_P (RealSize, InverseOfForwardRestoresTheInput)
{
    const int n = GetParam();
    TestNoise noise (2000u + (uint32_t) n);

    for (int trial = 0; trial < 4; ++trial)
    {
        const std::vector<float> x = noise.block (n);
        std::vector<float> re = x, im ((size_t) n);
        fftForwardReal (n, re.data(), im.data());
        fftInverseReal (n, re.data(), im.data());

        for (int i = 0; i < n; ++i)
        {
            ASSERT_NEAR (re[(size_t) i], x[(size_t) i], roundTripTolerance) << "sample " << i << ", trial " << trial;
            ASSERT_EQ (im[(size_t) i], 0.0f);
        }
    }
}

TEST_P (RealSize, InverseAgreesWithDirectInverseOfTheLowerHalf)
{
    // An arbitrary (non-Hermitian) spectrum: only bins 0 to N/2 define the result.
    const int n = GetParam();
    TestNoise noise (3000u + (uint32_t) n);
    std::vector<float> re = noise.block (n), im = noise.block (n);
    im[0] = 0.0f;
    im[(size_t) n / 2] = 0.0f;

    ComplexVector half ((size_t) n / 2 + 1);
    double norm = 0.0;
    for (int k = 0; k <= n / 2; ++k)
    {
        half[(size_t) k] = { re[(size_t) k], im[(size_t) k] };
        norm += std::norm (half[(size_t) k]);
    }
    const std::vector<double> expected = directInverseReal (half, n);

    fftInverseReal (n, re.data(), im.data());

    // The inverse runs one forward transform on a vector of norm at most
    // 2 sqrt(norm) and adds two of its parts: the forward bound, scaled by 4 / N.
    const double tolerance = 4.0 * spectrumTolerance * std::sqrt (norm) / (double) n;
    for (int i = 0; i < n; ++i)
        ASSERT_NEAR (re[(size_t) i], expected[(size_t) i], tolerance) << "sample " << i;
}

TEST_P (RealSize, UpperBinsGivenToInverseHaveNoEffect)
{
    const int n = GetParam();
    TestNoise noise (4000u + (uint32_t) n);
    std::vector<float> re = noise.block (n), im ((size_t) n);
    fftForwardReal (n, re.data(), im.data());

    std::vector<float> reGarbage = re, imGarbage = im;
    for (int k = n / 2 + 1; k < n; ++k)
    {
        reGarbage[(size_t) k] = noise.next (100.0f);
        imGarbage[(size_t) k] = noise.next (100.0f);
    }

    fftInverseReal (n, re.data(), im.data());
    fftInverseReal (n, reGarbage.data(), imGarbage.data());

    for (int i = 0; i < n; ++i)
        ASSERT_EQ (reGarbage[(size_t) i], re[(size_t) i]) << "sample " << i;
}

// The complex transform alone, up to sizes past those the system uses: an
// impulse at position 1 must give every root of unity, which needs every
// stage (a dropped stage leaves half the bins wrong).
class ComplexSize : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P (Sizes, ComplexSize, ::testing::Values (2, 4, 8, 64, 512, 1024, 4096, 8192, 16384));

TEST_P (ComplexSize, DelayedImpulseGivesTheRootsOfUnity)
{
    const int n = GetParam();
    std::vector<float> re ((size_t) n, 0.0f), im ((size_t) n, 0.0f);
    re[1] = 1.0f;

    fftComplex (re.data(), im.data(), n);

    const ComplexVector roots = unitRoots (n, -1.0);
    for (int k = 0; k < n; ++k)
        ASSERT_LE (std::abs (std::complex<double> (re[(size_t) k], im[(size_t) k]) - roots[(size_t) k]), 1e-4) << "bin " << k;
}

// The butterflies may run several j at once, but each must keep the rounding
// of the one-at-a-time loop with the recurrence twiddles: bit for bit, on
// every stage size, with an infinity, a NaN and a negative zero in the data.
void scalarFftComplex (float* re, float* im, int n)
{
    int j = n / 2;
    for (int i = 1; i <= n - 2; ++i)
    {
        if (i < j)
        {
            std::swap (re[i], re[j]);
            std::swap (im[i], im[j]);
        }
        int k = n / 2;
        while (k <= j)
        {
            j -= k;
            k /= 2;
        }
        j += k;
    }
    for (int le2 = 1; le2 < n; le2 *= 2)
    {
        const float angle = 3.1415927f / (float) le2;
        const float sr = std::cos (angle);
        const float si = -std::sin (angle);
        float ur = 1.0f, ui = 0.0f;
        for (int jj = 0; jj < le2; ++jj)
        {
            for (int i = jj; i < n; i += 2 * le2)
            {
                const int ip = i + le2;
                const float tr = re[ip] * ur - im[ip] * ui;
                const float ti = im[ip] * ur + re[ip] * ui;
                re[ip] = re[i] - tr;
                im[ip] = im[i] - ti;
                re[i] = re[i] + tr;
                im[i] = im[i] + ti;
            }
            const float nextUr = sr * ur - si * ui;
            const float nextUi = sr * ui + si * ur;
            ur = nextUr;
            ui = nextUi;
        }
    }
}

// Which NaN an operation hands on is the compiler's and the processor's
// choice, in the scalar loop as well; any other value must match exactly.
bool sameBitsOrBothNaN (float a, float b)
{
    if (std::isnan (a) || std::isnan (b))
        return std::isnan (a) && std::isnan (b);
    return std::memcmp (&a, &b, sizeof a) == 0;
}

TEST_P (ComplexSize, SameBitsAsTheOneButterflyAtATimeLoop)
{
    const int n = GetParam();
    TestNoise noise (7000u + (uint32_t) n);
    for (bool special : { false, true })
    {
        std::vector<float> re = noise.block (n), im = noise.block (n);
        if (special && n >= 8)
        {
            re[3] = std::numeric_limits<float>::infinity();
            im[5] = std::numeric_limits<float>::quiet_NaN();
            re[6] = -0.0f;
        }
        std::vector<float> re2 = re, im2 = im;
        fftComplex (re.data(), im.data(), n);
        scalarFftComplex (re2.data(), im2.data(), n);
        for (int k = 0; k < n; ++k)
        {
            ASSERT_TRUE (sameBitsOrBothNaN (re[(size_t) k], re2[(size_t) k])) << "re, bin " << k << ", special " << special;
            ASSERT_TRUE (sameBitsOrBothNaN (im[(size_t) k], im2[(size_t) k])) << "im, bin " << k << ", special " << special;
        }
    }
}

TEST (FftComplex, AgreesWithDirectDftOnComplexNoise)
{
    const int n = 512;
    TestNoise noise (5000u);
    std::vector<float> re = noise.block (n), im = noise.block (n);

    ComplexVector x ((size_t) n);
    double norm = 0.0;
    for (int i = 0; i < n; ++i)
    {
        x[(size_t) i] = { re[(size_t) i], im[(size_t) i] };
        norm += std::norm (x[(size_t) i]);
    }
    const ComplexVector expected = directDft (x, n);

    fftComplex (re.data(), im.data(), n);

    for (int k = 0; k < n; ++k)
        ASSERT_LE (std::abs (std::complex<double> (re[(size_t) k], im[(size_t) k]) - expected[(size_t) k]),
                   spectrumTolerance * std::sqrt (norm)) << "bin " << k;
}
} // namespace
