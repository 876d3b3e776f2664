#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "engine/widgets/geometry.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Game::UI {

class ResourceFactoryRenderer;

// The price that unlocks each locked building, on a tag under its padlock. The map is in the
// world and the tags are interface, so each frame a tag follows its building through the
// camera (it moves only when the camera or the building does). A tag shows while its
// building stands on the map locked; it goes once the factory is bought.
class PlotPriceLabels final : public engine::Component {
public:
    struct Entry {
        const engine::GameObject* plot = nullptr;   // hidden while the resource is not researched
        ResourceFactoryRenderer* building = nullptr;
        engine::GameObject* tag = nullptr;          // under the labels' layer, anchored at its lower left
        engine::Text* price = nullptr;
    };

    // `canvas`: the interface the tags are laid out on; `below`: world units from a building's
    // centre down to its tag.
    PlotPriceLabels(const engine::Camera& camera, const engine::Canvas& canvas, float below, std::vector<Entry> entries)
        : _camera(&camera), _canvas(&canvas), _below(below), _entries(std::move(entries)) {}

    void OnShow() override;
    void OnHide() override { _notation.Reset(); }
    void Update(float deltaTime) override;

private:
    void Place(Entry& entry);
    void RenderPrices();

    const engine::Camera* _camera;
    const engine::Canvas* _canvas;
    float _below;
    std::vector<Entry> _entries;
    Subscription _notation;
};

}  // namespace Game::UI
