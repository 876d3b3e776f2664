#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hosts/shared/letterbox.h"
#include "hosts/shared/picture.h"
#include "hosts/shared/script.h"

namespace engine {
class Application;
class GameObject;
class Input;
}  // namespace engine

namespace Game::Hosts {

// The first shown object named by a path of names ("ResearchWindow/CloseButton": a shown
// "CloseButton" somewhere under the first shown "ResearchWindow"), or null.
const engine::GameObject* FindShown(const engine::Application& app, const std::string& path);

// What a script acts on in the running game.
struct ScriptTarget {
    engine::Application* app = nullptr;
    engine::Input* input = nullptr;
    // The letterboxed game area in render pixels.
    PixelRect area;
    std::uint32_t background = 0;
    std::function<void(const std::string& key)> key;
    // The application is suspended for this many seconds and resumes (the script's clock
    // moves on meanwhile).
    std::function<void(double seconds)> suspend;
    // The device clock is set forward (positive) or back by this many seconds.
    std::function<void(double seconds)> moveClock;
    // Writes a picture as a PNG (false with `error` set); a host that cannot leaves it empty.
    std::function<bool(const Picture& picture, const std::string& file, std::string& error)> savePicture;
};

// Plays a script against the frame loop: pointer commands write the frame's input, waits let
// frames pass, picture commands look at the frame once it is drawn. Failed expectations are
// collected (and logged by the host); the run goes on so one report names every failure.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands) : _commands(std::move(commands)) {}

    // Before the frame's update, after its real events.
    void BeforeFrame(const ScriptTarget& target);
    // The frame about to be drawn must be read back for the commands that follow.
    bool WantsPicture() const { return _wantsPicture; }
    // After the frame is drawn (and before it is presented), when WantsPicture().
    void OnPicture(const Picture& picture, const ScriptTarget& target);

    bool QuitRequested() const { return _quit; }
    bool Finished() const { return _next >= _commands.size() && _waitFrames == 0 && !_releasePending; }
    const std::vector<std::string>& Failures() const { return _failures; }
    const std::vector<std::string>& Notes() const { return _notes; }

private:
    void Fail(const ScriptCommand& command, const std::string& why);
    // The point in screen units (y up), or false when the object is not there.
    bool Resolve(const ScriptCommand& command, const ScriptTarget& target, float& x, float& y);
    // The object's rectangle in render pixels of the picture.
    bool ObjectPixels(const ScriptCommand& command, const ScriptTarget& target, PixelRect& rect);

    std::vector<ScriptCommand> _commands;
    std::size_t _next = 0;
    long _waitFrames = 0;
    bool _releasePending = false;
    float _releaseX = 0.0f;
    float _releaseY = 0.0f;
    bool _wantsPicture = false;
    bool _quit = false;
    std::map<std::string, Picture> _remembered;
    std::vector<std::string> _failures;
    std::vector<std::string> _notes;
};

}  // namespace Game::Hosts
