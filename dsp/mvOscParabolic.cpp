#include "mvOscParabolic.h"

mvOscParabolic::mvOscParabolic() = default;
