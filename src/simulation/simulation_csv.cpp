/*
 * Formats a sample as one comma-separated row, whose fields must keep the order of the names in
 * the header.
 */
#include "simulation/simulation_csv.h"

#include <fmt/format.h>

namespace Game::Simulation {

namespace {

// Keeps six significant digits of the mantissa: 4.5670001 with order 9 gives "4.567e9".
std::string CsvNumber(ScientificNotation value) { return fmt::format("{:.6g}e{}", value.Mantissa(), value.Order()); }

}  // namespace

std::string SimulationCsvHeader() {
    return "time,coins,knowledge_points,gems,open_factories,researched_resources,research_level,prestige,"
           "earned_prestige";
}

// Seconds are rounded to whole numbers, so samples less than a second apart can show the same
// time.
std::string SimulationCsvRow(const SimulationSample& s) {
    return fmt::format("{:.0f},{},{},{},{},{},{},{:.6g},{:.6g}", s.Seconds, CsvNumber(s.Coins),
                       CsvNumber(s.KnowledgePoints), s.Gems, s.OpenFactories, s.ResearchedResources, s.ResearchLevel,
                       s.Prestige, s.EarnedPrestige);
}

}  // namespace Game::Simulation
