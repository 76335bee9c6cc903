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

float* mvWumblerTD::processVoice (int voiceIndex, float* frame) noexcept
{
    if (bypassed)
        return frame;

    if (voiceOn[voiceIndex] == 1.0f)
    {
        frame[0] = channels[2 * voiceIndex]->process (frame[0]);
        frame[1] = channels[2 * voiceIndex + 1]->process (frame[1]);
        applyBalance (frame, voiceBalance[voiceIndex]);
    }
    else
    {
        frame[0] = 0.0f;
        frame[1] = 0.0f;
    }
    return frame;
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
