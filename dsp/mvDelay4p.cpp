#include "mvDelay4p.h"

mvDelay4p::mvDelay4p()
{
    buffer = new float[bufferSize]();
}

mvDelay4p::~mvDelay4p()
{
    delete[] buffer;
}
