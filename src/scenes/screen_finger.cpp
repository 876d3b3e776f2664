/*
 * Finds buttons and map buildings in the running scene, decides whether a finger could reach them,
 * and queues taps and drags on the host. Press() goes from a name to an object, then to a Reach
 * verdict, and taps the same centre the verdict was tested at. TapBuilding() turns a resource id
 * into a screen point through the camera, then taps it or drags the map. Nothing is delivered
 * here: the events wait in the host's queue for later frames, so callers watch Idle() before they
 * look for an effect. Refusals gather in _faults until they are cleared.
 */
#include "scenes/screen_finger.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/application.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/transform.h"
#include "scenes/game_screens.h"
#include "scenes/scene_host.h"

namespace Game::Scenes {

const char* ReachText(Reach reach) {
    switch (reach) {
        case Reach::Ok: return "can be pressed";
        case Reach::Missing: return "is missing";
        case Reach::Hidden: return "is hidden";
        case Reach::Disabled: return "is disabled";
        case Reach::OffScreen: return "lies outside the screen";
        case Reach::Covered: return "is covered by another widget";
        case Reach::Unwired: return "does nothing when clicked";
    }
    return "?";
}

namespace {
// Depth first, a parent before its children, so with duplicate names the first in tree order wins.
// A destroyed object is passed over, but its children are still searched.
engine::GameObject* FindIn(engine::GameObject& root, const std::string& name) {
    if (root.Name() == name && !root.IsDestroyed()) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (engine::GameObject* found = FindIn(root.Child(i), name)) return found;
    return nullptr;
}

// A node counts as inside itself; a null node is inside nothing.
bool IsInside(const engine::GameObject* node, const engine::GameObject* ancestor) {
    for (; node != nullptr; node = node->Parent())
        if (node == ancestor) return true;
    return false;
}

engine::Vector2 Centre(const engine::GameObject& object) {
    const engine::Rect rect = object.GetComponent<engine::RectTransform>()->ScreenRect();
    return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
}
}  // namespace

engine::GameObject* ScreenFinger::Find(const std::string& name, engine::GameObject* root) const {
    if (root != nullptr) return FindIn(*root, name);
    return _screens->canvas != nullptr ? _screens->canvas->App().FindObject(name) : nullptr;
}

// The order decides which reason is reported when several hold. Null and the needed components
// come first because the later checks dereference them, and the raycast comes last, on a point
// known to be on the screen.
Reach ScreenFinger::CanPress(const engine::GameObject* object) const {
    if (object == nullptr || object->IsDestroyed()) return Reach::Missing;
    const auto* button = object->GetComponent<engine::Button>();
    const auto* rect = object->GetComponent<engine::RectTransform>();
    if (button == nullptr || rect == nullptr) return Reach::Missing;
    if (!object->ActiveInHierarchy()) return Reach::Hidden;
    if (!button->IsInteractableInHierarchy()) return Reach::Disabled;
    if (!button->OnClick.HasSubscribers()) return Reach::Unwired;
    const engine::Vector2 centre = Centre(*object);
    const engine::Screen& screen = _host->Screen();
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.Width || centre.y > screen.Height) return Reach::OffScreen;
    const engine::PointerRouter* router = _host->Router();
    const engine::GameObject* hit = router != nullptr ? router->Raycaster().Raycast(centre) : nullptr;
    // The ray may hit a child of the button, such as its label, and that still counts as the
    // button. With no router, or nothing hit, the verdict is Covered.
    if (!IsInside(hit, object)) return Reach::Covered;
    return Reach::Ok;
}

