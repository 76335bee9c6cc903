#include "mvStateFormat.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string_view>
#include <unordered_map>

const char* const mvBankTag = "MV-WUMBLER_BANK";
const char* const mvPresetTag = "MV-WUMBLER_PRESET";
const char* const mvCatalogueTag = "DATALIST";
const char* const mvCatalogueEntryTag = "DATA";

namespace
{
    const char* const bankVersion = "1.0.0";

    // Text attributes of a program in the bank, in their order.
    const char* const bankTextNames[6] = { "ProgramName", "LibPath", "PresetName", "Category", "SubCategory", "Description" };

    // Text attributes of the single preset.
    const char* const presetTextNames[4] = { "presetName", "category", "subCategory", "description" };

    // Voice-block positions in written order: within a section the amounts come
    // before the switch.
    constexpr mvVoiceParameter voiceBlockOrder[mvVoiceBlockSize] = {
        mvVoiceParameter::OnOff, mvVoiceParameter::Gain, mvVoiceParameter::Delay, mvVoiceParameter::Balance,
        mvVoiceParameter::QXVOnOff, mvVoiceParameter::Depth, mvVoiceParameter::Shape, mvVoiceParameter::ShapeFreqShift,
        mvVoiceParameter::ModAmount, mvVoiceParameter::ModFreq, mvVoiceParameter::ModEnable,
        mvVoiceParameter::PhaseVarRate, mvVoiceParameter::PhaseVarAmount, mvVoiceParameter::PhaseVarEnable,
        mvVoiceParameter::AmpVarRate, mvVoiceParameter::AmpVarAmount, mvVoiceParameter::AmpVarEnable,
        mvVoiceParameter::HF, mvVoiceParameter::HB, mvVoiceParameter::LF, mvVoiceParameter::LB, mvVoiceParameter::EQEnable,
        mvVoiceParameter::PitchShift, mvVoiceParameter::FinePitch, mvVoiceParameter::PitchEnable,
        mvVoiceParameter::PitchVarRate, mvVoiceParameter::PitchVarAmp, mvVoiceParameter::PitchVarEnable
    };

    // Limits of what the parser is handed. A bank has one element and 17153
    // attributes; these leave room for hand-edited files and stop only texts made
    // to exhaust the stack or the string pool.
    constexpr size_t maxElementOpenings = 256;
    constexpr size_t maxEqualsSigns = 65536;
    constexpr size_t maxEntityLength = 64;

    char asciiLower (char c) noexcept
    {
        return (c >= 'A' && c <= 'Z') ? (char) (c - 'A' + 'a') : c;
    }

    std::string asciiLowerCopy (std::string s)
    {
        for (auto& c : s)
            c = asciiLower (c);
        return s;
    }

    // The characters the framework writes as they are; every other one is escaped.
    bool isPlainXmlChar (juce::uint32 c) noexcept
    {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return true;

        switch (c)
        {
            case ' ': case '.': case ',': case ';': case ':': case '-': case '(': case ')':
            case '_': case '+': case '=': case '?': case '!': case '$': case '#': case '@':
            case '[': case ']': case '/': case '|': case '*': case '%': case '~': case '{':
            case '}': case '\'': case '\\':
                return true;
            default:
                return false;
        }
    }

    void appendEscaped (std::string& out, const juce::String& text)
    {
        auto t = text.getCharPointer();

        for (;;)
        {
            const auto c = (juce::uint32) t.getAndAdvance();

            if (c == 0)
                break;

            if (isPlainXmlChar (c))
            {
                out += (char) c;
                continue;
            }

            switch (c)
            {
                case '&': out += "&amp;"; break;
                case '"': out += "&quot;"; break;
                case '>': out += "&gt;"; break;
                case '<': out += "&lt;"; break;
                default:
                    out += "&#";
                    out += std::to_string ((int) c);
                    out += ';';
                    break;
            }
        }
    }

    void appendValue (std::string& out, float value)
    {
        char buffer[64];
        const auto result = std::to_chars (buffer, buffer + sizeof (buffer), (double) value, std::chars_format::general, 20);
        out.append (buffer, result.ptr);
    }

