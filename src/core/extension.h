#pragma once

#include <cstddef>
#include <utility>

#include "platform/random.h"

namespace QuelLibrary::Common {

namespace detail {
[[noreturn]] void ThrowEmptyList();
}

// Random picks over lists. The random source is passed in so that a test can script it.
struct Extension {
    // A uniformly chosen element. A missing or empty list is an error.
    template <typename List>
    static auto& GetRandom(List& list, Game::Platform::IRandom& random) {
        if (list.empty()) detail::ThrowEmptyList();
        const int index = random.Range(0, static_cast<int>(list.size()));
        return list[static_cast<std::size_t>(index)];
    }

    template <typename List>
    static auto& GetRandom(List* list, Game::Platform::IRandom& random) {
        if (list == nullptr) detail::ThrowEmptyList();
        return GetRandom(*list, random);
    }

    // Reorders the list in place. Each position swaps with one strictly before it, so no
    // element stays where it was (a two-element list is always reversed).
    template <typename List>
    static void Shuffle(List& list, Game::Platform::IRandom& random) {
        using std::swap;
        for (std::size_t i = list.size(); i-- > 1;) {
            const int j = random.Range(0, static_cast<int>(i));
            swap(list[i], list[static_cast<std::size_t>(j)]);
        }
    }
};

}  // namespace QuelLibrary::Common
