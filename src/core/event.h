#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Game {

namespace detail {
class EventStateBase {
public:
    virtual ~EventStateBase() = default;
    virtual void Remove(const void* slot) = 0;
};
}  // namespace detail

// Handle of one subscription. Destroying it (or calling Reset) unsubscribes, so an object
// that keeps its subscriptions as members can never be called after it is gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventStateBase> state, const void* slot)
        : _state(std::move(state)), _slot(slot) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : _state(std::move(other._state)), _slot(std::exchange(other._slot, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _state = std::move(other._state);
            _slot = std::exchange(other._slot, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (_slot != nullptr) {
            if (auto state = _state.lock()) state->Remove(_slot);
        }
        _state.reset();
        _slot = nullptr;
    }
    bool IsActive() const { return _slot != nullptr && !_state.expired(); }

private:
    std::weak_ptr<detail::EventStateBase> _state;
    const void* _slot = nullptr;
};

// A synchronous observer list. Handlers run in subscription order, inside Invoke, on the
// caller's thread. A handler may subscribe or unsubscribe anything while the event is being
// invoked: the invocation walks the handlers that existed when it started and skips those
// unsubscribed meanwhile. Invoking allocates nothing, so events can sit on per-frame paths.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_unique<Slot>(Slot{std::move(handler), true});
        const void* key = slot.get();
        _state->slots.push_back(std::move(slot));
        return Subscription(std::weak_ptr<detail::EventStateBase>(_state), key);
    }

    void Invoke(Args... args) const {
        // Keeps the state alive if a handler destroys the event's owner.
        std::shared_ptr<State> state = _state;
        const std::size_t count = state->slots.size();
        ++state->depth;
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = state->slots[i].get();
            if (slot->alive) slot->handler(args...);
        }
        if (--state->depth == 0 && state->dead > 0) state->Compact();
    }

    bool HasSubscribers() const {
        for (const auto& slot : _state->slots)
            if (slot->alive) return true;
        return false;
    }

private:
    struct Slot {
        Handler handler;
        bool alive;
    };
    struct State final : detail::EventStateBase {
        std::vector<std::unique_ptr<Slot>> slots;
        int depth = 0;
        std::size_t dead = 0;

        void Remove(const void* key) override {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (slots[i].get() != key || !slots[i]->alive) continue;
                if (depth > 0) {
                    // A running invocation may be inside this very handler: drop it later.
                    slots[i]->alive = false;
                    ++dead;
                } else {
                    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }
        void Compact() {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return !s->alive; });
            dead = 0;
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace Game
