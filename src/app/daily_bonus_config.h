#pragma once

// The authored day lives with the other reward content, so the daily-bonus screens can use it.
#include "rewards/daily_bonus_config.h"
