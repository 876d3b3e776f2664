/*
 * Holds one temporary booster per type in a vector whose order is also the save order. Loading and
 * on-demand lookup both build boosters through CreateBooster and store them through Put, which
 * keeps the types unique. CheckExpired and MoveTimes pass time changes on to the stored boosters.
 */
#include "boosters/booster_collection.h"

#include <algorithm>

namespace Game {

BoosterCollection::BoosterCollection(const Data::BoosterCollectionSavedData& savedData,
                                     const Game::Platform::IClock& clock)
    : _clock(&clock) {
    const DateTime now = clock.Now();
    for (BoosterType type : _startBoosters) Put(CreateBooster(clock, type, now));
    for (const Data::BoosterSavedData& entry : savedData.Boosters) {
        const BoosterType type = Enums::GetType<BoosterType>(entry.Type);
        Put(CreateBooster(clock, type, Game::Platform::FromFileTime(entry.EndTime)));
    }
}

std::unique_ptr<TypedTemporaryBooster> BoosterCollection::CreateBooster(const Game::Platform::IClock& clock,
                                                                        BoosterType type, DateTime endTime) {
    const DateTime now = clock.Now();
    // The booster is given the time left, not an end time: an end 10 minutes ahead gives 10
    // minutes, one 10 minutes past gives zero rather than a negative span.
    const TimeSpan remaining = now < endTime ? endTime - now : TimeSpan::zero();
    return std::make_unique<TypedTemporaryBooster>(clock, type, TemporaryBoosterMultiplier(type), remaining);
}

TemporaryBooster& BoosterCollection::GetItem(BoosterType type) {
    if (TypedTemporaryBooster* found = Find(type)) return *found;
    Put(CreateBooster(*_clock, type, _clock->Now()));
    // Find missed, so Put appended and the new booster is the last item.
    return *_boosters.back();
}

void BoosterCollection::CheckExpired(DateTime now) {
    // By index: GetItem from a handler may grow the list under the walk.
    for (std::size_t i = 0; i < _boosters.size(); ++i) _boosters[i]->CheckExpired(now);
}

void BoosterCollection::MoveTimes(TimeSpan jump) {
    for (std::size_t i = 0; i < _boosters.size(); ++i) _boosters[i]->MoveTimes(jump);
}

std::vector<Data::BoosterSavedData> BoosterCollection::GetData() const {
    std::vector<Data::BoosterSavedData> result;
    result.reserve(_boosters.size());
    for (const auto& booster : _boosters) result.push_back(booster->GetData());
    return result;
}

TypedTemporaryBooster* BoosterCollection::Find(BoosterType type) const {
    const auto it = std::find_if(_boosters.begin(), _boosters.end(),
                                 [type](const auto& booster) { return booster->Type() == type; });
    return it == _boosters.end() ? nullptr : it->get();
}

void BoosterCollection::Put(std::unique_ptr<TypedTemporaryBooster> booster) {
    const BoosterType type = booster->Type();
    for (auto& item : _boosters) {
        // Matches only while loading, since GetItem calls Put just for absent types; a replacement
        // therefore never destroys a booster that GetItem has handed out.
        if (item->Type() == type) {
            // Keeps the item's place, as an assignment to a keyed entry does.
            item = std::move(booster);
            return;
        }
    }
    // Growth moves the owning pointers, not the boosters, so references from GetItem stay valid.
    _boosters.push_back(std::move(booster));
}

}  // namespace Game
