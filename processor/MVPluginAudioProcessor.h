#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <juce_audio_processors/juce_audio_processors.h>

#include "mvLayout.h"
#include "mvParameters.h"
#include "mvProgram.h"

class mvWumbler;
class mvWumblerTD;
class mvDelay;

// The plug-in as the host's wrapper sees it: parameters, programs, the audio
// road and the state formats.
class MVPluginAudioProcessor : public juce::AudioProcessor
{
public:
    MVPluginAudioProcessor();
    ~MVPluginAudioProcessor() override;

    //------------------------------------------------------------ identity
    const juce::String getName() const override;
    void prepareToPlay (double newSampleRate, int estimatedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    const juce::String getInputChannelName (int channelIndex) const override;
    const juce::String getOutputChannelName (int channelIndex) const override;
    bool isInputChannelStereoPair (int index) const override;
    bool isOutputChannelStereoPair (int index) const override;
    bool silenceInProducesSilenceOut() const override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    //------------------------------------------------------------ parameters
    int getNumParameters() override;
    float getParameter (int parameterIndex) override;
    void setParameter (int parameterIndex, float newValue) override;
    const juce::String getParameterName (int parameterIndex) override;
    const juce::String getParameterText (int parameterIndex) override;

    // The value text: two decimals of the value, rounded half away from zero.
    static juce::String formatParameterValue (float value);

    //------------------------------------------------------------ programs
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void setPresetInfo (juce::String presetName, juce::String category, juce::String subCategory, juce::String description);
    juce::String getPresetName();
    juce::String getPresetCategory();
    juce::String getPresetSubCategory();
    juce::String getPresetDescription();

    //------------------------------------------------------------ state
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    //------------------------------------------------------------ shared with the editor
    // Guards every program text, the current preset metadata and the catalogue.
    // Never taken on the audio thread.
    juce::CriticalSection& getTextLock() const noexcept { return textLock; }

    int lastUIWidth = mvLayout::windowWidth;
    int lastUIHeight = mvLayout::windowHeight;

    std::atomic<float> inputLevel[2];
    std::atomic<float> outputLevel[2];

    // The preset catalogue (DATALIST); replaced whole by each bank read, the
    // replaced ones kept alive until destruction so browsers never dangle.
    juce::XmlElement* dataList = nullptr;

    // Read-only access to a program slot for the state formats and tests.
    mvProgram* getProgramSlot (int index) const noexcept;

    juce::String getCurrentPresetName() const;
    juce::String getCurrentPresetCategory() const;
    juce::String getCurrentPresetSubCategory() const;
    juce::String getCurrentPresetDescription() const;

    // One stereo sample through the road: input selection, the block pipeline,
    // the voices, the dry path, the mix and the meters. Audio thread only.
    void processSamplePair (float left, float right, float* out) noexcept;

    // Maps the parameters onto the units, on one call in eleven. Audio thread only.
    void applyParameters() noexcept;

    // The units and gains, for tests that look inside the road.
    mvWumbler* getSpectralStage (int voice) const noexcept { return spectralStages[(size_t) voice]; }
    mvWumblerTD* getVoiceBank() const noexcept { return voiceBank; }
    mvDelay* getDryDelay (int side) const noexcept { return side == 0 ? dryDelayLeft : dryDelayRight; }
    float getMasterGain() const noexcept { return masterGain.load (std::memory_order_relaxed); }
    float getDryGain() const noexcept { return dryGain.load (std::memory_order_relaxed); }
    float getVoiceGain (int voice) const noexcept { return voiceGain[voice].load (std::memory_order_relaxed); }
    int getApplyCounter() const noexcept { return applyCounter; }
    int getBlockPos() const noexcept { return blockPos; }
    const float* getBlockBuffer (int index) const noexcept { return blockBuffers[(size_t) index]; }

    // Buffer indices: voice v (0 to 3) owns 4v + these; then the dry pair.
    enum { inLeft = 0, inRight = 1, outLeft = 2, outRight = 3, dryLeftBuffer = 16, dryRightBuffer = 17, numBlockBuffers = 18 };

private:
    float liveValue (int index) const noexcept { return liveValues[(size_t) index].load (std::memory_order_relaxed); }
    float voiceValue (int voice, mvVoiceParameter p) const noexcept { return liveValue (mvVoiceIndex (voice + 1, p)); }
    float* voiceBlock (int voice, int which) const noexcept { return blockBuffers[(size_t) (4 * voice + which)]; }

    // The block boundary of the road: the dry copy, the spectral batch and the
    // hand-over of every voice's input block to its output block; blockPos
    // restarts at 0.
    void completeBlock() noexcept;

    // The output pair from the wet sum: with the dry path on, delayed, balanced
    // and mixed in; then the master gain.
    void mixDry (const float* wet, float* out) noexcept;
    void replaceCatalogue (std::unique_ptr<juce::XmlElement> newCatalogue);
    // What a state chunk that lacks a value or text leaves in place.
    mvProgram liveValuesAndMetadata() const;

    std::array<std::atomic<float>, mvNumParameters> liveValues;

    std::atomic<float> masterGain { 0.0f };
    std::atomic<float> dryGain { 0.0f };
    std::atomic<float> voiceGain[4];

    std::atomic<int> currentProgram { 0 };
    std::array<mvProgram*, mvNumPrograms> programs {};

    juce::String currentPresetName { "Default" };
    juce::String currentPresetCategory;
    juce::String currentPresetSubCategory;
    juce::String currentPresetDescription;

    std::array<mvWumbler*, 4> spectralStages {};
    mvWumblerTD* voiceBank = nullptr;
    mvDelay* dryDelayLeft = nullptr;
    mvDelay* dryDelayRight = nullptr;
    std::array<float*, numBlockBuffers> blockBuffers {};

    int applyCounter = 0;
    int blockPos = 0;
    int blockSize = 512;
    int fftSize = 1024;

    juce::OwnedArray<juce::XmlElement> retiredCatalogues;
    mutable juce::CriticalSection textLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MVPluginAudioProcessor)
};
