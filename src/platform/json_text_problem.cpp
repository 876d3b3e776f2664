#include "platform/json_text_problem.h"

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game::Platform {

namespace {

using json = nlohmann::json;

// Follows the path of the value being read and keeps it when the reading fails.
class PathTracker final : public nlohmann::json_sax<json> {
public:
    std::optional<JsonTextProblem> problem;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        Value();
        _frames.push_back({false, 0, {}});
        return true;
    }
    bool key(string_t& name) override {
        _frames.back().key = name;
        return true;
    }
    bool end_object() override {
        _frames.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        Value();
        _frames.push_back({true, 0, {}});
        return true;
    }
    bool end_array() override {
        _frames.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        std::string what = error.what();
        // "[json.exception.parse_error.101] parse error at ..." reads better without the tag.
        if (const auto tagEnd = what.find("] "); what.starts_with("[json.exception.") && tagEnd != std::string::npos)
            what.erase(0, tagEnd + 2);
        problem = JsonTextProblem{Path(), what};
        return false;
    }

private:
    struct Frame {
        bool array;
        // Elements of an array begun so far.
        std::size_t count;
        std::string key;
    };

    bool Value() {
        if (!_frames.empty() && _frames.back().array) ++_frames.back().count;
        return true;
    }

    // The value being read when the text failed: in the innermost array the element after
    // the last one begun, in an outer one the element holding the inner container.
    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < _frames.size(); ++i) {
            const Frame& frame = _frames[i];
            if (frame.array) {
                const bool innermost = i + 1 == _frames.size();
                path += "[" + std::to_string(innermost ? frame.count : frame.count - 1) + "]";
            } else if (!frame.key.empty()) {
                if (!path.empty()) path += ".";
                path += frame.key;
            }
        }
        return path;
    }

    std::vector<Frame> _frames;
};

}  // namespace

std::optional<JsonTextProblem> FindJsonTextProblem(std::string_view text) {
    PathTracker tracker;
    if (json::sax_parse(text, &tracker)) return std::nullopt;
    if (tracker.problem) return tracker.problem;
    return JsonTextProblem{"", "not JSON"};
}

}  // namespace Game::Platform
