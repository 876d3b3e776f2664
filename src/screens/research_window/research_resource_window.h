#pragma once

#include <memory>
#include <vector>

#include "core/currency.h"
#include "core/scientific_notation.h"
#include "core/value.h"
#include "engine/component.h"

namespace engine {
class GameObject;
class ObjectTemplate;
}  // namespace engine

namespace Game {
class FactoryResourceCollection;
class ITimeConverter;
class ResearchResourceCollection;
class ResearchResourceSelector;
class StateResource;
}  // namespace Game

namespace Game::UI {

class ResearchResourceItem;

// The research window's list: one entry per factory not built at start-up, in catalogue
// order. It owns the open-state of each of those resources and hands each to the research
// queue, which takes a resource as soon as it is open.
class ResearchResourceWindow final : public engine::Component {
public:
    // `itemTemplate` builds an entry whose root carries a ResearchResourceItem.
    ResearchResourceWindow(ResearchResourceSelector* researchResourceSelector,
                           const engine::ObjectTemplate* itemTemplate, engine::GameObject* parentItems);
    ~ResearchResourceWindow() override;

    // Called once, at start-up: builds every entry and queues every research.
    void Construct(FactoryResourceCollection& factories, ResearchResourceCollection& researches,
                   ICurrency<ScientificNotation>& coins, IValue<float>& researchSpeed);

    // The live entries, in list order (removed ones left out).
    std::vector<ResearchResourceItem*> Items() const;
    const std::vector<std::unique_ptr<StateResource>>& States() const { return _states; }

    void Awake() override;

private:
    ResearchResourceSelector* _researchResourceSelector;
    const engine::ObjectTemplate* _itemTemplate;
    engine::GameObject* _parentItems;
    std::vector<std::unique_ptr<StateResource>> _states;
    // One converter for every entry's time left; its unit names follow the language.
    std::unique_ptr<ITimeConverter> _timeConverter;
};

}  // namespace Game::UI
