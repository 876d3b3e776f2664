/*
 * Turns key presses into pointer input, so a key goes through the same path as a finger. For
 * Escape, the object tree is searched for a close button, a raycast at its centre checks that it
 * can be reached, and a tap is queued on the scene host. The other keys go to the shared shortcut
 * code, through a finger built on the same host.
 */
#include "hosts/shared/game_keys.h"

#include "app/game_scene.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/input/ui_raycaster.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "scenes/keyboard_shortcuts.h"
#include "scenes/scene_host.h"
#include "scenes/screen_finger.h"

namespace Game::Hosts {
namespace {

// Parents are visited before children and siblings in order, so the last match overwrites earlier
// ones and is the one drawn on top.
void Visit(engine::GameObject& object, engine::GameObject*& top) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    const auto* button = object.GetComponent<engine::Button>();
    if (button != nullptr && button->IsInteractableInHierarchy() &&
        object.Name().find("Close") != std::string::npos &&
        dynamic_cast<const engine::RectTransform*>(object.GetComponent<engine::Transform>()) != nullptr)
        top = &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), top);
}

// The raycast may hit a child of the button, such as its label, so the walk goes up the parents. A
// null hit gives false.
bool Within(const engine::GameObject* hit, const engine::GameObject& object) {
    for (; hit != nullptr; hit = hit->Parent())
        if (hit == &object) return true;
    return false;
}

}  // namespace

bool PressTopCloseButton(engine::Application& app, Scenes::SceneHost& host) {
    engine::GameObject* top = nullptr;
    for (std::size_t i = 0; i < app.RootCount(); ++i) Visit(app.Root(i), top);
    if (top == nullptr || host.Router() == nullptr) return false;
    // The static_cast holds because Visit only accepts objects whose transform is a RectTransform.
    const engine::Rect rect = static_cast<const engine::RectTransform*>(top->GetComponent<engine::Transform>())->ScreenRect();
    const engine::Vector2 centre{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    // A close button under another window (or under an animation's blocking panel) is not the top one.
    if (!Within(host.Router()->Raycaster().Raycast(centre), *top)) return false;
    host.QueueTap(centre);
    return true;
}

void PressGameKey(engine::Application& app, Scenes::SceneHost& host, const std::string& key) {
    if (key == "Escape") PressTopCloseButton(app, host);
    if (!Scenes::IsShortcutKey(key)) return;
    if (GameScene* scene = GameScene::Find(app); scene != nullptr && scene->Screens() != nullptr) {
        Scenes::ScreenFinger finger(*scene->Screens(), host);
        Scenes::PressShortcut(key, *scene->Screens(), finger);
    }
}

}  // namespace Game::Hosts
