#pragma once
// The engine may use what localization renders texts through.
#include "localization/text_sink.h"
