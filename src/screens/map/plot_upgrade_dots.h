#pragma once

#include <vector>

#include "base/event.h"
#include "core/currency.h"
#include "core/scientific_notation.h"
#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace Game {
class FactoryResourceCollection;
}  // namespace Game

namespace Game::UI {

class ResourceFactoryRenderer;

// A dot on each built building whose next level the coins cover, the same mark the built list
// puts on its entries. Coins move many times a second, so a change only marks the dots stale
// and they are looked at again at most every CheckSeconds.
class PlotUpgradeDots final : public engine::Component {
public:
    static constexpr float CheckSeconds = 0.25f;
    static constexpr float RefreshSeconds = 1.0f;

    struct Entry {
        const ResourceFactoryRenderer* building = nullptr;  // knows its factory once the map is set up
        engine::GameObject* dot = nullptr;
    };

    explicit PlotUpgradeDots(std::vector<Entry> entries) : _entries(std::move(entries)) {}

    // The dots show and follow nothing before this.
    void Construct(FactoryResourceCollection& factories, ICurrency<ScientificNotation>& coins);

    void OnShow() override;
    void OnHide() override { _shown.clear(); }
    void Update(float deltaTime) override;
    void OnDestroy() override { OnHide(); }

private:
    void Render();

    std::vector<Entry> _entries;
    FactoryResourceCollection* _factories = nullptr;
    ICurrency<ScientificNotation>* _coins = nullptr;
    bool _stale = false;
    float _sinceCheck = 0.0f;
    std::vector<Subscription> _shown;
};

}  // namespace Game::UI
