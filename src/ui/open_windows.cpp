/*
 * Scans the layer's direct children and stops at the first that is both active and not destroyed.
 */
#include "ui/open_windows.h"

#include "engine/game_object.h"

namespace QuelLibrary::UI {

bool AnyWindowOpen(const engine::GameObject* windows) {
    if (windows == nullptr) return false;
    for (std::size_t i = 0; i < windows->ChildCount(); ++i)
        if (windows->Child(i).ActiveSelf() && !windows->Child(i).IsDestroyed()) return true;
    return false;
}

}  // namespace QuelLibrary::UI
