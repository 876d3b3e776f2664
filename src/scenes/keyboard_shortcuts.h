#pragma once

#include <string>

namespace Game::Scenes {

class ScreenFinger;
struct GameScreens;

// The desktop's keys that stand for taps, by key name: "1".."4" the bottom bar's Research,
// Factories, Shop and Settings buttons; "S" sells all and "U" upgrades in the open resource
// window; "M" mutes through the audio settings' toggles (every toggle that is on is tapped, and
// with both off both are tapped, so M also unmutes). Each press goes through the finger, so a
// key does nothing a tap could not: a hidden, disabled or covered button is left alone.
bool IsShortcutKey(const std::string& key);
// True when a button was tapped.
bool PressShortcut(const std::string& key, GameScreens& screens, ScreenFinger& finger);

}  // namespace Game::Scenes
