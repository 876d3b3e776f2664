#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The kinds of temporary booster. Saved by name, so the names below are part of the save
// format. `NULL` cannot be an enumerator in C++ (it is a macro), so the zero member is
// `Null`; its saved name is still "NULL".
enum class BoosterType : std::int32_t {
    Null = 0,
    Coin = 1,
    Research = 2,
    AutoTrade = 3,
    Knowledge = 4,
};

// Saved name of every member, in value order. A saved name that matches none of these loads
// as the zero member.
inline constexpr std::array<std::pair<std::string_view, BoosterType>, 5> BoosterTypeNames{{
    {"NULL", BoosterType::Null},
    {"Coin", BoosterType::Coin},
    {"Research", BoosterType::Research},
    {"AutoTrade", BoosterType::AutoTrade},
    {"Knowledge", BoosterType::Knowledge},
}};

// The name a booster type is saved under; "NULL" for a value outside the table.
constexpr std::string_view BoosterTypeName(BoosterType type) {
    for (const auto& [name, value] : BoosterTypeNames)
        if (value == type) return name;
    return BoosterTypeNames[0].first;
}

// The exact (case-sensitive) name match, or Null.
constexpr BoosterType ParseBoosterType(std::string_view name) {
    for (const auto& [text, value] : BoosterTypeNames)
        if (text == name) return value;
    return BoosterType::Null;
}

// How much a temporary booster of this type multiplies its income while it runs: coins and
// automatic sales double, research quadruples, knowledge points double. Anything else is 1.
constexpr int TemporeryBoosterMultiplier(BoosterType type) {
    switch (type) {
        case BoosterType::Coin: return 2;
        case BoosterType::Research: return 4;
        case BoosterType::AutoTrade: return 2;
        case BoosterType::Knowledge: return 2;
        default: return 1;
    }
}

}  // namespace Game
