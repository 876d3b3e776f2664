#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "core/currency.h"
#include "core/scientific_notation.h"
#include "engine/component.h"

namespace engine {
class Transform;
}
namespace QuelLibrary::UI {
class MagnificationAnimation;
}

namespace Game {
class FactoryResourceCollection;
class ResearchResourceCollection;
}  // namespace Game

namespace Game::UI {

// Makes the button that opens the research window pulse while a researched factory waits to be
// built and the coins cover its price. Coins move many times a second, so a change only marks
// the hint stale and the hint is looked at again at most every CheckSeconds.
class ResearchBuildPulse final : public engine::Component {
public:
    static constexpr float CheckSeconds = 0.25f;

    explicit ResearchBuildPulse(engine::Transform& target);
    ~ResearchBuildPulse() override;

    // The pulse shows and follows nothing before this.
    void Construct(FactoryResourceCollection& factories, ResearchResourceCollection& researches,
                   ICurrency<ScientificNotation>& coins);
    bool IsPulsing() const { return _pulsing; }

    void OnShow() override;
    void OnHide() override;
    void Update(float deltaTime) override;
    void OnDestroy() override { OnHide(); }

private:
    bool AnyAffordableBuild() const;
    void Render();

    std::unique_ptr<QuelLibrary::UI::MagnificationAnimation> _animation;
    FactoryResourceCollection* _factories = nullptr;
    ResearchResourceCollection* _researches = nullptr;
    ICurrency<ScientificNotation>* _coins = nullptr;
    bool _pulsing = false;
    bool _stale = false;
    float _sinceCheck = 0.0f;
    std::vector<Subscription> _shown;
};

}  // namespace Game::UI
