/*
 * Builds the list of researches whose factories have no level yet. For each one, Construct creates
 * its open-state, passes it to the selector, instantiates an entry from the template and wires
 * that entry to the game data. The entries then update and remove themselves; the window keeps the
 * states and the time converter they rely on, and finds the surviving entries by scanning the
 * container.
 */
#include "screens/research_window/research_resource_window.h"

#include <stdexcept>

#include "engine/game_object.h"
#include "engine/widgets/object_template.h"
#include "localization/live/time_converter.h"
#include "production/factory_resource_collection.h"
#include "production/state_resource.h"
#include "research/research_resource_collection.h"
#include "research/research_resource_selector.h"
#include "screens/research_window/research_resource_item.h"
#include "screens/research_window/research_time_left_display.h"
#include "ui/required.h"

namespace Game::UI {

ResearchResourceWindow::ResearchResourceWindow(ResearchResourceSelector* researchResourceSelector,
                                               const engine::ObjectTemplate* itemTemplate,
                                               engine::GameObject* parentItems)
    : _researchResourceSelector(researchResourceSelector),
      _itemTemplate(itemTemplate),
      _parentItems(parentItems) {}

// The entries hold the states by reference; the list goes before them.
ResearchResourceWindow::~ResearchResourceWindow() = default;

void ResearchResourceWindow::Awake() {
    QuelLibrary::UI::Required(_researchResourceSelector, *this, "ResearchResourceWindow",
                              "research selector");
    QuelLibrary::UI::Required(_itemTemplate, *this, "ResearchResourceWindow", "item template");
    QuelLibrary::UI::Required(_parentItems, *this, "ResearchResourceWindow", "item container");
}

// Must run only once: a second call would append the states and entries again, and would replace
// the converter that the existing time displays still point to.
void ResearchResourceWindow::Construct(FactoryResourceCollection& factories,
                                       ResearchResourceCollection& researches,
                                       ICurrency<ScientificNotation>& coins, IValue<float>& researchSpeed) {
    _timeConverter = std::make_unique<QuelLibrary::LocalizationSpace::TimeConverter>();
    for (FactoryResource& factory : factories) {
        // A factory with a level is already built, so it gets neither a state nor an entry.
        if (factory.Level() > 0) continue;
        // A catalogue and a save that disagree could leave a factory without its research;
        // such a factory cannot be researched, so it gets no entry rather than a crash.
        ResearchResource* research = researches.GetItem(factory.Id());
        if (research == nullptr) continue;
        // Each state sits in its own allocation, so references handed out below stay valid when
        // the vector grows.
        _states.push_back(std::make_unique<StateResource>(researches, factory, *research));
        StateResource& state = *_states.back();
        _researchResourceSelector->AddResource(state, *research);

        engine::GameObject& entry = _itemTemplate->Instantiate(*_parentItems);
        auto* item = entry.GetComponent<ResearchResourceItem>();
        if (item == nullptr)
            throw std::invalid_argument("ResearchResourceWindow on '" + GameObject().Name() +
                                        "': the item template builds no ResearchResourceItem");
        // The time display is optional in an entry. It is set up here rather than by the item,
        // because the item's Init receives neither the speed nor the converter.
        if (ResearchTimeLeftDisplay* timeLeft = item->TimeLeftDisplay())
            timeLeft->Init(*research, researchSpeed, *_timeConverter);
        item->Init(state, *research, factory, coins);
    }
}

// Reads the container afresh on each call, since entries destroy themselves. The returned pointers
// are not owned and should not be kept beyond the current frame.
std::vector<ResearchResourceItem*> ResearchResourceWindow::Items() const {
    std::vector<ResearchResourceItem*> live;
    for (std::size_t i = 0; i < _parentItems->ChildCount(); ++i) {
        auto* item = _parentItems->Child(i).GetComponent<ResearchResourceItem>();
        // A removed entry remains a child until the end of the frame, so it is filtered out by its
        // flag; children without the component are skipped too.
        if (item != nullptr && !item->IsRemoved()) live.push_back(item);
    }
    return live;
}

}  // namespace Game::UI
