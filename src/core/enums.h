#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// The names an enum is written under in saved records and content. The enum's owner
// specialises this next to the enum, listing the name of every value from 0 upward:
//
//     template <> struct EnumNames<Game::BoosterType> {
//         static constexpr std::array<std::string_view, 5> names{"NULL", "Coin", "Research",
//                                                                "AutoTrade", "Knowledge"};
//     };
//
// names[i] is the name of the member whose value is i. The names are the saved spelling, not
// the C++ identifiers, which is why the zero member of an enum can be called "NULL" here. An
// enum with gaps in its values puts an empty name at each gap; an empty name never matches.
template <typename T>
struct EnumNames;

struct Enums {
    // The member whose name equals `value` exactly (case-sensitive), or the zero member when
    // none does. A missing text (a null pointer) is an error.
    template <typename T>
    static T GetType(const char* value) {
        if (value == nullptr) throw std::invalid_argument("The value can not is null");
        return GetType<T>(std::string_view(value));
    }

    template <typename T>
    static T GetType(std::string_view value) {
        static_assert(std::is_enum_v<T>, "Enums::GetType reads enum members");
        const auto& names = EnumNames<T>::names;
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const std::string_view name(names[i]);
            if (!name.empty() && name == value) return static_cast<T>(i);
        }
        return static_cast<T>(0);
    }

    template <typename T>
    static T GetType(const std::string& value) {
        return GetType<T>(std::string_view(value));
    }

    // The name of a member; a value outside the table is written as its number.
    template <typename T>
    static std::string GetName(T value) {
        const auto& names = EnumNames<T>::names;
        const auto index = static_cast<long long>(static_cast<std::underlying_type_t<T>>(value));
        if (index >= 0 && static_cast<std::size_t>(index) < std::size(names)) {
            const std::string_view name(names[static_cast<std::size_t>(index)]);
            if (!name.empty()) return std::string(name);
        }
        return std::to_string(index);
    }
};