bool ScreenFinger::Press(const std::string& name, engine::GameObject* root) {
    engine::GameObject* object = Find(name, root);
    const Reach reach = CanPress(object);
    if (reach != Reach::Ok) {
        std::string by;
        // The ray is cast again only to name what lies on top. The object cannot be null here,
        // since null gives Missing.
        if (reach == Reach::Covered && _host->Router() != nullptr)
            if (const engine::GameObject* hit = _host->Router()->Raycaster().Raycast(Centre(*object)))
                by = " (" + (hit->Parent() != nullptr ? hit->Parent()->Name() + "/" : std::string()) + hit->Name() + ")";
        Fault(fmt::format("{}{} {}{}", root != nullptr ? root->Name() + "/" : "", name, ReachText(reach), by));
        return false;
    }
    _host->QueueTap(Centre(*object));
    return true;
}

std::optional<engine::Vector2> ScreenFinger::BuildingOnScreen(int id) const {
    // Resource ids start at 1 and building `id` is child `id - 1`, so the order of the map's
    // children matters. Without the lower check an id of 0 would pass the count test and become a
    // huge index.
    const engine::GameObject* plot = _screens->map != nullptr && id >= 1 &&
                                             static_cast<std::size_t>(id) <= _screens->map->ChildCount()
                                         ? &_screens->map->Child(static_cast<std::size_t>(id - 1))
                                         : nullptr;
    if (plot == nullptr) return std::nullopt;
    const engine::Vector3 world = plot->GetComponent<engine::Transform>()->Position();
    const engine::Rect view = _screens->camera->ViewRect();
    const engine::Screen& screen = _host->Screen();
    // Scales the position within the camera's view to pixels: with a view from -5 that is 10 wide,
    // a world x of 0 lies halfway, at 540 on a screen 1080 wide.
    return engine::Vector2{(world.x - view.x) / view.width * screen.Width, (world.y - view.y) / view.height * screen.Height};
}

ScreenFinger::MapStep ScreenFinger::TapBuilding(int id) {
    const std::optional<engine::Vector2> found = BuildingOnScreen(id);
    const engine::Screen& screen = _host->Screen();
    if (!found) {
        Fault(fmt::format("the map has no building for resource {}", id));
        return MapStep::Failed;
    }
    const engine::Vector2 point = *found;
    const engine::PointerRouter* router = _host->Router();
    const bool overUi = router != nullptr && router->Raycaster().IsPointerOver(point);
    // Kept clear of the bars: a building this close to an edge is brought toward the middle.
    const float margin = screen.Height * 0.15f;
    // On a screen 2000 high the point must lie between 300 and 1700. Sideways the whole width will
    // do.
    const bool inView = point.x > 0 && point.x < screen.Width && point.y > margin && point.y < screen.Height - margin;
    if (!overUi && inView) {
        _host->QueueTap(point);
        return MapStep::Tapped;
    }
    // The grabbed point follows the finger, so dragging the building's screen point toward the
    // middle brings it there (within the camera's limits).
    const engine::Vector2 middle{screen.Width / 2.0f, screen.Height / 2.0f};
    // One drag covers at most 35% of the screen, so a far building takes several calls. On a
    // height of 1000 a building at 900 asks for -400 and gets -350.
    const float dy = std::clamp(middle.y - point.y, -screen.Height * 0.35f, screen.Height * 0.35f);
    const float dx = std::clamp(middle.x - point.x, -screen.Width * 0.35f, screen.Width * 0.35f);
    // The drag is centred on the middle, so both ends stay on the screen: a dy of -350 on a height
    // of 1000 runs from 675 to 325.
    const engine::Vector2 from{middle.x - dx / 2.0f, middle.y - dy / 2.0f};
    if (router != nullptr && router->Raycaster().IsPointerOver(from)) {
        Fault(fmt::format("the map cannot be dragged toward resource {}: a window is open", id));
        return MapStep::Failed;
    }
    _host->QueueDrag(from, {from.x + dx, from.y + dy});
    return MapStep::Panned;
}

bool ScreenFinger::Idle() const { return _host->Idle(); }

void ScreenFinger::Fault(const std::string& what) { _faults.push_back(what); }

}  // namespace Game::Scenes
