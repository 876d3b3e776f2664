#pragma once
#include "production/state.h"
