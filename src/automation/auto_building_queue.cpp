/*
 * Maintains a list, sorted by id, of factories below their target level, and picks the next one to
 * build. Target changes, finished research and factory upgrades each lead to a comparison of level
 * with target, which decides whether the entry stays. Listeners hear only the changes between
 * empty and not empty. Events raised during construction reach nobody, so an owner must check
 * Count once itself.
 */
#include "automation/auto_building_queue.h"

#include <algorithm>

namespace Game {

AutoBuildingQueue::AutoBuildingQueue(AutoBuildingCollection& autoBuildings, FactoryResourceCollection& factories,
                                     ResearchResourceCollection& researches, const IValue<ScientificNotation>& coins)
    : _factories(&factories), _coins(&coins) {
    for (AutoBuilding& autoBuilding : autoBuildings) {
        AutoBuilding* item = &autoBuilding;
        ResearchResource* research = researches.GetItem(autoBuilding.Id());
        if (research != nullptr && research->IsResearched()) {
            OnTargetLevelAutoBuildingChanged(autoBuilding);
        } else if (research != nullptr) {
            const int id = autoBuilding.Id();
            _researched[id] = research->Researched.Subscribe([this, item, id](ResearchResource&) {
                // One-shot: the resource is researched for the rest of the run.
                auto subscription = std::move(_researched[id]);
                // The local holds the subscription until the handler returns; erasing the map
                // entry alone would end it while the captured item is still needed.
                _researched.erase(id);
                OnTargetLevelAutoBuildingChanged(*item);
            });
        }
        _targetLevelChanged.push_back(autoBuilding.TargetLevelChanged.Subscribe(
            [this](AutoBuilding& changed) { OnTargetLevelAutoBuildingChanged(changed); }));
    }
}

std::vector<AutoBuildingFactoryData> AutoBuildingQueue::Items() const {
    std::vector<AutoBuildingFactoryData> items;
    items.reserve(_queue.size());
    for (const Entry& entry : _queue) items.push_back(entry.Data);
    return items;
}

std::optional<AutoBuildingFactoryData> AutoBuildingQueue::GetFactory() const {
    if (_queue.empty()) return std::nullopt;
    const ScientificNotation coins = _coins->Value();
    // With ids 1, 4 and 7 priced 10, 50 and 900, 100 coins pick 4, while 5 coins fall through to
    // 7, so the caller still gets a factory to wait for.
    for (auto it = _queue.rbegin(); it != _queue.rend(); ++it)
        if (it->Data.Factory().PriceUpgrade().Value() <= coins) return it->Data;
    return _queue.back().Data;
}

std::optional<AutoBuildingFactoryData> AutoBuildingQueue::TryGetData(int id) const {
    for (const Entry& entry : _queue)
        if (entry.Data.Id() == id) return entry.Data;
    return std::nullopt;
}

std::vector<AutoBuildingQueue::Entry>::iterator AutoBuildingQueue::Find(int id) {
    return std::find_if(_queue.begin(), _queue.end(), [id](const Entry& entry) { return entry.Data.Id() == id; });
}

void AutoBuildingQueue::OnTargetLevelAutoBuildingChanged(AutoBuilding& autoBuilding) {
    const int id = autoBuilding.Id();
    const auto queued = Find(id);
    const bool isQueued = queued != _queue.end();
    FactoryResource* factory = isQueued ? &queued->Data.Factory() : _factories->GetItem(id);
    if (factory == nullptr) return;
    if (factory->Level() < autoBuilding.TargetLevel()) {
        // An entry already queued stays as it is, keeping a single Upgraded subscription.
        if (!isQueued) Add(autoBuilding, *factory);
    } else if (isQueued) {
        Remove(id);
    }
}

void AutoBuildingQueue::Add(AutoBuilding& autoBuilding, FactoryResource& factory) {
    const int id = autoBuilding.Id();
    // The handler keeps the id, not a pointer to the entry, because inserts and erases move
    // entries inside the vector.
    Entry entry{AutoBuildingFactoryData(autoBuilding, factory),
                factory.Upgraded.Subscribe([this, id](FactoryResource&) { OnFactoryUpgraded(id); })};
    if (_queue.empty()) {
        // Pushed before the event, so a handler that asks for Count or GetFactory already finds
        // the entry.
        _queue.push_back(std::move(entry));
        QueueActive.Invoke();
        return;
    }
    // Inserting before the first larger id keeps the order GetFactory relies on: 7 goes between 5
    // and 9.
    const auto larger = std::find_if(_queue.begin(), _queue.end(), [id](const Entry& e) { return e.Data.Id() > id; });
    _queue.insert(larger, std::move(entry));
}

void AutoBuildingQueue::OnFactoryUpgraded(int id) {
    const auto it = Find(id);
    if (it == _queue.end()) return;
    if (it->Data.Factory().Level() >= it->Data.AutoBuilding().TargetLevel()) Remove(id);
}

void AutoBuildingQueue::Remove(int id) {
    const auto it = Find(id);
    if (it == _queue.end()) return;
    // Erasing the entry also drops its Upgraded subscription.
    _queue.erase(it);
    if (_queue.empty()) QueueEmpty.Invoke();
}

}  // namespace Game
