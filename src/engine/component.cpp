/*
 * Forwards the application and services lookups to the owning object, so _gameObject must already
 * be set.
 */
#include "engine/component.h"

#include "engine/application.h"
#include "engine/game_object.h"

namespace engine {

Application& Component::App() const { return _gameObject->App(); }

Game::Platform::Services& Component::Services() const { return _gameObject->App().Services(); }

}  // namespace engine
