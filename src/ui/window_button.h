#pragma once

#include <functional>
#include <optional>

#include "base/event.h"

namespace engine {
class Button;
class Component;
class GameObject;
}  // namespace engine

namespace QuelLibrary::UI {

class IWindowAnimation;

// The one way a listed screen is put behind a button (openers and toggled panels): the click
// runs `open` with the animation on the screen's root view. An entry without a root view, or
// whose root view carries no animation, is skipped without a message (its button then does
// nothing). A screen that has an animation but no button is a scene error naming `owner`.
std::optional<Game::Subscription> BindWindowButton(engine::GameObject* root, engine::Button* button,
                                                   const engine::Component& owner, const char* component,
                                                   const char* buttonRole, std::function<void(IWindowAnimation&)> open);

}  // namespace QuelLibrary::UI
