#include "MVPluginAudioProcessor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "MVPluginAudioProcessorEditor.h"
#include "mvDelay.h"
#include "mvFFTFilter.h"
#include "mvHelpers.h"
#include "mvInstallPaths.h"
#include "mvParameterMaps.h"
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

        if (blockPos >= blockSize)
            completeBlock();
        for (int v = 0; v < 4; ++v)
        {
            voiceBlock (v, inLeft)[blockPos] = L;
            voiceBlock (v, inRight)[blockPos] = R;
        }

        float f[4][2];
        for (int v = 0; v < 4; ++v)
        {
            f[v][0] = voiceBlock (v, outLeft)[blockPos];
            f[v][1] = voiceBlock (v, outRight)[blockPos];
        }

        for (int v = 0; v < 4; ++v)
            voiceBank->runVoice (v, f[v], mvParameterMaps::voiceDelaySeconds (voiceValue (v, mvVoiceParameter::Delay)));

        for (int v = 0; v < 4; ++v)
        {
            const float g = voiceGain[v].load (std::memory_order_relaxed);
            f[v][0] *= g;
            f[v][1] *= g;
        }

        float wet[2];
        for (int side = 0; side < 2; ++side)
            wet[side] = ((f[1][side] + f[0][side]) + f[2][side]) + f[3][side];

        mixDry (wet, out);
        ++blockPos;
    }

    inputLevel[0].store (inLevelLeft, std::memory_order_relaxed);
    inputLevel[1].store (inLevelRight, std::memory_order_relaxed);
    outputLevel[0].store (out[0], std::memory_order_relaxed);
    outputLevel[1].store (out[1], std::memory_order_relaxed);
}

void MVPluginAudioProcessor::completeBlock() noexcept
{
    std::copy (voiceBlock (0, inLeft), voiceBlock (0, inLeft) + blockSize, blockBuffers[dryLeftBuffer]);
    std::copy (voiceBlock (0, inRight), voiceBlock (0, inRight) + blockSize, blockBuffers[dryRightBuffer]);

    // All running filters of the block in one batch; without stereo the right
    // buffers take the filtered left ones afterwards.
    bool runs[4];
    for (int v = 0; v < 4; ++v)
        runs[v] = voiceValue (v, mvVoiceParameter::OnOff) == 1.0f
               && voiceValue (v, mvVoiceParameter::QXVOnOff) == 1.0f
               && ! spectralStages[(size_t) v]->bypassed;
    const bool stereo = liveValue (StereoButton) != 0.0f;
    static_assert (2 * mvNumVoices <= mvFFTFilter::maxBatch, "one batch holds every filter of a block");
    mvFFTFilter::Batch batch;
    for (int side = 0; side < (stereo ? 2 : 1); ++side)
        for (int v = 0; v < 4; ++v)
            if (runs[v])
                spectralStages[(size_t) v]->queueBlock (batch, side, voiceBlock (v, side == 0 ? inLeft : inRight));
    batch.run();

    if (! stereo)
    {
        for (int v = 0; v < 4; ++v)
            std::copy (voiceBlock (v, inLeft), voiceBlock (v, inLeft) + blockSize, voiceBlock (v, inRight));
    }

    for (int v = 0; v < 4; ++v)
    {
        std::copy (voiceBlock (v, inLeft), voiceBlock (v, inLeft) + blockSize, voiceBlock (v, outLeft));
        std::copy (voiceBlock (v, inRight), voiceBlock (v, inRight) + blockSize, voiceBlock (v, outRight));
    }

    blockPos = 0;
}

