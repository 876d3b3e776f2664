#pragma once
// Two folders of one floor that include each other: refused.
#include "persistence/saved_booster.h"
