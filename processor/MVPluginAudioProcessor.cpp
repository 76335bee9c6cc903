#include "MVPluginAudioProcessor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <math.h>

#include "MVPluginAudioProcessorEditor.h"
#include "mvDelay.h"
#include "mvFFTFilter.h"
#include "mvHelpers.h"
#include "mvInstallPaths.h"
#include "mvWumbler.h"
#include "mvWumblerTD.h"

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

    lastUIWidth = mvLayout::windowWidth;
    lastUIHeight = mvLayout::windowHeight;

    currentPresetName = "Default";
    currentPresetCategory = {};
    currentPresetSubCategory = {};
    currentPresetDescription = {};

    fftSize = 1024;
    blockSize = 512;

    // The units keep their own settings until the first acting apply step.
    for (auto& stage : spectralStages)
        stage = new mvWumbler (fftSize, blockSize);
    voiceBank = new mvWumblerTD();
    dryDelayLeft = new mvDelay();
    dryDelayRight = new mvDelay();

    blockPos = 0;
    for (auto& buffer : blockBuffers)
    {
        buffer = new float[(size_t) blockSize];
        std::fill (buffer, buffer + blockSize, 0.0f);
    }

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

    for (auto& stage : spectralStages)
        delete stage;
    delete voiceBank;
    delete dryDelayLeft;
    delete dryDelayRight;

    for (auto& buffer : blockBuffers)
    {
        delete[] buffer;
        buffer = nullptr;
    }

    delete dataList;
    dataList = nullptr;
    retiredCatalogues.clear();
}

//==============================================================================
const juce::String MVPluginAudioProcessor::getName() const { return "MV-Wumbler QXV"; }

void MVPluginAudioProcessor::prepareToPlay (double newSampleRate, int)
{
    ::sampleRate.store ((float) newSampleRate, std::memory_order_relaxed);
}

void MVPluginAudioProcessor::releaseResources() {}

void MVPluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    applyParameters();

    if (getTotalNumInputChannels() != 2 || getTotalNumOutputChannels() != 2 || buffer.getNumChannels() != 2)
        return;

    float* left = buffer.getWritePointer (0);
    float* right = buffer.getWritePointer (1);
    const int n = buffer.getNumSamples();
    voiceBank->beginRun();
    for (int i = 0; i < n; ++i)
    {
        float out[2];
        processSamplePair (left[i], right[i], out);
        left[i] = out[0];
        right[i] = out[1];
    }
    voiceBank->endRun();
}

