/*
 * Turns the text of an authored content file into a JSON object and takes checked members out of
 * it. ParseContentObject runs first; the two readers then work on the object it returns or on
 * objects nested inside it. Refusals are thrown as std::invalid_argument without a path, which the
 * loader templates in the header put in front.
 */
#include "rewards/content_fields.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/json_text_problem.h"

namespace Game {

int ReadContentInt(const nlohmann::json& json, const char* name, int fallback, bool required, int minimum) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        if (required) throw std::invalid_argument(fmt::format("missing {}", name));
        // The fallback is returned as given and is not held to `minimum`.
        return fallback;
    }
    if (!it->is_number_integer()) throw std::invalid_argument(fmt::format("{} is not a whole number", name));
    // Reading into 64 bits first lets the range check see 3000000000 and refuse it; read straight
    // into an int it would already be narrowed.
    const auto value = it->get<std::int64_t>();
    if (value < minimum || value > std::numeric_limits<int>::max())
        throw std::invalid_argument(fmt::format("{} is {}, it must be at least {}", name, value, minimum));
    return static_cast<int>(value);
}

std::string ReadContentText(const nlohmann::json& json, const char* name, bool required) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        if (required) throw std::invalid_argument(fmt::format("missing {}", name));
        return {};
    }
    if (!it->is_string()) throw std::invalid_argument(fmt::format("{} is not a text", name));
    std::string text = it->get<std::string>();
    if (required && text.empty()) throw std::invalid_argument(fmt::format("{} is empty", name));
    return text;
}

nlohmann::json ParseContentObject(const std::string& text) {
    // With exceptions switched off, malformed text gives a discarded value, and only then is the
    // text searched for the problem to report.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        const auto problem = Platform::FindJsonTextProblem(text);
        throw std::invalid_argument("not valid JSON" + (problem ? " (" + problem->Describe() + ")" : std::string()));
    }
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    return json;
}

}  // namespace Game
