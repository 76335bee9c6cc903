#include "mvStateFormat.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "mvStateChunk.h"
#include "mvStateValueText.h"
#include "mvUtf8Sanitiser.h"

const char* const mvBankTag = "MV-WUMBLER_BANK";
const char* const mvPresetTag = "MV-WUMBLER_PRESET";

namespace
{
    const char* const bankVersion = "1.0.0";

    // Attribute names of the slot's texts, in mvProgramTexts order. The single
    // preset has no program name and no library path.
    const char* const bankTextNames[mvProgramNumTexts] = { "ProgramName", "LibPath", "PresetName", "Category", "SubCategory", "Description" };
    const char* const presetTextNames[mvProgramNumTexts] = { nullptr, nullptr, "presetName", "category", "subCategory", "description" };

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
            mvAppendStateValue (text, v);
            text += '"';
        }

        void string (const char* stem, int number, const juce::String& s)
        {
            beginAttribute (stem, number);
            appendEscaped (text, s);
            text += '"';
        }

        void writeChunk (juce::MemoryBlock& destData)
        {
            text += "/>";
            mvWriteStateChunk (text, destData);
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
            t.reserve ((size_t) (mvNumPrograms * mvProgramNumFields));
            for (int n = 0; n < mvNumPrograms; ++n)
            {
                const auto number = std::to_string (n);
                for (int k = 0; k < mvNumParameters; ++k)
                    t.emplace (asciiLowerCopy (mvParameterTable[k].keyStem + number), AttributeTarget { n, k });
                // The ProgramName attributes are not read.
                for (int k = 1; k < mvProgramNumTexts; ++k)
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
            for (int k = 0; k < mvProgramNumTexts; ++k)
                if (presetTextNames[k] != nullptr)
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
            const auto slot = (size_t) (std::max (0, target.program) * mvProgramNumFields + target.field);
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

    // One attribute's value into the program's value or text it names.
    void store (mvProgram& program, int field, const juce::String& value)
    {
        if (field < mvNumParameters)
            program.setValue (field, mvParseStateValue (value));
        else
            program.*mvProgramTexts[(size_t) (field - mvNumParameters)] = validText (value);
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
void mvWriteBankChunk (const std::vector<mvProgram>& programs, juce::MemoryBlock& destData)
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
            element.value (stems[i], number, p.getValue (order[i]));

        for (int k = 0; k < mvProgramNumTexts; ++k)
            element.string (bankTextNames[k], number, p.*mvProgramTexts[(size_t) k]);
    }

    element.writeChunk (destData);
}

bool mvReadBankElement (const juce::XmlElement& root, int numPrograms, const mvProgram& defaults,
                        std::vector<mvProgram>& programs)
{
    if (! mvEqualsIgnoringAsciiCase (root.getTagName(), mvBankTag))
        return false;

    jassert (numPrograms >= 0 && numPrograms <= mvNumPrograms);
    numPrograms = juce::jlimit (0, mvNumPrograms, numPrograms);
    programs.assign ((size_t) numPrograms, defaults);

    // The host's program names are not kept.
    for (auto& p : programs)
        p.ProgramName = "disabled";

    forEachTargetedAttribute (root, bankTargets(), mvNumPrograms * mvProgramNumFields, [&] (const AttributeTarget& target, const juce::String& value)
    {
        if (target.program < numPrograms)
            store (programs[(size_t) target.program], target.field, value);
    });

    return true;
}

//==============================================================================
void mvWritePresetChunk (const mvProgram& program, juce::MemoryBlock& destData)
{
    const auto& order = mvStateAttributeOrder();
    const auto& stems = orderedStems();

    ElementText element (mvPresetTag);
    std::string name;

    for (size_t i = 0; i < order.size(); ++i)
    {
        name.assign ("f").append (stems[i]);
        element.value (name.c_str(), -1, program.getValue (order[i]));
    }

    for (int k = 0; k < mvProgramNumTexts; ++k)
        if (presetTextNames[k] != nullptr)
            element.string (presetTextNames[k], -1, program.*mvProgramTexts[(size_t) k]);

    element.writeChunk (destData);
}

bool mvReadPresetElement (const juce::XmlElement& root, const mvProgram& defaults, mvProgram& program)
{
    if (! mvEqualsIgnoringAsciiCase (root.getTagName(), mvPresetTag))
        return false;

    program = defaults;
    program.ProgramName = "disabled";

    forEachTargetedAttribute (root, presetTargets(), mvProgramNumFields, [&] (const AttributeTarget& target, const juce::String& value)
    {
        store (program, target.field, value);
    });

    return true;
}
