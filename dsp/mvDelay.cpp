#include "mvDelay.h"

mvDelay::mvDelay()
{
    buffer = new float[bufferSize]();
}

mvDelay::~mvDelay()
{
    delete[] buffer;
}
