#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "boosters/booster_type.h"
#include "boosters/typed_temporary_booster.h"
#include "persistence/records/booster_saved_data.h"
#include "platform/clock.h"

namespace Game {

// The temporary boosters of the game, one per type, in the order they were first added.
// A fresh collection holds Coin, Research, Knowledge and AutoTrade, all expired.
class BoosterCollection {
public:
    class Iterator;

    // Creates the four start boosters ending now, then applies the saved entries in order: an
    // entry replaces the booster of its type (a later entry of the same type wins) or is added
    // after the others. A name that matches no type loads as Null and is kept.
    BoosterCollection(const Data::BoosterCollectionSavedData& savedData, const Game::Platform::IClock& clock);
    BoosterCollection(const BoosterCollection&) = delete;
    BoosterCollection& operator=(const BoosterCollection&) = delete;

    // The booster of that type; one that does not exist yet is created expired and kept.
    TemporaryBooster& GetItem(BoosterType type);

    // Ends every booster whose end time is not later than `now` (one ActiveChanged(false)
    // each, in enumeration order). A handler may ask for a booster the collection does not
    // hold yet: it is created during the walk and checked in it too.
    void CheckExpired(DateTime now);

    // The device clock jumped by `jump`: every booster keeps the time it had left.
    void MoveTimes(TimeSpan jump);

    // One record per booster, in enumeration order, expired ones included.
    std::vector<Data::BoosterSavedData> GetData() const;

    // A booster of `type` built from a saved end time: its multiplier comes from the type, and
    // an end time already passed gives a booster that ends now (inactive).
    static std::unique_ptr<TypedTemporaryBooster> CreateBooster(const Game::Platform::IClock& clock, BoosterType type,
                                                                 DateTime endTime);

    Iterator begin() const;
    Iterator end() const;
    std::size_t Count() const { return _boosters.size(); }

private:
    using Items = std::vector<std::unique_ptr<TypedTemporaryBooster>>;

    TypedTemporaryBooster* Find(BoosterType type) const;
    void Put(std::unique_ptr<TypedTemporaryBooster> booster);

    static constexpr std::array<BoosterType, 4> _startBoosters{BoosterType::Coin, BoosterType::Research,
                                                               BoosterType::Knowledge, BoosterType::AutoTrade};

    const Game::Platform::IClock* _clock;
    // Few items and insertion order matters for saving, so a vector searched by type.
    Items _boosters;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TypedTemporaryBooster;
        using difference_type = std::ptrdiff_t;
        using pointer = TypedTemporaryBooster*;
        using reference = TypedTemporaryBooster&;

        Iterator() = default;
        explicit Iterator(Items::const_iterator base) : _base(base) {}
        TypedTemporaryBooster& operator*() const { return **_base; }
        TypedTemporaryBooster* operator->() const { return _base->get(); }
        Iterator& operator++() {
            ++_base;
            return *this;
        }
        Iterator operator++(int) {
            Iterator copy = *this;
            ++_base;
            return copy;
        }
        bool operator==(const Iterator& other) const { return _base == other._base; }

    private:
        Items::const_iterator _base{};
    };
};

inline BoosterCollection::Iterator BoosterCollection::begin() const { return Iterator(_boosters.cbegin()); }
inline BoosterCollection::Iterator BoosterCollection::end() const { return Iterator(_boosters.cend()); }

}  // namespace Game
