#pragma once

#include <SDL.h>

#include <map>

#include "engine/input/input.h"
#include "hosts/shared/letterbox.h"

namespace Game::Desktop {

using Hosts::PixelRect;

// Window coordinates to the game's screen: render pixels inside the letterboxed area, y up
// from its lower edge.
struct ScreenMapping {
    float pixelRatioX = 1.0f;
    float pixelRatioY = 1.0f;
    PixelRect area;
    int windowW = 0;
    int windowH = 0;

    engine::Vector2 FromWindow(float x, float y) const {
        const float px = x * pixelRatioX - static_cast<float>(area.x);
        const float py = y * pixelRatioY - static_cast<float>(area.y);
        return {px, static_cast<float>(area.h) - py};
    }
};

// The name the game's keyboard shortcuts know a key by ("1".."4", "S", "U", "M"; the number
// pad's digits count as digits), or empty for a key with no shortcut.
const char* ShortcutKeyName(SDL_Keycode key);

// Writes SDL's pointer events into the game's input: the left mouse button (or the first
// finger, which SDL also reports as the mouse) as the primary pointer, the wheel as
// "Mouse ScrollWheel" (a notch is 0.1), and every finger as a touch with its movement since the
// previous frame.
class InputFeeder {
public:
    // True when the event was a pointer event (and so counts as input for redrawing).
    bool Handle(const SDL_Event& event, const ScreenMapping& mapping, engine::Input& input);
    // Hands the frame's touches over; call after the frame's events.
    void EndEvents(engine::Input& input);

private:
    struct Finger {
        engine::Vector2 position;
        engine::Vector2 previous;
        int id = 0;
    };
    std::map<SDL_FingerID, Finger> _fingers;
    int _nextId = 0;
};

}  // namespace Game::Desktop
