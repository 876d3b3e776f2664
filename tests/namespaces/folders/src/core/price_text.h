#pragma once

// A helper namespace of the folder's own is accepted; a namespace another folder owns is not,
// even nested inside this folder's.
namespace Game::detail {
inline int Digits() { return 3; }
}  // namespace Game::detail

namespace Game::UI {
class PriceText {};
}  // namespace Game::UI
