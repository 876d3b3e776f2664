#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/transform.h"

namespace QuelLibrary::Common {

// One-coordinate setters for screen objects and the alpha of a widget's colour. (The random
// list helpers of the same family are Extension in core/extension.h.)
struct WidgetExtension {
    static void SetX(engine::Transform& transform, float x) { Set(transform, x, 0, false); }
    static void SetY(engine::Transform& transform, float y) { Set(transform, y, 1, false); }
    static void SetZ(engine::Transform& transform, float z) { Set(transform, z, 2, false); }
    static void SetLocalX(engine::Transform& transform, float x) { Set(transform, x, 0, true); }
    static void SetLocalY(engine::Transform& transform, float y) { Set(transform, y, 1, true); }
    static void SetLocalZ(engine::Transform& transform, float z) { Set(transform, z, 2, true); }
    // Keeps red, green and blue.
    static void SetAlpha(engine::Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

private:
    static void Set(engine::Transform& transform, float value, int axis, bool local) {
        engine::Vector3 position = local ? transform.LocalPosition() : transform.Position();
        (axis == 0 ? position.x : axis == 1 ? position.y : position.z) = value;
        if (local)
            transform.SetLocalPosition(position);
        else
            transform.SetPosition(position);
    }
};

struct ListExtension {
    // Destroys the object behind every element (a component or an object), then empties the list.
    template <typename T>
    static void Destroy(std::vector<T*>& list) {
        for (T* element : list) {
            if (element == nullptr) continue;
            if constexpr (std::is_same_v<T, engine::GameObject>)
                element->Destroy();
            else
                element->GameObject().Destroy();
        }
        list.clear();
    }
};

}  // namespace QuelLibrary::Common
