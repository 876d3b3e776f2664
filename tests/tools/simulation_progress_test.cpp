/*
 * Checks the progress display of a simulation in its three modes: a bar redrawn in place, a line
 * per simulated hour, and nothing. Play drives a SimulationProgress with a fake wall clock,
 * calling Update once per simulated minute and Finish at the end, and returns the text written.
 * Because the clock moves by a fixed step, speeds and the number of redraws can be worked out
 * beforehand.
 */
#include "simulate/simulation_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace Tools::Simulate {
namespace {

using Mode = SimulationProgress::Mode;

// Plays `minutes` simulated minutes, each taking `wallPerMinute` seconds of the fake clock.
std::string Play(Mode mode, int minutes, double wallPerMinute) {
    std::ostringstream out;
    double wall = 0.0;
    // The clock is captured by reference, so the progress object sees the time that the loop adds
    // below. The total is in simulated seconds.
    SimulationProgress progress(out, mode, minutes * 60.0, [&] { return wall; });
    for (int minute = 1; minute <= minutes; ++minute) {
        wall += wallPerMinute;
        // The second value is the number of open factories, here one more per full hour: 210
        // minutes end with 3.
        progress.Update(minute * 60.0, minute / 60);
    }
    progress.Finish();
    return out.str();
}

TEST(SimulationProgressTest, OnATerminalOneBarIsRedrawnInPlaceAFewTimesASecond) {
    // 24 simulated hours in 14.4 s of wall time: 1,440 updates.
    const std::string shown = Play(Mode::Bar, 1440, 0.01);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << "one line, ended when the run ends";
    EXPECT_TRUE(shown.ends_with("\n"));
    // A carriage return starts each redraw, so counting them counts the redraws: 14.4 s at about
    // ten a second gives some 144.
    const auto redraws = std::count(shown.begin(), shown.end(), '\r');
    EXPECT_GE(redraws, 120);
    EXPECT_LE(redraws, 150) << "about ten redraws a second, not one per simulated minute";
    const std::string last = shown.substr(shown.rfind('\r'));
    // The escape sequence clears the line first, so a shorter text leaves no remains of a longer
    // one. The speed is 86,400 simulated seconds in 14.4 s, which is 6000.
    EXPECT_EQ(last, "\r\x1b[K[##############################] 100% 24.00h of 24.00h, 24 factories open, "
                    "6000 simulated s per s\n");
}

TEST(SimulationProgressTest, WithoutATerminalNothingUnlessVerboseThenALinePerSimulatedHour) {
    EXPECT_EQ(Play(Mode::Quiet, 210, 0.01), "");
    // Each minute takes 0.5 s, hence 60 / 0.5 = 120. The run ends between two hours, so a last
    // line for 3.50h follows the three hourly ones.
    EXPECT_EQ(Play(Mode::Lines, 210, 0.5),
              "1.00h of 3.50h, 1 factory open, 120 simulated s per s\n"
              "2.00h of 3.50h, 2 factories open, 120 simulated s per s\n"
              "3.00h of 3.50h, 3 factories open, 120 simulated s per s\n"
              "3.50h of 3.50h, 3 factories open, 120 simulated s per s\n");
    EXPECT_EQ(Play(Mode::Lines, 120, 0.5),
              "1.00h of 2.00h, 1 factory open, 120 simulated s per s\n"
              "2.00h of 2.00h, 2 factories open, 120 simulated s per s\n")
        << "the last hour's line is not written twice";
}

// The first argument says whether the output is a terminal, the second whether verbose output was
// asked for; on a terminal the second changes nothing.
TEST(SimulationProgressTest, ATerminalGetsTheBarAndOnlyVerboseGetsLinesElsewhere) {
    EXPECT_EQ(SimulationProgress::Choose(true, false), Mode::Bar);
    EXPECT_EQ(SimulationProgress::Choose(true, true), Mode::Bar);
    EXPECT_EQ(SimulationProgress::Choose(false, true), Mode::Lines);
    EXPECT_EQ(SimulationProgress::Choose(false, false), Mode::Quiet);
}

}  // namespace
}  // namespace Tools::Simulate
