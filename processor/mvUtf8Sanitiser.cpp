#include "mvUtf8Sanitiser.h"

#include <cstdint>

std::string mvSanitiseUtf8 (const char* bytes, size_t length)
{
    static const char replacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve (length);

    for (size_t i = 0; i < length;)
    {
        const auto lead = (std::uint8_t) bytes[i];

        if (lead == 0)
            break;

        if (lead < 0x80)
        {
            out += (char) lead;
            ++i;
            continue;
        }

        size_t extra = 0;
        std::uint32_t codePoint = 0, minimum = 0;

        if (lead >= 0xC2 && lead <= 0xDF)      { extra = 1; codePoint = lead & 0x1Fu; minimum = 0x80; }
        else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; codePoint = lead & 0x0Fu; minimum = 0x800; }
        else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; codePoint = lead & 0x07u; minimum = 0x10000; }

        bool valid = extra > 0;

        for (size_t k = 1; valid && k <= extra; ++k)
        {
            if (i + k >= length)
            {
                valid = false;
                break;
            }

            const auto next = (std::uint8_t) bytes[i + k];
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                codePoint = (codePoint << 6) | (next & 0x3Fu);
        }

        valid = valid && codePoint >= minimum && codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);

        if (valid)
        {
            out.append (bytes + i, extra + 1);
            i += extra + 1;
        }
        else
        {
            out += replacement;
            ++i;
        }
    }

    return out;
}
