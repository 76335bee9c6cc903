#include "mvLFO.h"

mvLFO::mvLFO() = default;