    void putLittleEndian32 (char* dest, juce::uint32 v) noexcept
    {
        for (int i = 0; i < 4; ++i)
            dest[i] = (char) ((v >> (8 * i)) & 0xffu);
    }

    // One element on one line, as the framework writes it without header:
    // <tag name="value" .../>
    class ElementText
    {
    public:
        explicit ElementText (const char* tag)
        {
            text.reserve (1 << 20);
            text += '<';
            text += tag;
        }

        void beginAttribute (const char* stem, int number = -1)
        {
            text += ' ';
            text += stem;
            if (number >= 0)
                text += std::to_string (number);
            text += "=\"";
        }

        void value (const char* stem, int number, float v)
        {
            beginAttribute (stem, number);
            appendValue (text, v);
            text += '"';
        }

        void string (const char* stem, int number, const juce::String& s)
        {
            beginAttribute (stem, number);
            appendEscaped (text, s);
            text += '"';
        }

        // Magic, text length, the text, one zero byte: exactly length + 9 bytes.
        void writeChunk (juce::MemoryBlock& destData)
        {
            text += "/>";
            const auto length = (juce::uint32) text.size();
            destData.setSize ((size_t) mvStateChunkHeaderSize + text.size() + 1, false);
            auto* bytes = static_cast<char*> (destData.getData());
            putLittleEndian32 (bytes, mvStateChunkMagic);
            putLittleEndian32 (bytes + 4, length);
            std::copy (text.begin(), text.end(), bytes + mvStateChunkHeaderSize);
            bytes[mvStateChunkHeaderSize + text.size()] = 0;
        }

    private:
        std::string text;
    };

    // Value attribute names without the program number, in written order.
    const std::array<const char*, mvNumParameters>& orderedStems()
    {
        static const auto stems = []
        {
            std::array<const char*, mvNumParameters> s {};
            const auto& order = mvStateAttributeOrder();
            for (size_t i = 0; i < order.size(); ++i)
                s[i] = mvParameterTable[order[i]].keyStem;
            return s;
        }();
        return stems;
    }

    // Where an attribute goes: a value (parameter index) or one of the texts.
    struct AttributeTarget
    {
        int program;    // -1 for the single preset
        int field;      // parameter index, or mvNumParameters + the text's position
    };

    using TargetsByName = std::unordered_map<std::string, AttributeTarget>;

    // Every attribute name the bank reader looks for, in lower case.
    const TargetsByName& bankTargets()
    {
        static const auto targets = []
        {
            TargetsByName t;
            t.reserve (128 * 134);
            for (int n = 0; n < 128; ++n)
            {
                const auto number = std::to_string (n);
                for (int k = 0; k < mvNumParameters; ++k)
                    t.emplace (asciiLowerCopy (mvParameterTable[k].keyStem + number), AttributeTarget { n, k });
                // The ProgramName attributes are not read.
                for (int k = 1; k < 6; ++k)
                    t.emplace (asciiLowerCopy (bankTextNames[k] + number), AttributeTarget { n, mvNumParameters + k });
            }
            return t;
        }();
        return targets;
    }

    const TargetsByName& presetTargets()
    {
        static const auto targets = []
        {
            TargetsByName t;
            for (int k = 0; k < mvNumParameters; ++k)
                t.emplace (asciiLowerCopy (std::string ("f") + mvParameterTable[k].keyStem), AttributeTarget { -1, k });
            for (int k = 0; k < 4; ++k)
                t.emplace (asciiLowerCopy (presetTextNames[k]), AttributeTarget { -1, mvNumParameters + k });
            return t;
        }();
        return targets;
    }

