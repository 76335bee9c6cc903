#include "mvWumblerTD.h"

#include "mvHelpers.h"

mvWumblerTD::mvWumblerTD()
{
    try
    {
        for (auto& channel : channels)
            channel = new mvWumblerChannel();
    }
    catch (...)
    {
        release();
        throw;
    }
}

mvWumblerTD::~mvWumblerTD()
{
    release();
}

void mvWumblerTD::release() noexcept
{
    for (auto& channel : channels)
    {
        delete channel;
        channel = nullptr;
    }
}

template <typename RunChannels>
void mvWumblerTD::mixVoice (int voiceIndex, float* frame, RunChannels&& runChannels) noexcept
{
    if (bypassed)
        return;

    if (voiceOn[voiceIndex] == 1.0f)
    {
        runChannels();
        applyBalance (frame, voiceBalance[voiceIndex]);
    }
    else
    {
        frame[0] = 0.0f;
        frame[1] = 0.0f;
    }
}

float* mvWumblerTD::processVoice (int voiceIndex, float* frame) noexcept
{
    mixVoice (voiceIndex, frame, [&]
    {
        frame[0] = channels[2 * voiceIndex]->process (frame[0]);
        frame[1] = channels[2 * voiceIndex + 1]->process (frame[1]);
    });
    return frame;
}

void mvWumblerTD::beginRun() noexcept
{
    for (int v = 0; v < numVoices; ++v)
        sharedModulation[v] = channels[2 * v]->modulationMatches (*channels[2 * v + 1]);
}

void mvWumblerTD::endRun() noexcept
{
    for (int v = 0; v < numVoices; ++v)
    {
        if (sharedModulation[v])
            channels[2 * v + 1]->takeModulationFrom (*channels[2 * v]);
        sharedModulation[v] = false;
    }
}

void mvWumblerTD::runVoice (int voiceIndex, float* frame, float baseSeconds) noexcept
{
    mvWumblerChannel* left = channels[2 * voiceIndex];
    mvWumblerChannel* right = channels[2 * voiceIndex + 1];
    if (! sharedModulation[voiceIndex])
    {
        left->updateDelay (baseSeconds);
        right->updateDelay (baseSeconds);
        processVoice (voiceIndex, frame);
        return;
    }

    // The right channel's modulation lags until endRun; only the values its
    // audio path reads are handed over here.
    left->updateDelay (baseSeconds);
    right->delay->delaySeconds = left->delay->delaySeconds;
    mixVoice (voiceIndex, frame, [&]
    {
        if (left->bypassed)
            return;
        const mvWumblerChannel::Modulation m = left->advanceModulation();
        right->pitchShift->tapA->delaySeconds = left->pitchShift->tapA->delaySeconds;
        right->pitchShift->tapB->delaySeconds = left->pitchShift->tapB->delaySeconds;
        frame[0] = left->render (frame[0], m);
        frame[1] = right->render (frame[1], m);
    });
}

float* mvWumblerTD::processFrame (float* frame, int channelCount)
{
    (void) channelCount;
    return processVoice (0, frame);
}

void mvWumblerTD::setVoicePitch (int voiceIndex, float semitones) noexcept
{
    channels[2 * voiceIndex]->pitchShift->setPitch (semitones);
    channels[2 * voiceIndex + 1]->pitchShift->setPitch (semitones);
}
