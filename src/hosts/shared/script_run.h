#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "hosts/shared/letterbox.h"
#include "hosts/shared/script_player.h"

namespace engine {
class Application;
}
namespace Game::Platform {
class ScriptedClock;
}
namespace Game::Scenes {
class SceneHost;
}

namespace Game::Hosts {

// The script in `file`, ready to play, or nothing with `problem` set to one line. A host that
// draws nothing (`draws` false) refuses a script that looks at pictures, naming the first such
// line, rather than failing it half-way through a run.
std::optional<ScriptPlayer> LoadScript(const std::string& file, bool draws, std::string& problem);

// What the script acts on this frame: the game, its input, the game's area on the screen and
// the game's keys; with a scripted clock, suspending the game and moving the device clock.
// The host adds its own keys and its pictures (background, savePicture) where it has them.
ScriptTarget GameScriptTarget(engine::Application& app, Scenes::SceneHost& host, Platform::ScriptedClock* clock,
                              PixelRect area);

// The script's notes to `out` and its failures to `err` ("chainworks: ..."); the exit code: 3
// when an expectation failed, else `exitCode`.
int ReportScript(const ScriptPlayer& script, int exitCode, std::ostream& out, std::ostream& err);

}  // namespace Game::Hosts
