#include "mvStateValueText.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <limits>

namespace
{
    float narrowToFloat (double d) noexcept
    {
        // Past float's range the conversion is undefined in C++; round as IEEE does.
        constexpr double halfwayToInfinity = 0x1.fffffep127 + 0x1p103;
        if (std::isfinite (d) && std::abs (d) > (double) FLT_MAX)
            return (float) std::copysign (std::abs (d) >= halfwayToInfinity ? std::numeric_limits<double>::infinity()
                                                                           : (double) FLT_MAX, d);
        return (float) d;
    }
}

void mvAppendStateValue (std::string& out, float value)
{
    char buffer[64];
    const auto result = std::to_chars (buffer, buffer + sizeof (buffer), (double) value, std::chars_format::general, 20);
    out.append (buffer, result.ptr);
}

juce::String mvFormatStateValue (float value)
{
    std::string s;
    mvAppendStateValue (s, value);
    return juce::String (s);
}

float mvParseStateValue (const juce::String& text)
{
    // The framework's reading of a double, with the exponent kept in 64 bits so
    // that no digit string can overflow it: at most 18 significant digits are
    // collected and handed to the framework's locale-independent conversion.
    constexpr int maxSignificantDigits = 18;
    constexpr double inf = std::numeric_limits<double>::infinity();

    auto isDigit = [] (juce::juce_wchar c) { return c >= '0' && c <= '9'; };

    auto p = text.getCharPointer().findEndOfWhitespace();
    std::string digits;
    bool negative = false;

    auto c = *p;
    if (c == '-' || c == '+')
    {
        negative = (c == '-');
        if (negative)
            digits += '-';
        c = *++p;
    }

    if (c == 'n' || c == 'N')
    {
        const bool isNaN = (p[1] == 'a' || p[1] == 'A') && (p[2] == 'n' || p[2] == 'N');
        return isNaN ? std::numeric_limits<float>::quiet_NaN() : 0.0f;
    }

    if (c == 'i' || c == 'I')
    {
        const bool isInf = (p[1] == 'n' || p[1] == 'N') && (p[2] == 'f' || p[2] == 'F');
        return isInf ? (float) (negative ? -inf : inf) : 0.0f;
    }

    int numSigFigs = 0;
    juce::int64 extraExponent = 0;
    bool pointFound = false, leadingZeros = false;

    for (;;)
    {
        c = *p;

        if (isDigit (c))
        {
            ++p;
            const auto digit = (char) c;

            if (pointFound)
            {
                if (numSigFigs >= maxSignificantDigits)
                    continue;
            }
            else
            {
                if (numSigFigs >= maxSignificantDigits)
                {
                    ++extraExponent;
                    continue;
                }

                if (numSigFigs == 0 && digit == '0')
                {
                    leadingZeros = true;
                    continue;
                }
            }

            digits += digit;
            ++numSigFigs;
        }
        else if (! pointFound && c == '.')
        {
            ++p;
            digits += '.';
            pointFound = true;
        }
        else
        {
            break;
        }
    }

    if (numSigFigs == 0)
        return (leadingZeros && negative) ? -0.0f : 0.0f;

    juce::int64 exponent = extraExponent;

    if (*p == 'e' || *p == 'E')
    {
        ++p;
        bool positive = true;
        if (*p == '-' || *p == '+')
        {
            positive = (*p == '+');
            ++p;
        }

        constexpr juce::int64 saturation = (juce::int64) 1 << 40;
        juce::int64 written = 0;
        while (isDigit (*p))
        {
            written = std::min (saturation, written * 10 + (juce::int64) (*p - '0'));
            ++p;
        }

        exponent += positive ? written : -written;
    }

    if (exponent < DBL_MIN_10_EXP - 1)
        return negative ? -0.0f : 0.0f;
    if (exponent > DBL_MAX_10_EXP + 1)
        return (float) (negative ? -inf : inf);

    if (exponent != 0)
    {
        digits += 'e';
        digits += std::to_string (exponent);
    }

   #if JUCE_MINGW
    // The framework's own double reader on MinGW is not correctly rounded, and
    // a value one bit off can round to the neighbouring float; the standard
    // reader gives the double that the other platforms' conversion gives.
    double exact = 0.0;
    const auto end = digits.data() + digits.size();
    if (const auto r = std::from_chars (digits.data(), end, exact); r.ec == std::errc() && r.ptr == end)
        return narrowToFloat (exact);
   #endif
    return narrowToFloat (juce::String (digits).getDoubleValue());
}

