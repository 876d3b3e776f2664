#pragma once
// An engine header reaching up into the windows floor: the check must refuse it.
#include "ui/window.h"
