/*
 * Flattens the application's object trees into a list of items to draw and hashes that list, so
 * that a changed picture can be told from an unchanged one. Collect puts world sprites first,
 * sorted by their order and mapped through the camera, then interface graphics in tree order with
 * the opacity, scale and clip inherited from above. Inactive or destroyed objects hide their whole
 * subtree in these walks. Items point at the live graphics, and the fingerprints read through
 * those pointers, so a list must not outlive the objects it was collected from.
 */
#include "hosts/shared/draw_list.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/application.h"
#include "engine/camera/camera.h"
#include "engine/game_object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "hosts/shared/ring_steps.h"

namespace Game::Hosts {
namespace {

using engine::GameObject;

// Looks at this object alone; the walks below stop at an object that fails it, which is how a
// hidden parent hides its children.
bool Live(const GameObject& object) { return object.ActiveSelf() && !object.IsDestroyed(); }

// Adds a parent before its children; the later sort keeps this order among sprites of equal
// sorting order.
void CollectWorld(const GameObject& object, std::vector<std::pair<const engine::Graphic*, int>>& out) {
    if (!Live(object)) return;
    if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>())
        out.emplace_back(sprite, sprite->SortingOrder());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectWorld(object.Child(i), out);
}

// Depth-first search for the first shown camera. One under an inactive object is not found.
const engine::Camera* FindCamera(const GameObject& object) {
    if (!Live(object)) return nullptr;
    if (const auto* camera = object.GetComponent<engine::Camera>(); camera != nullptr && camera->IsShown())
        return camera;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (const auto* found = FindCamera(object.Child(i))) return found;
    return nullptr;
}

// No clip so far means the whole of `b`. Rectangles that do not meet give a size of 0, not a
// negative one: spans 0 to 100 and 150 to 250 start at 150 with width max(0, -50) = 0. That empty
// clip still differs from having none.
std::optional<engine::Rect> Intersect(const std::optional<engine::Rect>& a, const engine::Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width);
    const float y1 = std::min(a->y + a->height, b.y + b.height);
    return engine::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Opacity, scale and clip are passed by value, so what an object changes reaches its descendants
// but not its siblings.
void CollectInterface(const GameObject& object, float alpha, float scale, std::optional<engine::Rect> clip,
                      std::vector<DrawItem>& out) {
    if (!Live(object)) return;
    // A canvas replaces the inherited scale, while groups multiply: 0.5 inside 0.5 leaves an
    // opacity of 0.25.
    if (const auto* canvas = object.GetComponent<engine::Canvas>()) scale = canvas->ScaleFactor();
    if (const auto* group = object.GetComponent<engine::CanvasGroup>()) alpha *= group->Alpha();
    // A fully transparent group hides its subtree; nothing under it can show.
    if (alpha <= 0.0f) return;
    // An object without a RectTransform adds nothing itself, but its children are still visited.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object.GetComponent<engine::Transform>());
    if (rect != nullptr) {
        // One graphic per view, as the interface hit test assumes.
        if (const auto* graphic = object.GetComponent<engine::Graphic>()) {
            // Stays empty for a graphic that is neither an image nor a text, which is then left
            // out.
            std::optional<DrawItem::Kind> kind;
            if (dynamic_cast<const engine::Image*>(graphic) != nullptr)
                kind = DrawItem::Kind::Image;
            else if (dynamic_cast<const engine::Text*>(graphic) != nullptr)
                kind = DrawItem::Kind::Text;
            engine::Color color = graphic->GetColor();
            color.a *= alpha;
            // A graphic's own transparency hides only itself; unlike a group's, it is not handed
            // to the children.
            if (kind && color.a > 0.0f) out.push_back({*kind, rect->ScreenRect(), color, graphic, scale, clip});
        }
        // Narrowed after the object's own graphic was added, so a scroll area clips its children
        // but not its own background.
        if (object.GetComponent<engine::ScrollRect>() != nullptr) clip = Intersect(clip, rect->ScreenRect());
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectInterface(object.Child(i), alpha, scale, clip, out);
}

// Maps a sprite, centred on its position, from world units to pixels. On a screen 1080 wide
// showing 10 units from x = -5, a unit is 108 pixels, so a sprite 2 wide at x = 0 starts at (0 - 1
// + 5) * 108 = 432 and is 216 wide. An empty view gives nothing, which also avoids dividing by
// zero.
std::optional<engine::Rect> WorldRect(const engine::Camera& camera, const engine::SpriteRenderer& sprite,
                                      engine::Vector2 screenSize) {
    const engine::Rect view = camera.ViewRect();
    const auto* transform = sprite.GameObject().GetComponent<engine::Transform>();
    if (transform == nullptr || view.width <= 0.0f || view.height <= 0.0f) return std::nullopt;
    const float sx = screenSize.x / view.width;
    const float sy = screenSize.y / view.height;
    const engine::Vector3 position = transform->Position();
    const engine::Vector3 scale = transform->LossyScale();
    const float w = sprite.Size().x * scale.x;
    const float h = sprite.Size().y * scale.y;
    return engine::Rect{(position.x - w / 2.0f - view.x) * sx, (position.y - h / 2.0f - view.y) * sy, w * sx, h * sy};
}

const engine::Camera* FindCamera(const engine::Application& app) {
    const engine::Camera* camera = nullptr;
    for (std::size_t i = 0; i < app.RootCount() && camera == nullptr; ++i) camera = FindCamera(app.Root(i));
    return camera;
}

// FNV-1a over the bytes of plain values.
class Hasher {
public:
    // Hashes the value's own bytes, so T must have no padding and a pointer counts by its address.
    // A std::string would land here rather than in the text overload, hence the explicit
    // string_view conversions in AddItem.
    template <typename T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) Byte(bytes[i]);
    }
    void Add(std::string_view text) {
        for (const char c : text) Byte(static_cast<unsigned char>(c));
        // The length keeps neighbouring texts apart: "ab" then "c" would otherwise feed the same
        // bytes as "a" then "bc".
        Add(text.size());
    }
    std::uint64_t Value() const { return _value; }

private:
    void Byte(unsigned char b) {
        _value ^= b;
        _value *= 1099511628211ull;
    }
    std::uint64_t _value = 14695981039346656037ull;
};

}  // namespace