    // Calls `use` with the target and value of each attribute of `element` that
    // names one of `targets`, comparing names without regard to ASCII case; of
    // several equal names the first wins, as in the framework's own lookup. One
    // pass: looking each name up in the element would walk all its attributes.
    template <typename Use>
    void forEachTargetedAttribute (const juce::XmlElement& element, const TargetsByName& targets, size_t numFields, Use&& use)
    {
        juce::NamedValueSet set;
        set.setFromXmlAttributes (element);
        std::vector<bool> seen (numFields, false);
        std::string name;

        for (int i = 0; i < set.size(); ++i)
        {
            const auto& value = set.getValueAt (i);

            // Names beginning "base64:" are removed when the chunk is read;
            // none is ours in any case.
            if (value.isBinaryData())
                continue;

            name = asciiLowerCopy (set.getName (i).toString().toStdString());
            const auto it = targets.find (name);
            if (it == targets.end())
                continue;

            const auto& target = it->second;
            const auto slot = (size_t) (std::max (0, target.program) * (mvNumParameters + 6) + target.field);
            if (seen[slot])
                continue;
            seen[slot] = true;
            use (target, value.toString());
        }
    }

    // A character reference can name a code point that does not exist (past
    // U+10FFFF, a surrogate), which the parser stores as bytes that are not
    // valid UTF-8; written again, the text would not read back the same. The
    // text goes through the same sanitiser as the chunk's bytes.
    juce::String validText (const juce::String& text)
    {
        const char* raw = text.toRawUTF8();
        const auto clean = mvSanitiseUtf8 (raw, std::strlen (raw));
        return clean == raw ? text : juce::String::fromUTF8 (clean.data(), (int) clean.size());
    }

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

//==============================================================================
const std::array<int, mvNumParameters>& mvStateAttributeOrder()
{
    static const auto order = []
    {
        std::array<int, mvNumParameters> o {};
        size_t pos = 0;
        for (int i = DryOnOff; i <= MasterGain; ++i)
            o[pos++] = i;
        for (int voice = 1; voice <= mvNumVoices; ++voice)
            for (auto p : voiceBlockOrder)
                o[pos++] = mvVoiceIndex (voice, p);
        for (int i = OnButton; i <= Channel4Button; ++i)
            o[pos++] = i;
        jassert (pos == o.size());
        return o;
    }();
    return order;
}

juce::String mvFormatStateValue (float value)
{
    std::string s;
    appendValue (s, value);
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

//==============================================================================
std::string mvSanitiseUtf8 (const char* bytes, size_t length)
{
    static const char replacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve (length);

    for (size_t i = 0; i < length;)
    {
        const auto lead = (juce::uint8) bytes[i];

        if (lead == 0)
            break;

        if (lead < 0x80)
        {
            out += (char) lead;
            ++i;
            continue;
        }

        size_t extra = 0;
        juce::uint32 codePoint = 0, minimum = 0;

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

            const auto next = (juce::uint8) bytes[i + k];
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

namespace
{
    // Where the root element starts: past whitespace, comments and processing
    // instructions, as the parser skips them.
    size_t rootStart (std::string_view t)
    {
        size_t i = 0;

        for (;;)
        {
            while (i < t.size() && juce::CharacterFunctions::isWhitespace (t[i]))
                ++i;

            const auto skipPast = [&] (std::string_view open, std::string_view close)
            {
                if (t.compare (i, open.size(), open) != 0)
                    return false;
                const auto end = t.find (close, i + open.size());
                i = end == std::string_view::npos ? t.size() : end + close.size();
                return true;
            };

            if (! skipPast ("<?", "?>") && ! skipPast ("<!--", "-->"))
                return i;
        }
    }
}

bool mvStateTextIsParsable (const char* text, size_t length)
{
    const std::string_view t (text, length);

    // A document type brings entity definitions, which the parser expands
    // recursively and without limit.
    if (t.find ("<!DOCTYPE") != std::string_view::npos)
        return false;

    size_t openings = 0, equalsSigns = 0;

    for (size_t i = 0; i < length; ++i)
    {
        switch (text[i])
        {
            case '<':
            {
                // Every level of nesting starts with one of these.
                const char next = i + 1 < length ? text[i + 1] : 0;
                if (next != '/' && next != '!' && next != '?' && ++openings > maxElementOpenings)
                    return false;
                break;
            }

            case '=':
                // Every attribute takes one; each new name grows the shared string pool.
                if (++equalsSigns > maxEqualsSigns)
                    return false;
                break;

            case '&':
            {
                // An entity must close soon, or the parser searches the rest of the
                // text again for every ampersand, and a numeric one at the very end
                // reads past it; a '<' inside one would be parsed again as markup.
                const size_t end = std::min (length, i + 1 + maxEntityLength);
                size_t j = i + 1;
                for (; j < end; ++j)
                {
                    if (text[j] == ';')
                        break;
                    if (text[j] == '&' || text[j] == '<')
                        return false;
                }
                if (j >= end)
                    return false;
                break;
            }

            default:
                break;
        }
    }

    // Inside an element, a processing instruction followed by text sends the
    // parser round in a loop for ever; only the prolog may hold one.
    if (const auto root = rootStart (t); root < length && t.find ("<?", root) != std::string_view::npos)
        return false;

    // An unclosed close tag, comment or processing instruction is searched for
    // again at every level of nesting.
    auto closedAfterLast = [&t] (std::string_view open, std::string_view close)
    {
        const auto last = t.rfind (open);
        return last == std::string_view::npos || t.find (close, last + open.size()) != std::string_view::npos;
    };

    return closedAfterLast ("</", ">") && closedAfterLast ("<!--", "-->") && closedAfterLast ("<?", "?>");
}

bool mvRootStartTagIsClosed (const char* text, size_t length)
{
    const std::string_view t (text, length);
    size_t i = rootStart (t);

    if (i >= length || text[i] != '<')
        return true;   // not an element at all: the parser refuses it

    // The parser takes a start tag cut short for a whole element, with only
    // the attributes before the cut; it must end in an unquoted '>'.
    for (++i; i < length; ++i)
    {
        if (text[i] == '>')
            return true;

        if (text[i] == '"' || text[i] == '\'')
        {
            const auto close = t.find (text[i], i + 1);
            if (close == std::string_view::npos)
                return false;
            i = close;
        }
    }

    return false;
}

std::unique_ptr<juce::XmlElement> mvReadStateChunk (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= mvStateChunkHeaderSize)
        return {};

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != mvStateChunkMagic)
        return {};

    const auto length = juce::ByteOrder::littleEndianInt (bytes + 4);

    if (length == 0 || (length & 0x80000000u) != 0)
        return {};

    const auto available = std::min ((size_t) length, (size_t) sizeInBytes - mvStateChunkHeaderSize);

    try
    {
        const auto text = mvSanitiseUtf8 (bytes + mvStateChunkHeaderSize, available);

        if (text.empty() || text.size() > (size_t) INT_MAX || ! mvStateTextIsParsable (text.data(), text.size())
            || ! mvRootStartTagIsClosed (text.data(), text.size()))
            return {};

        auto element = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));

        // The attribute set the readers go through decodes names beginning
        // "base64:" as binary data, sized by a number in the value, which can
        // ask for any amount of memory. Such names are never ours: drop them
        // (rare, so the slow removal by index does not matter).
        if (element != nullptr && std::string_view (text).find ("base64:") != std::string_view::npos)
            for (int i = element->getNumAttributes(); --i >= 0;)
                if (const auto name = element->getAttributeName (i); name.startsWith ("base64:"))
                    element->removeAttribute (name);

        return element;
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

bool mvEqualsIgnoringAsciiCase (const juce::String& a, const char* b) noexcept
{
    auto p = a.getCharPointer();

    for (;; ++b)
    {
        const auto ca = p.getAndAdvance();
        const auto cb = (juce::juce_wchar) (juce::uint8) *b;
        const auto la = (ca >= 'A' && ca <= 'Z') ? ca - 'A' + 'a' : ca;
        const auto lb = (cb >= 'A' && cb <= 'Z') ? cb - 'A' + 'a' : cb;

        if (la != lb)
            return false;
        if (ca == 0)
            return true;
    }
}

//==============================================================================
void mvWriteBankChunk (const std::vector<mvProgramState>& programs, juce::MemoryBlock& destData)
{
    const auto& order = mvStateAttributeOrder();
    const auto& stems = orderedStems();

    ElementText element (mvBankTag);
    element.string ("Version", -1, bankVersion);

    for (size_t n = 0; n < programs.size(); ++n)
    {
        const auto& p = programs[n];
        const int number = (int) n;

        for (size_t i = 0; i < order.size(); ++i)
            element.value (stems[i], number, p.values[(size_t) order[i]]);

        const juce::String* texts[6] = { &p.programName, &p.libPath, &p.presetName, &p.category, &p.subCategory, &p.description };
        for (int k = 0; k < 6; ++k)
            element.string (bankTextNames[k], number, *texts[k]);
    }

    element.writeChunk (destData);
}

bool mvReadBankElement (const juce::XmlElement& root, int numPrograms, const mvProgramState& defaults,
                        std::vector<mvProgramState>& programs)
{
    if (! mvEqualsIgnoringAsciiCase (root.getTagName(), mvBankTag))
        return false;

    jassert (numPrograms >= 0 && numPrograms <= 128);
    numPrograms = juce::jlimit (0, 128, numPrograms);
    programs.assign ((size_t) numPrograms, defaults);

    // The host's program names are not kept.
    for (auto& p : programs)
        p.programName = "disabled";

    forEachTargetedAttribute (root, bankTargets(), 128 * (mvNumParameters + 6), [&] (const AttributeTarget& target, const juce::String& value)
    {
        if (target.program >= numPrograms)
            return;

        auto& p = programs[(size_t) target.program];
        if (target.field < mvNumParameters)
        {
            p.values[(size_t) target.field] = mvParseStateValue (value);
            return;
        }

        juce::String* texts[6] = { &p.programName, &p.libPath, &p.presetName, &p.category, &p.subCategory, &p.description };
        *texts[target.field - mvNumParameters] = validText (value);
    });

    return true;
}

//==============================================================================
void mvWritePresetChunk (const mvProgramState& program, juce::MemoryBlock& destData)
{
    const auto& order = mvStateAttributeOrder();
    const auto& stems = orderedStems();

    ElementText element (mvPresetTag);
    std::string name;

    for (size_t i = 0; i < order.size(); ++i)
    {
        name.assign ("f").append (stems[i]);
        element.value (name.c_str(), -1, program.values[(size_t) order[i]]);
    }

    const juce::String* texts[4] = { &program.presetName, &program.category, &program.subCategory, &program.description };
    for (int k = 0; k < 4; ++k)
        element.string (presetTextNames[k], -1, *texts[k]);

    element.writeChunk (destData);
}

bool mvReadPresetElement (const juce::XmlElement& root, const mvProgramState& defaults, mvProgramState& program)
{
    if (! mvEqualsIgnoringAsciiCase (root.getTagName(), mvPresetTag))
        return false;

    program = defaults;
    program.programName = "disabled";

    forEachTargetedAttribute (root, presetTargets(), mvNumParameters + 6, [&] (const AttributeTarget& target, const juce::String& value)
    {
        if (target.field < mvNumParameters)
        {
            program.values[(size_t) target.field] = mvParseStateValue (value);
            return;
        }

        juce::String* texts[4] = { &program.presetName, &program.category, &program.subCategory, &program.description };
        *texts[target.field - mvNumParameters] = validText (value);
    });

    return true;
}

//==============================================================================
juce::String mvCatalogueNumber (int program)
{
    return juce::String (program).paddedLeft ('0', 3);
}

std::unique_ptr<juce::XmlElement> mvMakeCatalogue (const std::vector<mvProgramState>& programs)
{
    auto catalogue = std::make_unique<juce::XmlElement> (mvCatalogueTag);

    for (size_t n = 0; n < programs.size(); ++n)
    {
        const auto& p = programs[n];
        auto* entry = catalogue->createNewChildElement (mvCatalogueEntryTag);
        entry->setAttribute ("No", mvCatalogueNumber ((int) n));
        entry->setAttribute ("Preset_Name", p.presetName);
        entry->setAttribute ("Category", p.category);
        entry->setAttribute ("SubCategory", p.subCategory);
        entry->setAttribute ("Description", p.description);
    }

    return catalogue;
}
