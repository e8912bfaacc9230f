#include <vector>

#include "engine/core/engine.h"
