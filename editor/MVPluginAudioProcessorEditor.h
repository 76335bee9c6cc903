#pragma once

#include <array>
#include <memory>
#include <juce_audio_processors/juce_audio_processors.h>

#include "mvParameters.h"
#include "mvLayout.h"

class MVPluginAudioProcessor;
class MVLookAndFeel;
class mvGUIWumblerBG;
class mvGUIPluginVersion;
class mvGUIWumblerInfo;
class mvGUIDezer;
class mvGUIWumblerPowerButton;
class mvGUIWumblerInputSelectL;
class mvGUIWumblerInputSelectR;
class mvGUIWumblerStereoSelect;
class mvGUIWumblerChannelSelect1;
class mvGUIWumblerChannelSelect2;
class mvGUIWumblerChannelSelect3;
class mvGUIWumblerChannelSelect4;
class mvGUIWumblerBrowserButton;
class mvGUIWumblerBrowserEditButton;
class mvGUIWumblerMasterDryButton;
class mvGUIWumblerChannelButton;
class mvGUIWumblerQxvButton;
class mvGUIWumblerModulationButton;
class mvGUIWumblerPhaseButton;
class mvGUIWumblerAmpButton;
class mvGUIWumblerPitchshiftButton;
class mvGUIWumblerFineButton;
class mvGUIWumblerEqButton;
class mvGUIWumblerBalanceknob;
class mvGUIWumblerBalanceSmallknob;
class mvGUIVU;
class mvGUISlider;
class mvGUISliderText;
class mvGUIDelay;
class mvGUIQXVColor;
class mvGUIWaveform;
class mvGUIPhaseVar;
class mvGUISquareWave;
class mvGUIPitchShift;
class mvGUI2BandEQ;
class mvGUIPresetLibrary;
class mvGUIPresetSave;
struct mvControlRow;

