#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "base/event.h"

namespace Game {

// An Event that knows, without leaving its own object, whether anyone listens. Production
// progress is announced for every factory on every frame, but only the few factories on
// screen have listeners; reading the event's shared state for each of thousands of factories
// costs a cache miss apiece. The count lives inline and is kept by a token inside each
// handler: when the event drops the handler (unsubscribed or the event gone), the token
// goes with it and lowers the count. The count may be kept in a place chosen by the owner
// (CountInto), so a frame loop can read it next to its other per-frame data.
template <typename... Args>
class ObservedEvent : public Event<Args...> {
public:
    using Handler = typename Event<Args...>::Handler;

    ObservedEvent() = default;
    ObservedEvent(const ObservedEvent&) = delete;
    ObservedEvent& operator=(const ObservedEvent&) = delete;
    // The tokens point back at the count, so the event stays where it was made.
    ObservedEvent(ObservedEvent&&) = delete;
    ObservedEvent& operator=(ObservedEvent&&) = delete;
    ~ObservedEvent() {
        // Runs before the base drops the handlers: their tokens must no longer touch the count.
        if (_anchor) _anchor->count = nullptr;
    }

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!_anchor) _anchor = std::make_shared<Anchor>(Anchor{_count});
        ++*_count;
        auto token = std::shared_ptr<Anchor>(_anchor.get(), [anchor = _anchor](Anchor*) {
            if (anchor->count != nullptr) --*anchor->count;
        });
        return Event<Args...>::Subscribe(
            [handler = std::move(handler), token = std::move(token)](Args... args) { handler(args...); });
    }

    // May still be true for a moment after the last unsubscription made during an invocation;
    // Invoke then finds no live handler, which is harmless.
    bool HasSubscribers() const { return *_count > 0; }

    void Invoke(Args... args) const {
        if (*_count > 0) Event<Args...>::Invoke(args...);
    }

    // Moves the count to `counter` (nullptr: back into the event). The place must outlive the
    // event or be handed back before it goes.
    void CountInto(std::uint32_t* counter) {
        if (counter == nullptr) counter = &_ownCount;
        *counter = *_count;
        _count = counter;
        if (_anchor) _anchor->count = counter;
    }

private:
    struct Anchor {
        std::uint32_t* count;
    };
    std::uint32_t _ownCount = 0;
    std::uint32_t* _count = &_ownCount;
    std::shared_ptr<Anchor> _anchor;
};

}  // namespace Game
