#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <utility>

#include "localization/localization_value_type.h"

namespace QuelLibrary::LocalizationSpace {

// One part of a text assembled in code: a key to translate or a value shown as it is.
struct LocalizationData {
    LocalizationValueType Type;
    std::string Value;

    LocalizationData(LocalizationValueType type, std::string value) : Type(type), Value(std::move(value)) {}
    LocalizationData(LocalizationValueType type, const char* value) : Type(type), Value(value) {}
    // Any other value is kept in its text form (numbers in their shortest exact form: 5, 1.5).
    template <typename T>
        requires(!std::is_convertible_v<T, std::string>)
    LocalizationData(LocalizationValueType type, const T& value) : Type(type), Value(fmt::format("{}", value)) {}
};

}  // namespace QuelLibrary::LocalizationSpace
