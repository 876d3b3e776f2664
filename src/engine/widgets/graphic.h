#pragma once

#include "engine/component.h"
#include "engine/layout_revision.h"
#include "engine/widgets/geometry.h"
#include "engine/widgets/material.h"

namespace engine {

// Anything the interface draws with a colour: texts and images. A raycast target catches the
// pointer (and so hides what lies under it from taps).
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) {
        if (value != _raycastTarget) LayoutRevision::Changed();
        _raycastTarget = value;
    }

    engine::Material& GetMaterial() { return _material; }
    const engine::Material& GetMaterial() const { return _material; }

    void OnDestroy() override;

protected:
    Graphic() = default;
    Graphic(Color color, bool raycastTarget) : _color(color), _raycastTarget(raycastTarget) {}

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    engine::Material _material;
};

}  // namespace engine
