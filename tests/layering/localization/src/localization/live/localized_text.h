#pragma once
// The live texts are engine components, a floor above the engine: allowed.
#include "engine/component.h"
