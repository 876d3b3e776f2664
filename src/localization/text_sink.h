#pragma once
// The text-sink face moved beside the text widget; this name stays so older includes keep building.
#include "engine/widgets/text_sink.h"
