/*
 * Checks that a simulation sample written as a CSV row reads back as the same values. Each sample
 * listed at the end is one run of the parameterised test, which pins the header's names and order,
 * then parses the row's fields by position. Coins and knowledge points are compared as mantissa
 * and order, because they can exceed what a double holds.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "simulation/simulation_csv.h"

namespace Game::Testing {
namespace {

// An empty field between commas is kept, but one after a last comma is dropped, so an empty final
// column shows up as a short row.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

// A big number written as "<mantissa>e<order>", read back part by part.
ScientificNotation ReadNumber(const std::string& text) {
    const std::size_t e = text.find('e');
    EXPECT_NE(e, std::string::npos) << text;
    EXPECT_EQ(text.find('e', e + 1), std::string::npos) << text;
    std::size_t used = 0;
    const int order = std::stoi(text.substr(e + 1), &used);
    // Nothing may follow the order: in "7.25e412" the 'e' is at 4 and three characters are used, 8
    // - 4 - 1.
    EXPECT_EQ(used, text.size() - e - 1) << text;
    return ScientificNotation(std::stod(text.substr(0, e)), order);
}

void ExpectClose(ScientificNotation read, ScientificNotation written) {
    EXPECT_EQ(read.Order(), written.Order());
    EXPECT_NEAR(read.Mantissa(), written.Mantissa(), 1e-5);
}

class SimulationCsvTest : public ::testing::TestWithParam<Simulation::SimulationSample> {};

// Every column of the header is filled, and each value reads back as the number written.
TEST_P(SimulationCsvTest, ARowReadsBackAsTheSampleUnderItsHeader) {
    const Simulation::SimulationSample& s = GetParam();
    const std::vector<std::string> header = Fields(Simulation::SimulationCsvHeader());
    EXPECT_EQ(header, (std::vector<std::string>{"time", "coins", "knowledge_points", "gems", "open_factories",
                                                "researched_resources", "research_level", "prestige",
                                                "earned_prestige"}));
    const std::vector<std::string> row = Fields(Simulation::SimulationCsvRow(s));
    // Stops the test here on a mismatch, since the lines below index the row unchecked.
    ASSERT_EQ(row.size(), header.size());
    EXPECT_DOUBLE_EQ(std::stod(row[0]), s.Seconds);
    ExpectClose(ReadNumber(row[1]), s.Coins);
    ExpectClose(ReadNumber(row[2]), s.KnowledgePoints);
    EXPECT_EQ(std::stoi(row[3]), s.Gems);
    EXPECT_EQ(std::stoi(row[4]), s.OpenFactories);
    EXPECT_EQ(std::stoi(row[5]), s.ResearchedResources);
    EXPECT_EQ(std::stoi(row[6]), s.ResearchLevel);
    // The tolerance grows with the value, about 0.12 at 12345.678; earned prestige can be 0, so
    // its tolerance is fixed.
    EXPECT_NEAR(std::stod(row[7]), s.Prestige, s.Prestige * 1e-5);
    EXPECT_NEAR(std::stod(row[8]), s.EarnedPrestige, 1e-5);
}

Simulation::SimulationSample Sample(double seconds, ScientificNotation coins, ScientificNotation points, int gems, int open,
                        int researched, int level, double prestige, double earned) {
    return Simulation::SimulationSample{seconds, coins, points, gems, open, researched, level, prestige, earned};
}

// The second sample's zero knowledge points must still be written with an 'e' part.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimulationCsvTest,
    ::testing::Values(Sample(0, ScientificNotation(15), ScientificNotation(55), 0, 0, 0, 1, 1.0, 0.0),
                      Sample(86400, ScientificNotation(4.567, 9), ScientificNotation(0), 35, 14, 14, 159, 156.034, 0.028),
                      // Past the largest double: still a number a spreadsheet reads.
                      Sample(3600, ScientificNotation(7.25, 412), ScientificNotation(1.5, 1000), 7, 3, 5, 20,
                             12345.678, 1.4)));

}  // namespace
}  // namespace Game::Testing
