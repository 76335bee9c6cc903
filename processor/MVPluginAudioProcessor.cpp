#include "MVPluginAudioProcessor.h"

#include <cmath>
#include <cstdint>

#include "MVPluginAudioProcessorEditor.h"
#include "mvInstallPaths.h"

//==============================================================================
MVPluginAudioProcessor::MVPluginAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    for (int i = 0; i < mvNumParameters; ++i)
        liveValues[(size_t) i].store (mvParameterTable[i].defaultValue, std::memory_order_relaxed);

    masterGain = 0.0f;
    dryGain = 0.0f;
    for (auto& g : voiceGain)
        g.store (0.0f, std::memory_order_relaxed);
    currentProgram = 0;

    lastUIWidth = 861;
    lastUIHeight = 513;

    currentPresetName = "Default";
    currentPresetCategory = {};
    currentPresetSubCategory = {};
    currentPresetDescription = {};

    fftSize = 1024;
    blockSize = 512;

    blockPos = 0;
    applyCounter = 0;

    for (auto& slot : programs)
    {
        slot = new mvProgram();
        for (int k = 0; k < mvNumParameters; ++k)
            slot->setValue (k, liveValue (k));
        slot->ProgramName = "Disabled";
        slot->PresetName = currentPresetName;
        slot->Category = currentPresetCategory;
        slot->SubCategory = currentPresetSubCategory;
        slot->Description = currentPresetDescription;
    }

    {
        juce::MemoryBlock bank;
        mvFactoryBankFile().loadFileAsData (bank);
        setStateInformation (bank.getData(), (int) bank.getSize());
    }

    setCurrentProgram (0);

    for (int side = 0; side < 2; ++side)
    {
        inputLevel[side].store (0.0f, std::memory_order_relaxed);
        outputLevel[side].store (0.0f, std::memory_order_relaxed);
    }
}

MVPluginAudioProcessor::~MVPluginAudioProcessor()
{
    for (auto& slot : programs)
    {
        delete slot;
        slot = nullptr;
    }

    delete dataList;
    dataList = nullptr;
    retiredCatalogues.clear();
}

//==============================================================================
const juce::String MVPluginAudioProcessor::getName() const { return "MV-Wumbler QXV"; }

void MVPluginAudioProcessor::prepareToPlay (double, int) {}

void MVPluginAudioProcessor::releaseResources() {}

void MVPluginAudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}

const juce::String MVPluginAudioProcessor::getInputChannelName (int channelIndex) const { return juce::String (channelIndex + 1); }
const juce::String MVPluginAudioProcessor::getOutputChannelName (int channelIndex) const { return juce::String (channelIndex + 1); }
bool MVPluginAudioProcessor::isInputChannelStereoPair (int) const { return true; }
bool MVPluginAudioProcessor::isOutputChannelStereoPair (int) const { return true; }
bool MVPluginAudioProcessor::silenceInProducesSilenceOut() const { return false; }

// Two inputs and two outputs, nothing else.
bool MVPluginAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo()
        && layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}
double MVPluginAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool MVPluginAudioProcessor::acceptsMidi() const { return false; }
bool MVPluginAudioProcessor::producesMidi() const { return false; }

juce::AudioProcessorEditor* MVPluginAudioProcessor::createEditor() { return new MVPluginAudioProcessorEditor (*this); }
bool MVPluginAudioProcessor::hasEditor() const { return true; }

//==============================================================================
int MVPluginAudioProcessor::getNumParameters() { return mvNumParameters; }

float MVPluginAudioProcessor::getParameter (int parameterIndex)
{
    return mvIsValidParameterIndex (parameterIndex) ? liveValue (parameterIndex) : 0.0f;
}

void MVPluginAudioProcessor::setParameter (int parameterIndex, float newValue)
{
    if (! mvIsValidParameterIndex (parameterIndex))
        return;

    // Equal values do nothing at all; a NaN never compares equal and is stored.
    if (newValue == liveValue (parameterIndex))
        return;

    programs[(size_t) currentProgram.load (std::memory_order_relaxed)]->setValue (parameterIndex, newValue);
    liveValues[(size_t) parameterIndex].store (newValue, std::memory_order_relaxed);
}

const juce::String MVPluginAudioProcessor::getParameterName (int parameterIndex)
{
    return mvIsValidParameterIndex (parameterIndex) ? juce::String (mvParameterTable[parameterIndex].name) : juce::String();
}

