#pragma once

namespace Game {

// The highest level of everything that is bought level by level. No real game comes near
// them: each cap is where that price passes 10^2100, beyond the largest amount the display can
// name (its last prefix ends at 10^2045).
//
// A saved level above its cap loads as the cap, and a purchase at the cap is refused before
// anything is spent. This is the one place the caps are set.
namespace LevelCaps {

inline constexpr int Factory = 75000;         // 1.07 per level
inline constexpr int Knowledge = 100000;      // 1.05
inline constexpr int KnowledgeBonus = 40000;  // 1.13
inline constexpr int Research = 35000;        // 1.15
inline constexpr int AutoBuilding = 30000;    // 1.2
inline constexpr int AutoTrade = 30000;       // 1.2

// The level brought into [0, cap].
constexpr int Clamp(int level, int cap) { return level < 0 ? 0 : (level > cap ? cap : level); }

}  // namespace LevelCaps

}  // namespace Game
