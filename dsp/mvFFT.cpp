#include "mvFFT.h"

#include <cmath>

// SSE2 belongs to every x86-64 target, so this is no host-specific choice.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define MV_FFT_SSE 1
#else
#define MV_FFT_SSE 0
#endif

namespace
{
constexpr float pi = 3.1415927f;

// log2 of a power of two, counted exactly. (Rounding ln n in single precision
// and dividing by ln 2 comes out just below the integer for some sizes, 8192
// among them, and truncation would then drop a stage.)
int stageCount (int n)
{
    int stages = 0;
    while ((n >> (stages + 1)) != 0)
        ++stages;
    return stages;
}

// One butterfly stage over n points for blocks of le = 2 * le2, on count
// arrays that share each twiddle step.
void butterflyStage (float* const* res, float* const* ims, int count, int n, int le2)
{
    const int le = le2 * 2;
    const float angle = pi / (float) le2;
    const float sr = std::cos (angle);
    const float si = -std::sin (angle);
    float ur = 1.0f;
    float ui = 0.0f;

#if MV_FFT_SSE
    // Four neighbouring j at once: the same single-precision products and sums
    // lane by lane, the twiddles still advanced one step at a time.
    if (le2 >= 4)
    {
        for (int j = 0; j < le2; j += 4)
        {
            alignas (16) float urs[4];
            alignas (16) float uis[4];
            for (int k = 0; k < 4; ++k)
            {
                urs[k] = ur;
                uis[k] = ui;
                const float nextUr = sr * ur - si * ui;
                const float nextUi = sr * ui + si * ur;
                ur = nextUr;
                ui = nextUi;
            }
            const __m128 vur = _mm_load_ps (urs);
            const __m128 vui = _mm_load_ps (uis);

            for (int t = 0; t < count; ++t)
            {
                float* const re = res[t];
                float* const im = ims[t];
                for (int i = j; i <= n - 1; i += le)
                {
                    const int ip = i + le2;
                    const __m128 rp = _mm_loadu_ps (re + ip);
                    const __m128 mp = _mm_loadu_ps (im + ip);
                    const __m128 tr = _mm_sub_ps (_mm_mul_ps (rp, vur), _mm_mul_ps (mp, vui));
                    const __m128 ti = _mm_add_ps (_mm_mul_ps (mp, vur), _mm_mul_ps (rp, vui));
                    const __m128 ri = _mm_loadu_ps (re + i);
                    const __m128 mi = _mm_loadu_ps (im + i);
                    _mm_storeu_ps (re + ip, _mm_sub_ps (ri, tr));
                    _mm_storeu_ps (im + ip, _mm_sub_ps (mi, ti));
                    _mm_storeu_ps (re + i, _mm_add_ps (ri, tr));
                    _mm_storeu_ps (im + i, _mm_add_ps (mi, ti));
                }
            }
        }
        return;
    }
#endif

    for (int j = 0; j < le2; ++j)
    {
        for (int t = 0; t < count; ++t)
        {
            float* const re = res[t];
            float* const im = ims[t];
            for (int i = j; i <= n - 1; i += le)
            {
                const int ip = i + le2;
                const float tr = re[ip] * ur - im[ip] * ui;
                const float ti = im[ip] * ur + re[ip] * ui;
                re[ip] = re[i] - tr;
                im[ip] = im[i] - ti;
                re[i] = re[i] + tr;
                im[i] = im[i] + ti;
            }
        }

        const float nextUr = sr * ur - si * ui;
        const float nextUi = sr * ui + si * ur;
        ur = nextUr;
        ui = nextUi;
    }
}

void bitReverse (float* re, float* im, int n)
{
    // Bit-reversed order, counter method.
    int j = n / 2;
    for (int i = 1; i <= n - 2; ++i)
    {
        if (i < j)
        {
            const float tr = re[j];
            const float ti = im[j];
            re[j] = re[i];
            im[j] = im[i];
            re[i] = tr;
            im[i] = ti;
        }

        int k = n / 2;
        while (k <= j)
        {
            j -= k;
            k /= 2;
        }
        j += k;
    }
}

void fftComplexMany (float* const* re, float* const* im, int count, int n)
{
    for (int t = 0; t < count; ++t)
        bitReverse (re[t], im[t], n);

    const int stages = stageCount (n);
    for (int stage = 1; stage <= stages; ++stage)
        butterflyStage (re, im, count, n, (1 << stage) / 2);
}

} // namespace

void fftForwardRealMany (int N, float* const* res, float* const* ims, int count)
{
    const int half = N / 2;
    const int quarter = N / 4;

    // Even samples become real parts, odd samples imaginary parts; increasing
    // order never reads an element already overwritten.
    for (int t = 0; t < count; ++t)
    {
        float* const re = res[t];
        float* const im = ims[t];
        for (int i = 0; i < half; ++i)
        {
            re[i] = re[2 * i];
            im[i] = re[2 * i + 1];
        }
    }

    fftComplexMany (res, ims, count, half);

    for (int t = 0; t < count; ++t)
    {
        float* const re = res[t];
        float* const im = ims[t];

        // Split the half-size spectrum into the spectra of the even and the odd samples.
        for (int i = 1; i <= quarter - 1; ++i)
        {
            const int m = half - i;
            const int a = i + half;
            const int b = m + half;

            re[a] = (im[i] + im[m]) * 0.5f;
            re[b] = re[a];
            im[a] = (re[i] - re[m]) * -0.5f;
            im[b] = -im[a];
            re[i] = (re[i] + re[m]) * 0.5f;
            re[m] = re[i];
            im[i] = (im[i] - im[m]) * 0.5f;
            im[m] = -im[i];
        }

        re[3 * quarter] = im[quarter];
        re[half] = im[0];
        im[3 * quarter] = 0.0f;
        im[half] = 0.0f;
        im[quarter] = 0.0f;
        im[0] = 0.0f;
    }

    // Combine the two: the last stage of a full N-point transform.
    butterflyStage (res, ims, count, N, half);
}

void fftInverseRealMany (int N, float* const* res, float* const* ims, int count)
{
    for (int t = 0; t < count; ++t)
    {
        float* const re = res[t];
        float* const im = ims[t];
        for (int k = N / 2 + 1; k <= N - 1; ++k)
        {
            re[k] = re[N - k];
            im[k] = -im[N - k];
        }

        // For a Hermitian spectrum, re + im of the forward transform of (re + im)
        // is N times the inverse transform.
        for (int k = 0; k < N; ++k)
            re[k] = re[k] + im[k];
    }

    fftForwardRealMany (N, res, ims, count);

    const float scale = (float) N;
    for (int t = 0; t < count; ++t)
    {
        float* const re = res[t];
        float* const im = ims[t];
        for (int i = 0; i < N; ++i)
        {
            re[i] = (re[i] + im[i]) / scale;
            im[i] = 0.0f;
        }
    }
}

void fftComplex (float* re, float* im, int n)
{
    fftComplexMany (&re, &im, 1, n);
}

void fftForwardReal (int N, float* re, float* im)
{
    fftForwardRealMany (N, &re, &im, 1);
}

void fftInverseReal (int N, float* re, float* im)
{
    fftInverseRealMany (N, &re, &im, 1);
}
