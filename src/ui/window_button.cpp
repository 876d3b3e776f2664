/*
 * Connects a button's click to the animation on a screen's root view and returns the subscription
 * to the caller.
 */
#include "ui/window_button.h"

#include <string>

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace QuelLibrary::UI {

std::optional<Game::Subscription> BindWindowButton(engine::GameObject* root, engine::Button* button,
                                                   const engine::Component& owner, const char* component,
                                                   const char* buttonRole, std::function<void(IWindowAnimation&)> open) {
    if (root == nullptr) return std::nullopt;
    auto* animation = root->GetComponent<IWindowAnimation>();
    if (animation == nullptr) return std::nullopt;
    const std::string what = std::string(buttonRole) + " for '" + root->Name() + "'";
    // The click keeps a raw pointer to the animation, so the animation must outlive the
    // subscription. With the role "open button" and a root named Shop, an error names "open button
    // for 'Shop'".
    return Required(button, owner, component, what.c_str()).OnClick.Subscribe([animation, open = std::move(open)] {
        open(*animation);
    });
}

}  // namespace QuelLibrary::UI
