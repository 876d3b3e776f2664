#pragma once

// Generic reading and writing of saved records through their field tables (record_fields.h).
// Writing follows the declared field order; reading takes members in any order, ignores
// unknown ones and rejects a member of the wrong JSON type with the member's path.

#include "base/portable_numbers.h"
#include "core/list_holder.h"
#include "persistence/json/record_fields.h"
#include "persistence/saved_data_format_error.h"
#include "persistence/utf8.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Game::Json {

using OrderedJson = nlohmann::ordered_json;

template <typename T> struct IsVector : std::false_type {};
template <typename T> struct IsVector<std::vector<T>> : std::true_type {};
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsListHolder : std::false_type {};
template <typename T> struct IsListHolder<ListHolder<T>> : std::true_type {};

// Where a value sits in the text; built into a readable path only when a value is rejected.
struct Path {
    const Path* Parent = nullptr;
    std::string_view Member;
    std::ptrdiff_t Index = -1;

    std::string ToString() const {
        std::string prefix = Parent != nullptr ? Parent->ToString() : std::string();
        if (Index >= 0) return prefix + "[" + std::to_string(Index) + "]";
        if (prefix.empty()) return std::string(Member);
        return prefix + "." + std::string(Member);
    }
};

inline const char* KindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number with a fraction";
        default: return "an unexpected value";
    }
}

[[noreturn]] inline void Reject(const Path& path, const char* expected, const nlohmann::json& found) {
    throw SavedDataFormatError(path.ToString() + ": expected " + expected + ", found " + KindName(found));
}

template <typename Integer>
Integer ReadInteger(const nlohmann::json& in, const Path& path) {
    constexpr const char* expected = std::is_same_v<Integer, std::int32_t> ? "a 32-bit integer" : "a 64-bit integer";
    if (in.is_number_unsigned()) {
        const auto value = in.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) Reject(path, expected, in);
        return static_cast<Integer>(value);
    }
    if (in.is_number_integer()) {
        const auto value = in.get<std::int64_t>();
        if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max())
            Reject(path, expected, in);
        return static_cast<Integer>(value);
    }
    Reject(path, expected, in);
}

template <typename T>
void Read(const nlohmann::json& in, T& out, const Path& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) Reject(path, "a boolean", in);
        out = in.get<bool>();
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        out = ReadInteger<T>(in, path);
    } else if constexpr (std::is_same_v<T, double>) {
        // Integers are taken for doubles: other writers drop the fraction of whole numbers.
        if (!in.is_number()) Reject(path, "a number", in);
        out = in.get<double>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (in.is_null()) return;
        if (!in.is_string()) Reject(path, "a string", in);
        out = in.get_ref<const std::string&>();
    } else if constexpr (IsOptional<T>::value) {
        // A value that may be absent: null reads as absent, like a missing member.
        if (in.is_null()) {
            out.reset();
            return;
        }
        Read(in, out.emplace(), path);
    } else if constexpr (IsVector<T>::value) {
        // A list the writer left out (null) counts as empty, like a missing member.
        if (in.is_null()) return;
        if (!in.is_array()) Reject(path, "an array", in);
        out.resize(in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
            Read(in[i], out[i], Path{&path, {}, static_cast<std::ptrdiff_t>(i)});
    } else if constexpr (IsListHolder<T>::value) {
        if (in.is_null()) return;
        if (!in.is_object()) Reject(path, "an object", in);
        if (const auto it = in.find("Values"); it != in.end()) Read(*it, out.Values, Path{&path, "Values"});
    } else {
        if (in.is_null()) return;
        if (!in.is_object()) Reject(path, "an object", in);
        for (auto member = in.begin(); member != in.end(); ++member) {
            const std::string& key = member.key();
            const nlohmann::json& value = member.value();
            std::apply(
                [&](const auto&... field) {
                    // At most one field carries a given name; the fold stops at the first match.
                    (void)((key == field.Name
                                ? (Read(value, out.*(field.Pointer), Path{&path, field.Name}), true)
                                : false) ||
                           ...);
                },
                RecordFields<T>::Fields);
        }
    }
}

inline void WriteString(std::string& out, const std::string& value) {
    if (!IsValidUtf8(value)) {
        // Only a record built in code can hold such a text; nlohmann replaces the bad bytes.
        out += OrderedJson(value).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
        return;
    }
    out.push_back('"');
    for (const char c : value) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out.push_back(hex[(c >> 4) & 0x0F]);
                    out.push_back(hex[c & 0x0F]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

// The shortest text that reads back to the same double, with ".0" kept on whole numbers so
// every reader sees a double. A value that is not finite has no JSON form: null, as nlohmann
// writes it (the store refuses such records before writing).
inline void WriteDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[Portable::kShortestDoubleMax];
    const char* end = Portable::ShortestDouble(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <typename T>
void Write(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    } else if constexpr (std::is_same_v<T, double>) {
        WriteDouble(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteString(out, value);
    } else if constexpr (IsOptional<T>::value) {
        // The text has no form for "absent": an absent value is written as its empty one
        // (an absent list as []), as the format has always been.
        if (value) Write(out, *value);
        else Write(out, typename T::value_type{});
    } else if constexpr (IsVector<T>::value) {
        out.push_back('[');
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out.push_back(',');
            Write(out, value[i]);
        }
        out.push_back(']');
    } else if constexpr (IsListHolder<T>::value) {
        out += "{\"Values\":";
        Write(out, value.Values);
        out.push_back('}');
    } else {
        out.push_back('{');
        bool first = true;
        std::apply(
            [&](const auto&... field) {
                ((out += first ? "\"" : ",\"", first = false, out += field.Name, out += "\":",
                  Write(out, value.*(field.Pointer))),
                 ...);
            },
            RecordFields<T>::Fields);
        out.push_back('}');
    }
}

// The record's JSON text: declared member order, no whitespace. Written straight into the
// text, without building a JSON tree first: saving happens while the player waits.
template <typename T>
std::string ToText(const T& record) {
    std::string text;
    text.reserve(4096);
    Write(text, record);
    return text;
}

// Reads a record from its JSON text; throws SavedDataFormatError naming what is wrong.
template <typename T>
T FromText(std::string_view text, std::string_view rootName) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw SavedDataFormatError(std::string(rootName) + ": not a JSON text");
    if (!json.is_object()) Reject(Path{nullptr, rootName}, "an object", json);
    T record{};
    Read(json, record, Path{nullptr, rootName});
    return record;
}

}  // namespace Game::Json
