#pragma once

#include <stdexcept>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

namespace QuelLibrary::UI {

// A field the scene must fill. A missing one is a scene error, reported when the scene is
// built with the object's name, so that play never meets a half-wired window.
template <typename T>
T& Required(T* field, const engine::Component& owner, const char* component, const char* what) {
    if (field == nullptr)
        throw std::invalid_argument(std::string(component) + " on '" + owner.GameObject().Name() + "' has no " + what);
    return *field;
}

}  // namespace QuelLibrary::UI
