/*
 * Turns the save problems held by the scene's game info into printable lines, one for quitting and
 * one for during play.
 */
#include "app/save_report.h"

#include "app/game_scene.h"
#include "app/status_line.h"

namespace Game {

QuitSaveReport ReportQuitSave(GameScene& scene, double playedSeconds) {
    const std::optional<std::string> problem = scene.Info().LastSaveProblem();
    if (problem) return {"NOT saved: " + *problem + ". " + StatusLine(scene, playedSeconds), 1};
    return {"Saved. " + StatusLine(scene, playedSeconds), 0};
}

std::optional<std::string> TakeSaveFailureLine(GameScene& scene, double playedSeconds) {
    const std::optional<std::string> notice = scene.Info().TakeSaveFailureNotice();
    // Without a notice the status line is not even built, and the caller gets nullopt.
    if (!notice) return std::nullopt;
    return StatusLine(scene, playedSeconds) + " | NOT saved: " + *notice;
}

}  // namespace Game
