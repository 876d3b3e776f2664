#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Game::Headless {

// What a start without a window can be told on the command line.
struct HeadlessOptions {
    bool autoplay = false;
    // The autoplayer presses the screens' buttons (`--autoplay=ui`) instead of calling the model.
    bool autoplayThroughScreens = false;
    std::optional<std::string> dataDir;
    // Seconds of play between periodic saves; 0 turns them off.
    double autosave = 60.0;
    // Quit (and save) after this many seconds of play; 0 plays until stopped.
    double playSeconds = 0.0;
    // Quit after this many frames; 0 plays until stopped. One frame times the start-up.
    std::uint64_t quitAfterFrames = 0;
    // A script to replay (as the window's --script does, without its picture checks): the run
    // steps 1/60 s a frame as fast as it can, on a clock of the script's own starting at `clock`
    // ("2026-03-10T17:00:00Z") or the real time, and ends with the script.
    std::optional<std::string> script;
    std::optional<std::string> clock;
};

// The game without a window: the real game scene on the real clock at 60 frames a second,
// the first frame at once (no wait of a frame before it).
// Ctrl-C (or SIGTERM) ends the frame loop; the application then quits, which saves the game.
// Returns the process's exit code (1 when the content cannot be used, 2 when the script cannot
// be played, 3 when a script's expectation failed).
int RunHeadless(const HeadlessOptions& options);

}  // namespace Game::Headless
