/*
 * Finds the loading screen's window animation on its own game object and keeps it, searching again
 * only while none has been found.
 */
#include "ui/loading_window.h"

#include "engine/game_object.h"
#include "ui/required.h"
#include "ui/window_animation.h"

namespace QuelLibrary::UI {

IWindowAnimation& LoadingWindow::WindowAnimation() {
    if (_windowAnimation == nullptr) _windowAnimation = GameObject().GetComponent<IWindowAnimation>();
    return Required(_windowAnimation, *this, "LoadingWindow", "window animation");
}

}  // namespace QuelLibrary::UI
