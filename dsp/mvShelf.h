#pragma once

#include "mvBiLin1pHS.h"
#include "mvBiLin1pLS.h"
#include "mvEffect.h"

// Two-band shelving equaliser: the high shelf, then the low shelf.
class mvShelf final : public mvEffect
{
public:
    mvShelf();
    ~mvShelf() override;
    mvShelf (const mvShelf&) = delete;
    mvShelf& operator= (const mvShelf&) = delete;

    float process (float x) override
    {
        return lowShelf->process (highShelf->process (x));
    }

    mvBiLin1pHS* highShelf = nullptr;
    mvBiLin1pLS* lowShelf = nullptr;
};
