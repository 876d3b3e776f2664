/*
 * Translates SDL's mouse, wheel and finger events into the game's input. Pointer and wheel events
 * go through at once, while finger events only update the _fingers table, which EndEvents hands
 * over as one list of touches per frame. EndEvents must therefore follow the frame's last Handle.
 */
#include "hosts/desktop/input_feeder.h"

#include <vector>

namespace Game::Desktop {

// SDL key codes name the unshifted key, so S and Shift+S both give "S".
const char* ShortcutKeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_1: case SDLK_KP_1: return "1";
        case SDLK_2: case SDLK_KP_2: return "2";
        case SDLK_3: case SDLK_KP_3: return "3";
        case SDLK_4: case SDLK_KP_4: return "4";
        case SDLK_s: return "S";
        case SDLK_u: return "U";
        case SDLK_m: return "M";
        default: return "";
    }
}

bool InputFeeder::Handle(const SDL_Event& event, const ScreenMapping& mapping, engine::Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            input.PointerDown(mapping.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            input.PointerUp(mapping.FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            input.PointerMove(mapping.FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_MOUSEWHEEL: {
            float notches = event.wheel.preciseY;
            // A flipped wheel reports its sign reversed; negating it restores the usual direction.
            // One notch then scrolls by 0.1.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            input.Scroll(notches * 0.1f);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: {
            // SDL gives finger positions as fractions of the window, so 0.5 in a 540-wide window
            // is 270 before the mapping.
            const engine::Vector2 at = mapping.FromWindow(event.tfinger.x * static_cast<float>(mapping.windowW),
                                                          event.tfinger.y * static_cast<float>(mapping.windowH));
            // A motion from an unknown finger adds it just as a press does. Its previous position
            // starts at the same point, so the first movement is measured from there and not from
            // the origin.
            auto [it, added] = _fingers.try_emplace(event.tfinger.fingerId);
            if (added) {
                it->second.id = _nextId++;
                it->second.previous = at;
            }
            it->second.position = at;
            return true;
        }
        case SDL_FINGERUP:
            _fingers.erase(event.tfinger.fingerId);
            // Numbers restart only once all fingers are up. If finger 0 lifts while 1 stays, the
            // next one is 2, so two touches never share a number.
            if (_fingers.empty()) _nextId = 0;
            return true;
        default:
            return false;
    }
}

// Several motions in one frame merge into a single delta from the last reported position. The list
// is passed on even when empty, because a lifted finger shows only by its absence.
void InputFeeder::EndEvents(engine::Input& input) {
    std::vector<engine::Touch> touches;
    touches.reserve(_fingers.size());
    for (auto& [sdlId, finger] : _fingers) {
        touches.push_back({finger.id, finger.position, finger.position - finger.previous});
        finger.previous = finger.position;
    }
    input.SetTouches(touches.data(), touches.size());
}

}  // namespace Game::Desktop
