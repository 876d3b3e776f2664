/*
 * Marks a text part as a translation key or literal.
 */
#pragma once

namespace QuelLibrary::LocalizationSpace {

enum class LocalizationValueType : int {
    Key = 0,
    Value = 1,
};

}  // namespace QuelLibrary::LocalizationSpace
