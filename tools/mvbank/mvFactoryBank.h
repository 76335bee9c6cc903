#pragma once
// The factory bank from its preset table (data/factory-presets.json): program
// 0 from the parameter defaults, every other listed program from program 0,
// the programs not listed as copies of program 0; written by the processor's
// own bank writer. Header-only, so that the tests build the same bank.

#include <array>

#include "MVPluginAudioProcessor.h"

namespace mvFactoryBank
{
    struct Preset
    {
        std::array<float, mvNumParameters> values {};
        juce::String presetName, category, subCategory, description;
        bool listed = false;
    };

    inline int parameterIndexOf (const juce::String& keyStem)
    {
        for (int i = 0; i < mvNumParameters; ++i)
            if (keyStem == mvParameterTable[i].keyStem)
                return i;
        return -1;
    }

    // Applies one program's entry of the table on top of `preset`.
    inline juce::String applyEntry (const juce::var& entry, Preset& preset)
    {
        for (auto* text : { "presetName", "category", "subCategory", "description" })
            if (! entry.hasProperty (text) || ! entry[text].isString())
                return "every program needs a text \"" + juce::String (text) + "\"";

        preset.presetName = entry["presetName"].toString();
        preset.category = entry["category"].toString();
        preset.subCategory = entry["subCategory"].toString();
        preset.description = entry["description"].toString();

        const auto& values = entry["values"];
        if (auto* object = values.getDynamicObject())
        {
            for (const auto& property : object->getProperties())
            {
                const auto stem = property.name.toString();
                const int index = parameterIndexOf (stem);
                if (index < 0)
                    return "no parameter has the key \"" + stem + "\"";
                if (! property.value.isDouble() && ! property.value.isInt() && ! property.value.isInt64())
                    return "the value of \"" + stem + "\" is not a number";
                preset.values[(size_t) index] = (float) (double) property.value;
            }
        }
        else if (! values.isVoid())
        {
            return "\"values\" must be an object of key stems and numbers";
        }

        preset.listed = true;
        return {};
    }

    // The 128 programs of a table text, or an error message.
    inline juce::String readTable (const juce::String& json, std::array<Preset, 128>& presets)
    {
        const auto table = juce::JSON::parse (json);
        const auto* programs = table["programs"].getArray();
        if (programs == nullptr)
            return "the table has no \"programs\" list";

        const juce::var* entries[128] = {};
        for (const auto& entry : *programs)
        {
            if (! entry["program"].isInt() && ! entry["program"].isInt64())
                return "every program needs its number in \"program\"";
            const int n = (int) entry["program"];
            if (n < 0 || n >= 128)
                return "program numbers run from 0 to 127, not " + juce::String (n);
            if (entries[n] != nullptr)
                return "program " + juce::String (n) + " is listed twice";
            entries[n] = &entry;
        }
        if (entries[0] == nullptr)
            return "the table needs program 0";

        Preset start;
        for (int k = 0; k < mvNumParameters; ++k)
            start.values[(size_t) k] = mvParameterTable[k].defaultValue;
        if (auto error = applyEntry (*entries[0], start); error.isNotEmpty())
            return "program 0: " + error;

        for (int n = 0; n < 128; ++n)
        {
            presets[(size_t) n] = start;
            presets[(size_t) n].listed = false;
            if (entries[n] != nullptr)
                if (auto error = applyEntry (*entries[n], presets[(size_t) n]); error.isNotEmpty())
                    return "program " + juce::String (n) + ": " + error;
        }
        return {};
    }

    // The bank chunk of the table, written by a processor's own bank writer.
    inline juce::String buildBank (const juce::String& json, juce::MemoryBlock& bank)
    {
        std::array<Preset, 128> presets;
        if (auto error = readTable (json, presets); error.isNotEmpty())
            return error;

        MVPluginAudioProcessor processor;
        {
            const juce::ScopedLock sl (processor.getTextLock());
            for (int n = 0; n < 128; ++n)
            {
                const auto& preset = presets[(size_t) n];
                auto& slot = *processor.getProgramSlot (n);
                for (int k = 0; k < mvNumParameters; ++k)
                    slot.setValue (k, preset.values[(size_t) k]);
                // Readers ignore the program name; it only makes the file legible.
                slot.ProgramName = preset.presetName;
                slot.LibPath = {};
                slot.PresetName = preset.presetName;
                slot.Category = preset.category;
                slot.SubCategory = preset.subCategory;
                slot.Description = preset.description;
            }
        }
        processor.getStateInformation (bank);
        return {};
    }
}
