/*
 * Forwards root object creation to the application, which owns the new object.
 */
#include "engine/scene.h"

#include "engine/application.h"

namespace engine {

GameObject& Scene::CreateObject(std::string name) { return _app->CreateObject(std::move(name)); }

}  // namespace engine
