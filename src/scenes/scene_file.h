#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "scenes/scene_content_error.h"

namespace Game::Platform {
class IAssets;
}

namespace Game::Scenes {

class SceneFile;

// One value of a scene content file, with the path that leads to it ("Camera.Size",
// "Buildings[2].Sprite"). Reading a value that is missing or of the wrong kind throws
// SceneContentError naming the file and that path, so every reader reports alike.
class SceneField {
public:
    SceneField(const SceneFile& file, const nlohmann::ordered_json* value, std::string path)
        : _file(&file), _value(value), _path(std::move(path)) {}

    SceneField operator[](std::string_view key) const;
    SceneField operator[](std::size_t index) const;
    bool Has(std::string_view key) const;
    // The member names of an object, in file order (an error when the value is not one).
    std::vector<std::string> Keys() const;

    double Number(double min = -std::numeric_limits<double>::max(),
                  double max = std::numeric_limits<double>::max()) const;
    float Float(float min = -std::numeric_limits<float>::max(), float max = std::numeric_limits<float>::max()) const {
        return static_cast<float>(Number(min, max));
    }
    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    bool Bool() const;
    // A non-empty string.
    std::string String() const;
    // A sprite name of content/Scenes/Sprites.json.
    std::string Sprite() const;
    // Elements of an array (an error when the value is not one).
    std::size_t Size() const;

    const std::string& Path() const { return _path; }
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    const nlohmann::ordered_json& Require() const;

    const SceneFile* _file;
    const nlohmann::ordered_json* _value;
    std::string _path;
};

// A scene content file read through the assets service. The sprite list, when given, is
// what Sprite() checks names against.
class SceneFile {
public:
    // Throws SceneContentError when the file is missing or not JSON.
    SceneFile(const Platform::IAssets& assets, std::string path, const std::set<std::string>* sprites = nullptr);

    const std::string& Path() const { return _path; }
    SceneField Root() const { return SceneField(*this, &_json, ""); }
    bool KnowsSprite(const std::string& name) const { return _sprites == nullptr || _sprites->contains(name); }

private:
    std::string _path;
    nlohmann::ordered_json _json;
    const std::set<std::string>* _sprites;
};

}  // namespace Game::Scenes
