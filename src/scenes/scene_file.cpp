/*
 * Loads a JSON content file and hands out fields that walk it, each carrying the path that led to
 * it. The SceneFile constructor loads, parses and checks the root; reading starts at Root() and
 * goes down through operator[]. A lookup that finds nothing still returns a field, with a null
 * value, and Require() raises the error once that field is read. Fields point into the file's
 * document and back at the file, so the SceneFile has to outlive them and stay where it is.
 */
#include "scenes/scene_file.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/assets.h"
#include "platform/json_text_problem.h"

namespace Game::Scenes {

SceneFile::SceneFile(const Platform::IAssets& assets, std::string path, const std::set<std::string>* sprites)
    : _path(std::move(path)), _sprites(sprites) {
    const std::optional<std::string> text = assets.LoadText(_path);
    if (!text) throw SceneContentError(_path, "", "the file is missing");
    // With exceptions turned off, a parse failure comes back as a discarded value, so it can be
    // reported as a SceneContentError like the other failures.
    _json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (_json.is_discarded()) {
        // Also a number past a double's range, which the parser reports as no parse error.
        const Platform::JsonTextProblem problem =
            Platform::FindJsonTextProblem(*text).value_or(Platform::JsonTextProblem{"", "not JSON"});
        throw SceneContentError(_path, problem.Field, fmt::format("not JSON ({})", problem.What));
    }
    if (!_json.is_object()) throw SceneContentError(_path, "", "the file is not a JSON object");
}

void SceneField::Fail(const std::string& problem) const { throw SceneContentError(_file->Path(), _path, problem); }

const nlohmann::ordered_json& SceneField::Require() const {
    if (_value == nullptr) Fail("missing");
    return *_value;
}

SceneField SceneField::operator[](std::string_view key) const {
    const nlohmann::ordered_json& value = Require();
    std::string path = _path.empty() ? std::string(key) : _path + "." + std::string(key);
    if (!value.is_object()) Fail("not an object");
    // An absent key is no error yet: the field gets a null value and the full path, so a later
    // read reports "Camera.Size" as missing, not just "Camera".
    const auto it = value.find(key);
    return SceneField(*_file, it == value.end() ? nullptr : &*it, std::move(path));
}

SceneField SceneField::operator[](std::size_t index) const {
    const nlohmann::ordered_json& value = Require();
    if (!value.is_array()) Fail("not a list");
    std::string path = fmt::format("{}[{}]", _path, index);
    // An index past the end gives a missing field, as an absent key does. The check also keeps the
    // const operator[] of the JSON array within its bounds.
    return SceneField(*_file, index < value.size() ? &value[index] : nullptr, std::move(path));
}

bool SceneField::Has(std::string_view key) const {
    // Does not throw, even on a missing field or one that is not an object. A member whose value
    // is JSON null still counts as present.
    return _value != nullptr && _value->is_object() && _value->contains(key);
}

std::vector<std::string> SceneField::Keys() const {
    const nlohmann::ordered_json& value = Require();
    if (!value.is_object()) Fail("not an object");
    std::vector<std::string> keys;
    for (const auto& item : value.items()) keys.push_back(item.key());
    return keys;
}

double SceneField::Number(double min, double max) const {
    const nlohmann::ordered_json& value = Require();
    if (!value.is_number()) Fail("not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < min || number > max)
        Fail(fmt::format("{} is outside {} to {}", number, min, max));
    return number;
}

int SceneField::Int(int min, int max) const {
    const nlohmann::ordered_json& value = Require();
    // Goes by how the number is written: 3 is accepted, 3.0 is stored as a floating value and
    // refused.
    if (!value.is_number_integer()) Fail("not a whole number");
    const auto number = value.get<long long>();
    // The range is checked in long long before the cast, so 3000000000 is refused and not cut down
    // to an int. Both ends are allowed.
    if (number < min || number > max) Fail(fmt::format("{} is outside {} to {}", number, min, max));
    return static_cast<int>(number);
}

bool SceneField::Bool() const {
    const nlohmann::ordered_json& value = Require();
    if (!value.is_boolean()) Fail("not true or false");
    return value.get<bool>();
}

std::string SceneField::String() const {
    const nlohmann::ordered_json& value = Require();
    if (!value.is_string()) Fail("not a text");
    std::string text = value.get<std::string>();
    if (text.empty()) Fail("empty");
    return text;
}

std::string SceneField::Sprite() const {
    std::string name = String();
    // Without a sprite list KnowsSprite() accepts any name, so only the non-empty check of
    // String() remains.
    if (!_file->KnowsSprite(name)) Fail(fmt::format("unknown sprite \"{}\" (not in Scenes/Sprites.json)", name));
    return name;
}

std::size_t SceneField::Size() const {
    const nlohmann::ordered_json& value = Require();
    if (!value.is_array()) Fail("not a list");
    return value.size();
}

}  // namespace Game::Scenes
