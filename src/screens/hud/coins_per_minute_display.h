#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"
#include "localization/localization_value.h"

namespace engine {
class Text;
}

namespace Game {

class FactoryResourceCollection;

// The HUD's income beside the coins: "+1.5K/min", the coin calculator's figure for one minute.
// It follows what the figure depends on (factory levels and sell prices) while shown, so a
// frame without a change costs nothing.
class CoinsPerMinuteDisplay final : public engine::Component {
public:
    // `unitKey`: the translation of the per-minute suffix ("/min").
    CoinsPerMinuteDisplay(engine::Text* text, std::string unitKey) : _text(text), _unitKey(std::move(unitKey)) {}

    void Awake() override;
    void Construct(FactoryResourceCollection& factories);
    void OnShow() override;
    void OnHide() override { _shown.clear(); }

    void Render();

private:
    engine::Text* _text;
    std::string _unitKey;
    FactoryResourceCollection* _factories = nullptr;
    std::vector<Subscription> _shown;
};

}  // namespace Game
