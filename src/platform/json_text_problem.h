#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::Platform {

// Where and why a JSON text cannot be read: the path of the field it was at ("Buttons[2].Price",
// empty before the first field) and what is wrong ("number overflow parsing '1e999'", "syntax
// error ... unexpected end of input"). Content readers name the file and this field, so an
// author finds the fault whatever kind of reading failed.
struct JsonTextProblem {
    std::string Field;
    std::string What;

    // "<what>", or "<Field>: <what>".
    bool operator==(const JsonTextProblem&) const = default;

    std::string Describe() const { return Field.empty() ? What : Field + ": " + What; }
};

// Nothing when `text` is valid JSON (a number past a double's range counts as invalid).
std::optional<JsonTextProblem> FindJsonTextProblem(std::string_view text);

}  // namespace Game::Platform
