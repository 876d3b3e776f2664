#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Game {
class ProductionProgress;
}  // namespace Game

namespace Game::UI {

// The bar of the running cycle; each tap on it advances the cycle by half a second.
class ProductionProgressDisplay final : public engine::Component {
public:
    static constexpr float TapSeconds = 0.5f;
    static constexpr float FillTweenSeconds = 0.1f;

    ProductionProgressDisplay(engine::Image* fillImage, engine::Button* addProgressButton)
        : _fillImage(fillImage), _addProgressButton(addProgressButton) {}

    void Awake() override;
    void Init(ProductionProgress& productionProgress);
    void OnShow() override;
    void OnHide() override { _shown.clear(); }

private:
    engine::Image* _fillImage;
    engine::Button* _addProgressButton;
    ProductionProgress* _productionProgress = nullptr;
    Subscription _clicked;
    std::vector<Subscription> _shown;
};

}  // namespace Game::UI
