#pragma once
#include "boosters/booster.h"
