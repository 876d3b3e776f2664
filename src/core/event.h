#pragma once
// The events moved to the base floor; this name stays so older includes keep building.
#include "base/event.h"
