#pragma once

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Graphic;
}

namespace Game {
class ProductionProgress;
}  // namespace Game

namespace Game::UI {

// The production ring around a building: its material's "_Arc2" is the angle, in degrees,
// still open in the running cycle (360 at the start, 0 at the end).
class ResourceFactoryProgressDisplay final : public engine::Component {
public:
    static constexpr const char* ArcParameter = "_Arc2";
    static constexpr const char* RingMaterial = "ProductionRing";

    explicit ResourceFactoryProgressDisplay(engine::Graphic* renderer) : _renderer(renderer) {}

    void Awake() override;
    // Follows `productionProgress` until the display is destroyed.
    void Init(ProductionProgress& productionProgress);
    void OnDestroy() override { _progressChanged.Reset(); }

private:
    void OnProgressChanged(float fraction);

    engine::Graphic* _renderer;
    ProductionProgress* _productionProgress = nullptr;
    Subscription _progressChanged;
};

}  // namespace Game::UI
