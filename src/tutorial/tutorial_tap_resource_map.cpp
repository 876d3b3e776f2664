/*
 * Turns a finished map tap into OnTap for the factory under it, as long as someone is subscribed.
 */
#include "tutorial/tutorial_tap_resource_map.h"

#include "platform/services.h"
#include "production/factory_resource.h"

namespace Game::Tutorial {

void TutorialTapResourceMap::Update(float) {
    // Between the tutorial's map steps nobody waits for a tap.
    if (!OnTap.HasSubscribers()) {
        // Forgets a half-made gesture, so a press begun while nobody listened cannot count as a
        // tap later.
        _gesture.Reset();
        return;
    }
    const std::optional<engine::Vector2> tap = _gesture.Process(*_input, Services().clock->RealtimeSinceStartup());
    if (!tap) return;
    FactoryResource* factory = UI::FactoryAtScreenPoint(App(), *_camera, *tap);
    if (factory == nullptr) return;
    if (_targetUID == 0 || _targetUID == factory->Id()) OnTap.Invoke(*factory);
}

}  // namespace Game::Tutorial