void MVPluginAudioProcessor::mixDry (const float* wet, float* out) noexcept
{
    const float master = masterGain.load (std::memory_order_relaxed);
    if (liveValue (DryOnOff) != 1.0f)
    {
        out[0] = wet[0] * master;
        out[1] = wet[1] * master;
        return;
    }

    float d[2] = { blockBuffers[dryLeftBuffer][blockPos], blockBuffers[dryRightBuffer][blockPos] };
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

namespace
{
    float holdForRate (float p) noexcept
    {
        return currentSampleRate() / mvParameterMaps::variationRateHz (p);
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

    namespace M = mvParameterMaps;
    for (int v = 0; v < 4; ++v)
    {
        auto value = [this, v] (mvVoiceParameter p) { return voiceValue (v, p); };
        auto* stage = spectralStages[(size_t) v];
        mvWumblerChannel* channels[2] = { voiceBank->leftChannel (v), voiceBank->rightChannel (v) };

        voiceBank->voiceBalance[v] = value (mvVoiceParameter::Balance);
        voiceBank->voiceOn[v] = value (mvVoiceParameter::OnOff);
        stage->buildMask (M::maskShape (value (mvVoiceParameter::Shape)));
        stage->depth = value (mvVoiceParameter::Depth);
        stage->binShift = M::shiftBins (value (mvVoiceParameter::ShapeFreqShift));

        const float modAmount = M::lfoDepthSeconds (value (mvVoiceParameter::ModAmount));
        for (auto* c : channels) c->lfoDepth = modAmount;
        const float modFreq = M::lfoFrequencyHz (value (mvVoiceParameter::ModFreq));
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

        const float highHz = M::shelfFrequencyHz (value (mvVoiceParameter::HF));
        for (auto* c : channels) c->shelf->highShelf->setFrequency (highHz);
        const float highDb = M::shelfGainDb (value (mvVoiceParameter::HB));
        for (auto* c : channels) c->shelf->highShelf->setGain (highDb);
        const float lowHz = M::shelfFrequencyHz (value (mvVoiceParameter::LF));
        for (auto* c : channels) c->shelf->lowShelf->setFrequency (lowHz);
        const float lowDb = M::shelfGainDb (value (mvVoiceParameter::LB));
        for (auto* c : channels) c->shelf->lowShelf->setGain (lowDb);
        const bool eqOn = value (mvVoiceParameter::EQEnable) == 1.0f;
        for (auto* c : channels) c->eqOn = eqOn;

        const float pitch = M::pitchSemitones (value (mvVoiceParameter::PitchShift));
        switch (v)
        {
            case 0: voiceBank->setVoicePitch1 (pitch); break;
            case 1: voiceBank->setVoicePitch2 (pitch); break;
            case 2: voiceBank->setVoicePitch3 (pitch); break;
            default: voiceBank->setVoicePitch4 (pitch); break;
        }
        const float fine = M::finePitchSemitones (value (mvVoiceParameter::FinePitch));
        for (auto* c : channels) c->pitchShift->finePitch = fine;
        const bool pitchOn = value (mvVoiceParameter::PitchEnable) == 1.0f;
        for (auto* c : channels) c->pitchOn = pitchOn;

        const float pitchHold = ::currentSampleRate() / M::pitchVarRateHz (value (mvVoiceParameter::PitchVarRate));
        for (auto* c : channels) c->pitchShift->randomSource->holdSamples = pitchHold;
        const float pitchAmount = M::pitchVarAmountSemitones (value (mvVoiceParameter::PitchVarAmp));
        for (auto* c : channels) c->pitchShift->randomAmount = pitchAmount;
        const bool pitchVarOn = value (mvVoiceParameter::PitchVarEnable) == 1.0f;
        for (auto* c : channels) c->pitchShift->randomOn = pitchVarOn;
    }

    masterGain.store (M::masterGainFactor (liveValue (MasterGain)), std::memory_order_relaxed);
    for (int v = 0; v < 4; ++v)
        voiceGain[v].store (M::gainFactor (voiceValue (v, mvVoiceParameter::Gain)), std::memory_order_relaxed);
    dryGain.store (M::gainFactor (liveValue (DryGain)), std::memory_order_relaxed);

    const float dryDelay = M::dryDelaySeconds (liveValue (DryDelay));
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
int MVPluginAudioProcessor::getNumPrograms() { return mvNumPrograms; }

int MVPluginAudioProcessor::getCurrentProgram() { return currentProgram.load (std::memory_order_relaxed); }

void MVPluginAudioProcessor::setCurrentProgram (int index)
{
    if (index < 0 || index >= mvNumPrograms)
        return;

    currentProgram.store (index, std::memory_order_relaxed);
    auto* slot = programs[(size_t) index];
    for (int k = 0; k < mvNumParameters; ++k)
        setParameter (k, slot->getValue (k));
}

const juce::String MVPluginAudioProcessor::getProgramName (int index)
{
    if (index < 0 || index >= mvNumPrograms)
        return {};
    const juce::ScopedLock sl (textLock);
    return programs[(size_t) index]->ProgramName;
}

void MVPluginAudioProcessor::changeProgramName (int index, const juce::String& newName)
{
    if (index < 0 || index >= mvNumPrograms)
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
    return (index >= 0 && index < mvNumPrograms) ? programs[(size_t) index] : nullptr;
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
