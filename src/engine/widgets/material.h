#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// What a picture is drawn with beyond its sprite: a named shader-like effect ("ProductionRing")
// and its float parameters ("_Arc2"). A renderer that knows the material reads the parameters;
// one that does not draws the sprite plainly. Few parameters per picture, so a flat list.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool Empty() const { return _name.empty() && _floats.empty(); }

    void SetFloat(std::string_view parameter, float value) {
        for (auto& [name, stored] : _floats) {
            if (name == parameter) {
                stored = value;
                return;
            }
        }
        _floats.emplace_back(std::string(parameter), value);
    }
    std::optional<float> GetFloat(std::string_view parameter) const {
        for (const auto& [name, stored] : _floats)
            if (name == parameter) return stored;
        return std::nullopt;
    }
    const std::vector<std::pair<std::string, float>>& Floats() const { return _floats; }

private:
    std::string _name;
    std::vector<std::pair<std::string, float>> _floats;
};

}  // namespace engine
