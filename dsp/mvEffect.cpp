#include "mvEffect.h"

std::atomic<float> sampleRate { 44100.0f };