void DrawList::Collect(const engine::Application& app, engine::Vector2 screenSize) {
    _items.clear();
    _world.clear();
    // Without a shown camera there are no world sprites, but the interface is still collected.
    const engine::Camera* camera = FindCamera(app);
    if (camera != nullptr) {
        for (std::size_t i = 0; i < app.RootCount(); ++i) CollectWorld(app.Root(i), _world);
        // Stable, so overlapping sprites of equal order keep their tree order instead of swapping
        // from one frame to the next.
        std::stable_sort(_world.begin(), _world.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        for (const auto& [graphic, order] : _world) {
            // The cast holds because CollectWorld puts only SpriteRenderers in this list.
            const auto* sprite = static_cast<const engine::SpriteRenderer*>(graphic);
            if (sprite->GetColor().a <= 0.0f) continue;
            const engine::Rect view = camera->ViewRect();
            const float pixelsPerUnit = view.height > 0.0f ? screenSize.y / view.height : 1.0f;
            if (const auto rect = WorldRect(*camera, *sprite, screenSize))
                _items.push_back({DrawItem::Kind::WorldSprite, *rect, sprite->GetColor(), sprite, pixelsPerUnit, std::nullopt});
        }
    }
    for (std::size_t i = 0; i < app.RootCount(); ++i)
        CollectInterface(app.Root(i), 1.0f, 1.0f, std::nullopt, _items);
}

// An interface object answers with its own rectangle, others with that of a sprite found through
// GetComponentInChildren. Nothing comes back without a sprite, a shown camera or a usable view.
// The object's own visibility is not checked.
std::optional<engine::Rect> ObjectScreenRect(const engine::Application& app, const engine::GameObject& object,
                                             engine::Vector2 screenSize) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(object.GetComponent<engine::Transform>()))
        return rect->ScreenRect();
    const auto* sprite = object.GetComponentInChildren<engine::SpriteRenderer>();
    const engine::Camera* camera = FindCamera(app);
    if (sprite == nullptr || camera == nullptr) return std::nullopt;
    return WorldRect(*camera, *sprite, screenSize);
}

namespace {

// Feeds in what decides an item's pixels. The graphic counts by address, so fingerprints compare
// only within one run of the program.
void AddItem(Hasher& hash, const DrawItem& item) {
    hash.Add(item.kind);
    hash.Add(item.rect);
    hash.Add(item.color);
    hash.Add(item.graphic);
    hash.Add(item.scale);
    if (item.clip) hash.Add(*item.clip);
    // An arc value of 90 enters as the step of 1 - 90 / 360 = 0.75.
    for (const auto& [name, value] : item.graphic->GetMaterial().Floats()) {
        // A ring is drawn in steps of its turn: turning within one step draws the same pixels,
        // so a slowly turning ring does not make every frame a new one.
        if (name == RingArcParameter)
            hash.Add(RingStep(1.0f - value / 360.0f));
        else
            hash.Add(value);
    }
    // The casts rely on the kind the collectors chose from the graphic's type. A new property that
    // alters the drawing has to be added to its case, or a change to it leaves the fingerprint as
    // it was.
    switch (item.kind) {
        case DrawItem::Kind::WorldSprite:
            hash.Add(std::string_view(static_cast<const engine::SpriteRenderer*>(item.graphic)->Sprite()));
            break;
        case DrawItem::Kind::Image: {
            const auto* image = static_cast<const engine::Image*>(item.graphic);
            hash.Add(std::string_view(image->Sprite()));
            hash.Add(image->FillAmount());
            hash.Add(image->Type());
            hash.Add(image->GetFillMethod());
            hash.Add(image->GetFillOrigin());
            hash.Add(image->FillClockwise());
            hash.Add(image->Border());
            hash.Add(image->PreserveAspect());
            break;
        }
        case DrawItem::Kind::Text: {
            const auto* text = static_cast<const engine::Text*>(item.graphic);
            hash.Add(text->Revision());
            hash.Add(std::string_view(text->GetText()));
            const engine::TextStyle& style = text->Style();
            // Added field by field, which keeps any padding bytes of the struct out of the hash.
            hash.Add(style.fontSize);
            hash.Add(style.horizontal);
            hash.Add(style.vertical);
            hash.Add(style.wrap);
            hash.Add(style.shrinkToFit);
            hash.Add(style.minFontSize);
            hash.Add(style.bold);
            break;
        }
    }
}

}  // namespace

std::uint64_t ItemFingerprint(const DrawItem& item) {
    Hasher hash;
    AddItem(hash, item);
    return hash.Value();
}

// Order counts: the same items in another order feed the hash differently, as they may overlap
// differently. An empty list gives the hasher's starting value.
std::uint64_t DrawList::Fingerprint() const {
    Hasher hash;
    for (const DrawItem& item : _items) AddItem(hash, item);
    return hash.Value();
}

}  // namespace Game::Hosts
