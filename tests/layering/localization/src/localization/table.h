#pragma once
// A translation table is below the engine: reaching up into it is refused.
#include "engine/component.h"