// The plug-in window: 190 children on a fixed 861x513 surface. Edits go to
// the processor as host-notified parameter changes; everything shown follows
// the processor through a 50 ms poll.
class MVPluginAudioProcessorEditor : public juce::AudioProcessorEditor,
                                     public juce::Button::Listener,
                                     public juce::Slider::Listener,
                                     public juce::Label::Listener,
                                     public juce::Timer
{
public:
    explicit MVPluginAudioProcessorEditor (MVPluginAudioProcessor& owner);
    ~MVPluginAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void buttonClicked (juce::Button* button) override;
    void sliderValueChanged (juce::Slider* slider) override;
    void labelTextChanged (juce::Label* label) override;
    void timerCallback() override;

    // The current program number with leading zeros to three digits.
    juce::String getProgramNumberText();

    // Dimming of the overview displays, the balance knobs' visibility and
    // the channel page, all from the buttons' values.
    void updateSectionStates();

    //==========================================================================
    // The children, in creation order below; public so that tests can inspect them.
    std::unique_ptr<MVLookAndFeel> lookAndFeel;
    juce::String versionText;

    std::unique_ptr<mvGUIWumblerBG> backgroundPanel;
    std::unique_ptr<mvGUIPluginVersion> versionLabel;
    std::unique_ptr<mvGUIWumblerInfo> infoOverlay;
    std::unique_ptr<mvGUIDezer> logoButton;
    std::unique_ptr<mvGUIWumblerPowerButton> powerButton;
    std::unique_ptr<mvGUIWumblerInputSelectL> inputLeftButton;
    std::unique_ptr<mvGUIWumblerInputSelectR> inputRightButton;
    std::unique_ptr<mvGUIWumblerStereoSelect> stereoButton;
    std::unique_ptr<mvGUIWumblerChannelSelect1> channelSelectButton1;
    std::unique_ptr<mvGUIWumblerChannelSelect2> channelSelectButton2;
    std::unique_ptr<mvGUIWumblerChannelSelect3> channelSelectButton3;
    std::unique_ptr<mvGUIWumblerChannelSelect4> channelSelectButton4;
    std::unique_ptr<mvGUIWumblerBrowserButton> libraryButton;
    std::unique_ptr<mvGUIWumblerBrowserEditButton> editButton;
    std::unique_ptr<mvGUIVU> inputMeter, outputMeter;
    std::unique_ptr<juce::Slider> dryMixBox;
    std::unique_ptr<juce::Slider> masterGainBox;
    std::unique_ptr<mvGUISlider> masterGainBar;
    std::unique_ptr<juce::Label> programNumberLabel;
    std::unique_ptr<juce::Label> presetNameLabel, presetCategoryLabel, presetSubCategoryLabel;
    std::unique_ptr<juce::TextEditor> descriptionBox;
    std::unique_ptr<juce::Slider> dryGainBox, dryBalanceBox, dryDelayBox;
    std::unique_ptr<mvGUIWumblerMasterDryButton> dryOnButton;
    std::unique_ptr<mvGUIDelay> dryDelayArrow;
    std::unique_ptr<mvGUIWumblerBalanceknob> dryBalanceKnob;
    std::unique_ptr<mvGUISlider> dryGainBar, dryMixBar;
    std::unique_ptr<mvGUIPresetLibrary> presetLibrary;
    std::unique_ptr<mvGUIPresetSave> presetSavePanel;

    // One channel's 39 members; channel v of the window is voice v.
    struct Channel
    {
        std::unique_ptr<juce::Slider> gainBox, delayBox, balanceBox;
        std::unique_ptr<mvGUIWumblerChannelButton> onButton;
        std::unique_ptr<mvGUIDelay> delayArrow;
        std::unique_ptr<mvGUIWumblerBalanceSmallknob> balanceKnob;
        std::unique_ptr<mvGUISlider> gainBar;
        std::unique_ptr<juce::Slider> depthBox, shapeBox, shapeFreqShiftBox;
        std::unique_ptr<mvGUIWumblerQxvButton> qxvButton;
        std::unique_ptr<mvGUIQXVColor> qxvStar;
        std::unique_ptr<mvGUIWumblerModulationButton> modButton;
        std::unique_ptr<juce::Slider> modAmountBox, modFreqBox;
        std::unique_ptr<mvGUIWaveform> modWaveform;
        std::unique_ptr<mvGUIWumblerPhaseButton> phaseButton;
        std::unique_ptr<juce::Slider> phaseRateBox, phaseAmountBox;
        std::unique_ptr<mvGUIPhaseVar> phaseCurve;
        std::unique_ptr<mvGUISquareWave> phaseWave;
        std::unique_ptr<mvGUIWumblerAmpButton> ampButton;
        std::unique_ptr<juce::Slider> ampRateBox, ampAmountBox;
        std::unique_ptr<mvGUISquareWave> ampWave;
        std::unique_ptr<mvGUIWumblerPitchshiftButton> pitchButton;
        std::unique_ptr<juce::Slider> pitchShiftBox, finePitchBox;
        std::unique_ptr<mvGUIPitchShift> pitchArrows;
        std::unique_ptr<mvGUIWumblerFineButton> pitchVarButton;
        std::unique_ptr<juce::Slider> pitchVarRateBox, pitchVarAmpBox;
        std::unique_ptr<mvGUIWaveform> pitchVarWaveform;
        std::unique_ptr<mvGUIWumblerEqButton> eqButton;
        std::unique_ptr<mvGUISliderText> highFreqBox;
        std::unique_ptr<juce::Slider> highGainBox;
        std::unique_ptr<mvGUISliderText> lowFreqBox;
        std::unique_ptr<juce::Slider> lowGainBox;
        std::unique_ptr<mvGUI2BandEQ> eqCurve;

        // The 28 page members, in the order the page is shown or hidden.
        std::array<juce::Component*, 28> pageMembers() const;
    };

    std::array<Channel, mvLayout::channelCount> channels;

    // The control that shows parameter `index`: its value box, frequency
    // box or button; and the two-state value of a button's parameter.
    juce::Component* controlFor (int index) const noexcept;
    double switchValue (int index) const noexcept;

private:
    // The table of a channel's children, which places them through the
    // helpers below.
    friend struct mvChannelRows;

    // A two-state button class behind a uniform face; the 19 classes share
    // no base of their own.
    struct Control
    {
        juce::Slider* box = nullptr;
        mvGUISliderText* frequencyBox = nullptr;
        juce::Button* button = nullptr;
        double (*readSwitch) (const juce::Button&) = nullptr;
        void (*writeSwitch) (juce::Button&, double) = nullptr;
        bool showsNoNumber = false;   // value box of a parameter that is not a number
    };

    MVPluginAudioProcessor& owner() const noexcept;
    float parameter (int index) const;
    void sendToHost (int index, float value);

    void addChild (juce::Component& child, bool visible);
    template <class ButtonClass>
    void makeSwitch (std::unique_ptr<ButtonClass>& member, int index, mvRect bounds, bool visible);
    void makeValueBox (std::unique_ptr<juce::Slider>& member, int index, mvRect bounds, bool visible);
    void makeFrequencyBox (std::unique_ptr<mvGUISliderText>& member, int index, mvRect bounds);
    void makeBar (std::unique_ptr<mvGUISlider>& member, mvRect bounds, int trackWidth, int trackHeight, double value);
    template <class Display>
    Display& makeDisplay (std::unique_ptr<Display>& member, mvRect bounds);
    void makeChannel (int voice);
    void makeLabel (std::unique_ptr<juce::Label>& member, mvRect bounds, const juce::String& text);

    // Pushes P into the parameter's control and its overview display, silently.
    void showParameter (int index, float value);
    // Feeds the overview display of a row; `shown` is the box's value when
    // the user moved it, nullptr when the value comes from the processor.
    void feedDisplay (int index, double value, const double* shown);
    void showInBox (int index, float p);
    void writeFrequencyText (mvGUISliderText& box, float p);
    void selectInGroup (int clicked, int first, int last, bool endsWithSectionStates);
    void frequencyBoxMoved (int index);

    // A frequency box tells its listeners only when the framework slider's
    // own value changes, which a drag to either end of the bar never does;
    // this catches the value the bar shows after every drag step.
    struct FrequencyDragWatcher : juce::MouseListener
    {
        explicit FrequencyDragWatcher (MVPluginAudioProcessorEditor& e) : editor (e) {}
        void mouseDrag (const juce::MouseEvent& e) override;
        MVPluginAudioProcessorEditor& editor;
    };

    std::array<Control, mvNumParameters> controls {};
    FrequencyDragWatcher frequencyDragWatcher { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MVPluginAudioProcessorEditor)
};
