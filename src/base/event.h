#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Game {

namespace detail {
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Handle of one subscription. Destroying it (or calling Reset) unsubscribes, so an object
// that keeps its subscriptions as members can never be called after it is gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _state = std::move(other._state);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (_id != 0) {
            if (auto state = _state.lock()) state->Remove(_id);
        }
        _state.reset();
        _id = 0;
    }
    bool IsActive() const { return _id != 0 && !_state.expired(); }

private:
    std::weak_ptr<detail::EventStateBase> _state;
    std::uint64_t _id = 0;
};

// A synchronous observer list. Handlers run in subscription order, inside Invoke, on the
// caller's thread. A handler may subscribe or unsubscribe anything while the event is being
// invoked: the invocation walks the handlers that existed when it started and skips those
// unsubscribed meanwhile. Invoking allocates nothing, so events can sit on per-frame paths.
//
// Most events of a game never get a subscriber, so the shared list is made only by the first
// subscription: until then an event is one null pointer and invoking it reads nothing else.
// Handlers sit side by side in that list; one that subscribes while the list is being walked
// waits in a side list until the walk is over, so the handlers being walked never move.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& other) noexcept { Take(other); }
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ~Event() { Release(); }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!_state) {
            _state = std::make_shared<State>();
            _state->owner = this;
        }
        State& state = *_state;
        const std::uint64_t id = ++state.lastId;
        if (state.depth > 0)
            state.added.push_back(std::make_unique<Slot>(Slot{std::move(handler), id, true}));
        else
            state.slots.push_back(Slot{std::move(handler), id, true});
        ++_live;
        return Subscription(std::weak_ptr<detail::EventStateBase>(_state), id);
    }

    void Invoke(Args... args) const {
        // Read from the event itself: an event whose handlers have all gone costs no visit to
        // its shared list.
        if (_live == 0) return;
        State* state = _state.get();
        const std::size_t count = state->slots.size();
        const std::size_t added = state->added.size();
        ++state->depth;
        // A handler may destroy the event's owner: the state then keeps itself alive until
        // the outermost walk is over (see Release).
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = state->slots[i];
            if (slot.alive) slot.handler(args...);
        }
        // Handlers added by an outer walk that was still running when this one began.
        for (std::size_t i = 0; i < added; ++i) {
            Slot& slot = *state->added[i];
            if (slot.alive) slot.handler(args...);
        }
        if (--state->depth == 0) state->Settle();
    }

    bool HasSubscribers() const { return _live > 0; }

private:
    struct Slot {
        Handler handler;
        std::uint64_t id;
        bool alive;
    };
    struct State final : detail::EventStateBase {
        // What every invocation reads comes first and close together: a walk over thousands
        // of objects finds an event's state in one cache line most of the time.
        std::int32_t depth = 0;   // walks in progress
        std::vector<Slot> slots;  // in subscription order, so ids ascend
        Event* owner = nullptr;   // keeps the count of live handlers; null once the event is gone

        std::vector<std::unique_ptr<Slot>> added;  // subscribed during a walk
        std::shared_ptr<State> keepAlive;          // set when the event went during a walk
        std::uint64_t lastId = 0;
        std::size_t dead = 0;  // slots unsubscribed during a walk, not yet erased

        void Remove(std::uint64_t id) override {
            auto found = std::lower_bound(slots.begin(), slots.end(), id,
                                          [](const Slot& slot, std::uint64_t key) { return slot.id < key; });
            if (found != slots.end() && found->id == id) {
                if (!found->alive) return;
                Forget();
                if (depth > 0) {
                    // A running walk may be inside this very handler: drop it afterwards.
                    found->alive = false;
                    ++dead;
                } else {
                    slots.erase(found);
                }
                return;
            }
            for (auto& slot : added) {
                if (slot->id != id || !slot->alive) continue;
                slot->alive = false;
                Forget();
                return;
            }
        }

        void Forget() {
            if (owner != nullptr) --owner->_live;
        }

        // Runs when the outermost walk ends: erase what was unsubscribed during it and append
        // what was subscribed, in order. Frees the state if its event is gone.
        void Settle() {
            if (keepAlive) {
                std::shared_ptr<State> last = std::move(keepAlive);
                return;  // `last` frees this state on the way out; nothing may touch it after
            }
            if (dead > 0) {
                std::erase_if(slots, [](const Slot& slot) { return !slot.alive; });
                dead = 0;
            }
            if (!added.empty()) {
                for (auto& slot : added)
                    if (slot->alive) slots.push_back(std::move(*slot));
                added.clear();
            }
        }
    };

    void Take(Event& other) {
        _state = std::move(other._state);
        _live = std::exchange(other._live, 0);
        if (_state) _state->owner = this;
    }
    void Release() {
        if (_state) {
            _state->owner = nullptr;
            if (_state->depth > 0) _state->keepAlive = std::move(_state);
        }
        _state.reset();
        _live = 0;
    }

    std::shared_ptr<State> _state;
    std::uint32_t _live = 0;  // handlers subscribed and not yet unsubscribed
};

}  // namespace Game