void MVPluginAudioProcessor::processSamplePair (float L, float R, float* out) noexcept
{
    float inLevelLeft = L, inLevelRight = R;

    if (liveValue (OnButton) != 1.0f)
    {
        out[0] = L;
        out[1] = R;
    }
    else
    {
        if (liveValue (LeftButton) != 0.0f)
        {
            R = L;
            inLevelRight = 0.0f;
        }
        else if (liveValue (RightButton) != 0.0f)
        {
            L = R;
            inLevelLeft = 0.0f;
        }

        auto voiceBuffer = [this] (int voice, int which) { return blockBuffers[(size_t) (4 * voice + which)]; };
        auto voiceValue = [this] (int voice, mvVoiceParameter p) { return liveValue (mvVoiceIndex (voice + 1, p)); };

        if (blockPos < blockSize)
        {
            for (int v = 0; v < 4; ++v)
            {
                voiceBuffer (v, inLeft)[blockPos] = L;
                voiceBuffer (v, inRight)[blockPos] = R;
            }
        }
        else
        {
            std::copy (voiceBuffer (0, inLeft), voiceBuffer (0, inLeft) + blockSize, blockBuffers[dryLeftBuffer]);
            std::copy (voiceBuffer (0, inRight), voiceBuffer (0, inRight) + blockSize, blockBuffers[dryRightBuffer]);

            // All running filters of the block in one batch; without stereo
            // the right buffers take the filtered left ones afterwards.
            bool runs[4];
            for (int v = 0; v < 4; ++v)
                runs[v] = voiceValue (v, mvVoiceParameter::OnOff) == 1.0f
                       && voiceValue (v, mvVoiceParameter::QXVOnOff) == 1.0f
                       && ! spectralStages[(size_t) v]->bypassed;
            const bool stereo = liveValue (StereoButton) != 0.0f;
            mvFFTFilter* filters[8];
            float* io[8];
            const float* masks[8];
            float depths[8];
            int shifts[8];
            int count = 0;
            for (int side = 0; side < (stereo ? 2 : 1); ++side)
            {
                for (int v = 0; v < 4; ++v)
                {
                    if (! runs[v])
                        continue;
                    auto* stage = spectralStages[(size_t) v];
                    filters[count] = side == 0 ? stage->filterLeft : stage->filterRight;
                    io[count] = voiceBuffer (v, side == 0 ? inLeft : inRight);
                    masks[count] = stage->mask;
                    depths[count] = stage->depth;
                    shifts[count] = stage->binShift;
                    ++count;
                }
            }
            mvFFTFilter::processBlocks (filters, io, masks, depths, shifts, count);

            if (! stereo)
            {
                for (int v = 0; v < 4; ++v)
                    std::copy (voiceBuffer (v, inLeft), voiceBuffer (v, inLeft) + blockSize, voiceBuffer (v, inRight));
            }

            for (int v = 0; v < 4; ++v)
            {
                std::copy (voiceBuffer (v, inLeft), voiceBuffer (v, inLeft) + blockSize, voiceBuffer (v, outLeft));
                std::copy (voiceBuffer (v, inRight), voiceBuffer (v, inRight) + blockSize, voiceBuffer (v, outRight));
            }

            blockPos = 0;
            for (int v = 0; v < 4; ++v)
            {
                voiceBuffer (v, inLeft)[0] = L;
                voiceBuffer (v, inRight)[0] = R;
            }
        }

        float f[4][2];
        for (int v = 0; v < 4; ++v)
        {
            f[v][0] = voiceBuffer (v, outLeft)[blockPos];
            f[v][1] = voiceBuffer (v, outRight)[blockPos];
        }

        for (int v = 0; v < 4; ++v)
        {
            const float base = (float) ((double) voiceValue (v, mvVoiceParameter::Delay) + 0.001);
            voiceBank->runVoice (v, f[v], base);
        }

        for (int v = 0; v < 4; ++v)
        {
            const float g = voiceGain[v].load (std::memory_order_relaxed);
            f[v][0] *= g;
            f[v][1] *= g;
        }

        float wet[2];
        for (int side = 0; side < 2; ++side)
            wet[side] = ((f[1][side] + f[0][side]) + f[2][side]) + f[3][side];

        float d[2] = { blockBuffers[dryLeftBuffer][blockPos], blockBuffers[dryRightBuffer][blockPos] };

        const float master = masterGain.load (std::memory_order_relaxed);
        if (liveValue (DryOnOff) == 1.0f)
        {
            d[0] = dryDelayLeft->process (d[0]);
            d[1] = dryDelayRight->process (d[1]);
            applyBalance (d, liveValue (DryBalance));
            const float mix = liveValue (DryMix);
            const float gain = dryGain.load (std::memory_order_relaxed);
            for (int side = 0; side < 2; ++side)
            {
                const float wetPart = mix * wet[side];
                out[side] = (float) (((1.0 - (double) mix) * (double) gain * (double) d[side] + (double) wetPart) * (double) master);
            }
        }
        else
        {
            out[0] = wet[0] * master;
            out[1] = wet[1] * master;
        }

        ++blockPos;
    }

    inputLevel[0].store (inLevelLeft, std::memory_order_relaxed);
    inputLevel[1].store (inLevelRight, std::memory_order_relaxed);
    outputLevel[0].store (out[0], std::memory_order_relaxed);
    outputLevel[1].store (out[1], std::memory_order_relaxed);
}

namespace
{
    // A value the host may have written outside 0..1 (or as NaN) must not
    // make the float-to-int conversion undefined.
    int truncateToInt (double x) noexcept
    {
        if (! (x > -2147483648.0 && x < 2147483648.0))
            return 0;
        return (int) x;
    }

    float holdForRate (float p) noexcept
    {
        return currentSampleRate() / (float) ((double) p * 2.5 + 0.5);
    }
}

