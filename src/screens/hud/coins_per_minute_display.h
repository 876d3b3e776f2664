#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class Text;
}

namespace Game {
class FactoryResourceCollection;
class SalesIncomeCalculator;
}  // namespace Game

namespace Game::UI {

// The HUD's income beside the coins: "+1.5K/min", the coins that come in by themselves each
// minute (what the working merchants sell, with the boosters). Once a factory is built and no
// merchant works it reads "+0/min · hire merchants", since nothing sells without one. Merchants, consumers and boosters change without a common event, so while shown it
// looks again twice a second, and writes the text only when it differs.
class CoinsPerMinuteDisplay final : public engine::Component {
public:
    static constexpr const char* HintKey = "HUD.HIRE.MERCHANTS";
    static constexpr float RefreshSeconds = 0.5f;

    // `unitKey`: the translation of the per-minute suffix ("/min").
    CoinsPerMinuteDisplay(engine::Text* text, std::string unitKey) : _text(text), _unitKey(std::move(unitKey)) {}

    void Awake() override;
    void Construct(const FactoryResourceCollection& factories, const SalesIncomeCalculator& income);
    void OnShow() override;
    void OnHide() override { _shown.clear(); }
    void Update(float deltaTime) override;

    void Render();

private:
    engine::Text* _text;
    std::string _unitKey;
    const FactoryResourceCollection* _factories = nullptr;
    const SalesIncomeCalculator* _income = nullptr;
    float _sinceRender = 0.0f;
    std::vector<Subscription> _shown;
};

}  // namespace Game::UI
