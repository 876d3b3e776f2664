#pragma once

#include <string>

#include "simulation/simulation_platform.h"

namespace Game::Simulation {

// The simulator's report as a spreadsheet reads it: one header line, then one row per sample.
// Big numbers are written as mantissa and power of ten ("4.567e9"), without the display
// text's group separators and suffixes, so that any spreadsheet parses them as numbers.
std::string SimulationCsvHeader();
std::string SimulationCsvRow(const SimulationSample& sample);

}  // namespace Game::Simulation
