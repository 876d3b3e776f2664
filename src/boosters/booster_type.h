#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/enums.h"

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

// How much a temporary booster of this type multiplies its income while it runs: coins and
// automatic sales double, research quadruples, knowledge points double. Anything else is 1.
constexpr int TemporaryBoosterMultiplier(BoosterType type) {
    switch (type) {
        case BoosterType::Coin: return 2;
        case BoosterType::Research: return 4;
        case BoosterType::AutoTrade: return 2;
        case BoosterType::Knowledge: return 2;
        default: return 1;
    }
}

}  // namespace Game

// Saved names, by value. A saved name that matches none of them loads as Null (Enums::GetType).
template <>
struct EnumNames<Game::BoosterType> {
    static constexpr std::array<std::string_view, 5> names{"NULL", "Coin", "Research", "AutoTrade", "Knowledge"};
};

namespace Game {

// The name a booster type is saved under; "NULL" for a value outside the table, so that
// whatever the collection holds reads back as a booster type.
inline std::string_view BoosterTypeName(BoosterType type) {
    const auto& names = EnumNames<BoosterType>::names;
    const auto index = static_cast<std::size_t>(static_cast<std::int32_t>(type));
    return index < names.size() ? names[index] : names[0];
}

}  // namespace Game
