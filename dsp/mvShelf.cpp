#include "mvShelf.h"

mvShelf::mvShelf()
{
    highShelf = new mvBiLin1pHS();
    try
    {
        lowShelf = new mvBiLin1pLS();
    }
    catch (...)
    {
        delete highShelf;
        throw;
    }
}

mvShelf::~mvShelf()
{
    delete highShelf;
    delete lowShelf;
}
