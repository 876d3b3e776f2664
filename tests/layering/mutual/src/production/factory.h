#pragma once
// The one knot the layering allows: production and research include each other.
#include "research/research.h"
