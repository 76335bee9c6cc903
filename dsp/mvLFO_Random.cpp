#include "mvLFO_Random.h"

mvLFO_Random::mvLFO_Random()
    : holdSamples (currentSampleRate() / 1.5f)
{
}
