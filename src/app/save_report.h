#pragma once

#include <optional>
#include <string>

namespace Game {

class GameScene;

// What a host prints about the saves of a game scene.
struct QuitSaveReport {
    // "Saved." or "NOT saved: <reason>", followed by the status line.
    std::string Line;
    // 0 when the quit save was written, 1 when it was not: a script or a launcher must be able
    // to tell that the last progress is not on the disk.
    int ExitCode = 0;
};

// After the quit save (the application's Quit).
QuitSaveReport ReportQuitSave(GameScene& scene, double playedSeconds);

// The status line with "NOT saved: <reason>" when a periodic save has just started to fail;
// nothing otherwise, so each streak of failures is shown once.
std::optional<std::string> TakeSaveFailureLine(GameScene& scene, double playedSeconds);

}  // namespace Game