const juce::String MVPluginAudioProcessor::getParameterText (int parameterIndex)
{
    return formatParameterValue (getParameter (parameterIndex));
}

juce::String MVPluginAudioProcessor::formatParameterValue (float value)
{
    const double v = (double) value;
    const double scaled = std::abs (v) * 100.0 + 0.5;

    // Values a host alone can write (not finite, or too large for the integer
    // form) fall back to the framework's general formatting.
    if (! std::isfinite (v) || scaled >= 1.0e18)
        return juce::String (v, 2);

    const auto hundredths = (std::int64_t) scaled;
    juce::String digits (hundredths);
    while (digits.length() < 3)
        digits = "0" + digits;

    juce::String text = digits.dropLastCharacters (2) + "." + digits.getLastCharacters (2);
    return v < 0.0 ? "-" + text : text;
}

//==============================================================================
int MVPluginAudioProcessor::getNumPrograms() { return 128; }

int MVPluginAudioProcessor::getCurrentProgram() { return currentProgram.load (std::memory_order_relaxed); }

void MVPluginAudioProcessor::setCurrentProgram (int index)
{
    if (index < 0 || index >= 128)
        return;

    currentProgram.store (index, std::memory_order_relaxed);
    auto* slot = programs[(size_t) index];
    for (int k = 0; k < mvNumParameters; ++k)
        setParameter (k, slot->getValue (k));
}

const juce::String MVPluginAudioProcessor::getProgramName (int index)
{
    if (index < 0 || index >= 128)
        return {};
    const juce::ScopedLock sl (textLock);
    return programs[(size_t) index]->ProgramName;
}

void MVPluginAudioProcessor::changeProgramName (int index, const juce::String& newName)
{
    if (index < 0 || index >= 128)
        return;
    const juce::ScopedLock sl (textLock);
    programs[(size_t) index]->ProgramName = newName;
}

void MVPluginAudioProcessor::setPresetInfo (juce::String presetName, juce::String category,
                                            juce::String subCategory, juce::String description)
{
    const juce::ScopedLock sl (textLock);
    auto* slot = programs[(size_t) currentProgram.load (std::memory_order_relaxed)];
    slot->PresetName = presetName;
    currentPresetName = slot->PresetName;
    slot->Category = category;
    currentPresetCategory = slot->Category;
    slot->SubCategory = subCategory;
    currentPresetSubCategory = slot->SubCategory;
    slot->Description = description;
    currentPresetDescription = slot->Description;
}

juce::String MVPluginAudioProcessor::getPresetName()
{
    const juce::ScopedLock sl (textLock);
    return programs[(size_t) currentProgram.load (std::memory_order_relaxed)]->PresetName;
}

juce::String MVPluginAudioProcessor::getPresetCategory()
{
    const juce::ScopedLock sl (textLock);
    return programs[(size_t) currentProgram.load (std::memory_order_relaxed)]->Category;
}

juce::String MVPluginAudioProcessor::getPresetSubCategory()
{
    const juce::ScopedLock sl (textLock);
    return programs[(size_t) currentProgram.load (std::memory_order_relaxed)]->SubCategory;
}

juce::String MVPluginAudioProcessor::getPresetDescription()
{
    const juce::ScopedLock sl (textLock);
    return programs[(size_t) currentProgram.load (std::memory_order_relaxed)]->Description;
}

juce::String MVPluginAudioProcessor::getCurrentPresetName() const        { const juce::ScopedLock sl (textLock); return currentPresetName; }
juce::String MVPluginAudioProcessor::getCurrentPresetCategory() const    { const juce::ScopedLock sl (textLock); return currentPresetCategory; }
juce::String MVPluginAudioProcessor::getCurrentPresetSubCategory() const { const juce::ScopedLock sl (textLock); return currentPresetSubCategory; }
juce::String MVPluginAudioProcessor::getCurrentPresetDescription() const { const juce::ScopedLock sl (textLock); return currentPresetDescription; }

mvProgram* MVPluginAudioProcessor::getProgramSlot (int index) const noexcept
{
    return (index >= 0 && index < 128) ? programs[(size_t) index] : nullptr;
}

//==============================================================================
void MVPluginAudioProcessor::replaceCatalogue (std::unique_ptr<juce::XmlElement> newCatalogue)
{
    const juce::ScopedLock sl (textLock);
    if (dataList != nullptr)
        retiredCatalogues.add (dataList);
    dataList = newCatalogue.release();
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MVPluginAudioProcessor();
}
