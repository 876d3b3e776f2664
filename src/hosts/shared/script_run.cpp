/*
 * Joins a script to a running game: it loads and checks the script file, builds the target a
 * ScriptPlayer acts on, and turns the player's results into output and an exit code. Problems with
 * the file are found before the first frame, while failed expectations are reported only from the
 * finished player.
 */
#include "hosts/shared/script_run.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/application.h"
#include "hosts/shared/game_keys.h"
#include "platform/scripted_clock.h"
#include "scenes/scene_host.h"

namespace Game::Hosts {

std::optional<ScriptPlayer> LoadScript(const std::string& file, bool draws, std::string& problem) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A failed open leaves `in` in a failed state, so one test after the read is enough. An empty
    // file does not fail here: only `text` is marked failed, and an empty script goes on to the
    // parser.
    if (!in) {
        problem = "the script " + file + " cannot be played: it cannot be read";
        return std::nullopt;
    }
    ParsedScript parsed = ParseScript(text.str());
    if (!parsed.error.empty()) {
        problem = "the script " + file + " cannot be played: " + parsed.error;
        return std::nullopt;
    }
    if (!draws)
        for (const ScriptCommand& command : parsed.commands)
            if (NeedsPicture(command.kind)) {
                problem = "the script " + file + " cannot be played: line " + std::to_string(command.line) +
                          " looks at the drawn frame, and the game without a window draws none";
                return std::nullopt;
            }
    return ScriptPlayer(std::move(parsed.commands));
}

ScriptTarget GameScriptTarget(engine::Application& app, Scenes::SceneHost& host, Platform::ScriptedClock* clock,
                              PixelRect area) {
    ScriptTarget target;
    target.app = &app;
    target.input = &host.Input();
    target.area = area;
    // The functions hold references to the game and its scene host and the bare clock pointer, so
    // the target must not outlive them.
    target.key = [&app, &host](const std::string& key) { PressGameKey(app, host, key); };
    if (clock != nullptr) {
        target.suspend = [&app, clock](double seconds) {
            // As a phone does: paused (the game saves), time passes, resumed.
            app.Pause(true);
            // The clock moves between the two calls, so the pause sees the time before the gap and
            // the resume the time after it.
            clock->Advance(seconds);
            app.Pause(false);
        };
        target.moveClock = [clock](double seconds) { clock->Shift(seconds); };
    }
    return target;
}

int ReportScript(const ScriptPlayer& script, int exitCode, std::ostream& out, std::ostream& err) {
    for (const auto& note : script.Notes()) out << note << "\n";
    for (const auto& failure : script.Failures()) err << "chainworks: " << failure << "\n";
    return script.Failures().empty() ? exitCode : 3;
}

}  // namespace Game::Hosts
