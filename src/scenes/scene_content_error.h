#pragma once

#include <stdexcept>
#include <string>

namespace Game::Scenes {

// A scene content file under content/Scenes/ that cannot be used: missing, not JSON, or a
// field that is absent, of the wrong kind, out of range, or names a sprite, language or
// resource the game does not have. Raised while the scene is built, before anything is saved,
// so the hosts print what() as one line and stop with exit 1.
class SceneContentError : public std::runtime_error {
public:
    SceneContentError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(file + (field.empty() ? "" : ", field " + field) + ": " + problem),
          _file(std::move(file)),
          _field(std::move(field)) {}

    // The content path, e.g. "Scenes/Map.json".
    const std::string& File() const { return _file; }
    // Where in the file, e.g. "Buildings[3].Sprite"; empty for the whole file.
    const std::string& Field() const { return _field; }

private:
    std::string _file;
    std::string _field;
};

}  // namespace Game::Scenes
