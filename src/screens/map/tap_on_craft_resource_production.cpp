/*
 * Each Update feeds the pointer to the gesture; a completed tap that hits a building with a
 * factory raises OnTap with it.
 */
#include "screens/map/tap_on_craft_resource_production.h"

#include "platform/services.h"

namespace Game::UI {

void TapOnCraftResourceProduction::Update(float) {
    const std::optional<engine::Vector2> tap = _gesture.Process(*_input, Services().clock->RealtimeSinceStartup());
    if (!tap) return;
    if (FactoryResource* factory = FactoryAtScreenPoint(App(), *_camera, *tap)) OnTap.Invoke(*factory);
}

}  // namespace Game::UI
