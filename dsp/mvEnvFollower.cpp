#include "mvEnvFollower.h"

mvEnvFollower::mvEnvFollower() = default;
