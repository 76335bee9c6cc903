#include "mvIntegrator.h"

mvIntegrator::mvIntegrator() = default;
