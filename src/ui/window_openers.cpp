/*
 * Two components that turn pairs of screen and button into click subscriptions during Awake and
 * keep them in _clicks. WindowOpener passes over entries that BindWindowButton cannot bind, while
 * CenteredWindowCreator requires both the window and the button. In both, a click ends in
 * OpenWindow.
 */
#include "ui/window_openers.h"

#include <string>

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "ui/required.h"
#include "ui/window.h"
#include "ui/window_animation.h"
#include "ui/window_button.h"

namespace QuelLibrary::UI {

void WindowOpener::Awake() {
    for (const WindowData& entry : _windows)
        if (auto click = BindWindowButton(entry.Window, entry.OpenButton, *this, "WindowOpener", "open button",
                                          [this](IWindowAnimation& window) { OpenWindow(window); }))
            _clicks.push_back(std::move(*click));
}

void WindowOpener::OpenWindow(IWindowAnimation& window) { window.Open(); }

void CenteredWindowCreator::Awake() {
    for (const WindowData& entry : _windowCollection) {
        UI::Window& window = Required(entry.Window, *this, "CenteredWindowCreator", "window in an entry");
        // The window is checked first because its name goes into the message about a missing
        // button.
        const std::string what = "open button for '" + window.GameObject().Name() + "'";
        engine::Button& button = Required(entry.OpenButton, *this, "CenteredWindowCreator", what.c_str());
        UI::Window* target = &window;
        _clicks.push_back(button.OnClick.Subscribe([this, target] { OpenWindow(*target); }));
    }
}

void CenteredWindowCreator::OpenWindow(UI::Window& window) { window.Open(); }

}  // namespace QuelLibrary::UI