void MVPluginAudioProcessor::applyParameters() noexcept
{
    if (applyCounter < 10)
    {
        ++applyCounter;
        return;
    }
    applyCounter = 0;

    if (liveValue (OnButton) != 1.0f)
    {
        for (auto* stage : spectralStages)
            stage->bypassed = true;
        voiceBank->bypassed = true;
        for (auto& g : voiceGain)
            g.store (0.0f, std::memory_order_relaxed);
        dryGain.store (1.0f, std::memory_order_relaxed);
        masterGain.store (1.0f, std::memory_order_relaxed);
        return;
    }

    for (auto* stage : spectralStages)
        stage->bypassed = false;
    voiceBank->bypassed = false;

    for (int v = 0; v < 4; ++v)
    {
        auto value = [this, v] (mvVoiceParameter p) { return liveValue (mvVoiceIndex (v + 1, p)); };
        auto* stage = spectralStages[(size_t) v];
        mvWumblerChannel* channels[2] = { voiceBank->leftChannel (v), voiceBank->rightChannel (v) };

        voiceBank->voiceBalance[v] = value (mvVoiceParameter::Balance);
        voiceBank->voiceOn[v] = value (mvVoiceParameter::OnOff);
        stage->buildMask (value (mvVoiceParameter::Shape) * 40.0f + 4.0f);
        stage->depth = value (mvVoiceParameter::Depth);
        stage->binShift = truncateToInt ((double) value (mvVoiceParameter::ShapeFreqShift) * 100.0);

        const float modAmount = value (mvVoiceParameter::ModAmount) * 0.001f * 0.9f;
        for (auto* c : channels) c->lfoDepth = modAmount;
        const float modFreq = value (mvVoiceParameter::ModFreq) * 8.0f;
        for (auto* c : channels) c->lfo->frequency = modFreq;
        const bool modOn = value (mvVoiceParameter::ModEnable) == 1.0f;
        for (auto* c : channels) c->lfoOn = modOn;

        const float phaseHold = holdForRate (value (mvVoiceParameter::PhaseVarRate));
        for (auto* c : channels) c->delayRandom->holdSamples = phaseHold;
        const float phaseAmount = value (mvVoiceParameter::PhaseVarAmount);
        for (auto* c : channels) c->randomDelayAmount = phaseAmount;
        const bool phaseOn = value (mvVoiceParameter::PhaseVarEnable) == 1.0f;
        for (auto* c : channels) c->randomDelayOn = phaseOn;

        const float ampHold = holdForRate (value (mvVoiceParameter::AmpVarRate));
        for (auto* c : channels) c->ampRandom->holdSamples = ampHold;
        const float ampAmount = value (mvVoiceParameter::AmpVarAmount);
        for (auto* c : channels) c->ampVarAmount = ampAmount;
        const bool ampOn = value (mvVoiceParameter::AmpVarEnable) == 1.0f;
        for (auto* c : channels) c->ampVarOn = ampOn;

        const float highHz = noteToHz (value (mvVoiceParameter::HF) * 127.0f);
        for (auto* c : channels) c->shelf->highShelf->setFrequency (highHz);
        const float highDb = value (mvVoiceParameter::HB) * 24.0f - 12.0f;
        for (auto* c : channels) c->shelf->highShelf->setGain (highDb);
        const float lowHz = noteToHz (value (mvVoiceParameter::LF) * 127.0f);
        for (auto* c : channels) c->shelf->lowShelf->setFrequency (lowHz);
        const float lowDb = value (mvVoiceParameter::LB) * 24.0f - 12.0f;
        for (auto* c : channels) c->shelf->lowShelf->setGain (lowDb);
        const bool eqOn = value (mvVoiceParameter::EQEnable) == 1.0f;
        for (auto* c : channels) c->eqOn = eqOn;

        const float pitch = value (mvVoiceParameter::PitchShift) * 12.0f - 12.0f;
        switch (v)
        {
            case 0: voiceBank->setVoicePitch1 (pitch); break;
            case 1: voiceBank->setVoicePitch2 (pitch); break;
            case 2: voiceBank->setVoicePitch3 (pitch); break;
            default: voiceBank->setVoicePitch4 (pitch); break;
        }
        const float fine = value (mvVoiceParameter::FinePitch) * 2.0f - 1.0f;
        for (auto* c : channels) c->pitchShift->finePitch = fine;
        const bool pitchOn = value (mvVoiceParameter::PitchEnable) == 1.0f;
        for (auto* c : channels) c->pitchOn = pitchOn;

        const float pitchHold = ::currentSampleRate() / (value (mvVoiceParameter::PitchVarRate) * 2.8f + 0.2f);
        for (auto* c : channels) c->pitchShift->randomSource->holdSamples = pitchHold;
        const float pitchAmount = (float) ((double) value (mvVoiceParameter::PitchVarAmp) * 2.0);
        for (auto* c : channels) c->pitchShift->randomAmount = pitchAmount;
        const bool pitchVarOn = value (mvVoiceParameter::PitchVarEnable) == 1.0f;
        for (auto* c : channels) c->pitchShift->randomOn = pitchVarOn;
    }

    masterGain.store (::powf (1.2202f, liveValue (MasterGain) * 40.0f - 20.0f), std::memory_order_relaxed);
    for (int v = 0; v < 4; ++v)
        voiceGain[v].store (::powf (1.2202f, liveValue (mvVoiceIndex (v + 1, mvVoiceParameter::Gain)) * 20.0f - 20.0f),
                            std::memory_order_relaxed);
    dryGain.store (::powf (1.2202f, liveValue (DryGain) * 20.0f - 20.0f), std::memory_order_relaxed);

    const float dryDelay = (float) ((double) liveValue (DryDelay) * 0.1);
    dryDelayLeft->delaySeconds = dryDelay;
    dryDelayRight->delaySeconds = dryDelay;
}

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
