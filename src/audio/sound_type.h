#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/enums.h"

namespace QuelLibrary::Audio {

// What a sound effect is for. The scene's sound table says which clip each one plays, so a
// builder names the purpose ("a buy button") and the content picks the sound. `NULL` cannot
// be an enumerator in C++ (it is a macro), so the zero member is `Null`; it plays nothing
// unless the table gives it a clip.
enum class SoundType : std::int32_t {
    Null = 0,
    Tap = 1,
    Buy = 2,
    Sell = 3,
    Claim = 4,
    WindowOpen = 5,
    WindowClose = 6,
    ResearchDone = 7,
};

}  // namespace QuelLibrary::Audio

template <>
struct EnumNames<QuelLibrary::Audio::SoundType> {
    static constexpr std::array<std::string_view, 8> names{
        "NULL", "Tap", "Buy", "Sell", "Claim", "WindowOpen", "WindowClose", "ResearchDone"};
};
