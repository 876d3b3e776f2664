#pragma once

#include <vector>

#include "base/event.h"
#include "engine/component.h"

namespace engine {
class GameObject;
}

namespace Game {
class AutoTradeCollection;
}

namespace Game::Tutorial {

class FirstFactoryUpgrade;

// One more word once the first-run tutorial is over: the tutorial's coins were sold by hand,
// and from here on merchants do the selling, so a bubble over the map points at them. It is
// shown while no window is open (it would lie over one), and goes for good once a merchant is
// hired; a player who already has merchants never sees it.
class MerchantsHint final : public engine::Component {
public:
    struct Fields {
        engine::GameObject* bubble = nullptr;
        engine::GameObject* windows = nullptr;  // the layer every window is a child of
    };

    explicit MerchantsHint(Fields fields) : _fields(fields) {}

    void Construct(FirstFactoryUpgrade& script, AutoTradeCollection& merchants);
    void Update(float deltaTime) override;
    void OnDestroy() override { _subscriptions.clear(); }

    // Waiting for the first merchant.
    bool IsPending() const { return _pending; }

private:
    void Begin();
    void Finish();

    Fields _fields;
    AutoTradeCollection* _merchants = nullptr;
    bool _pending = false;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Game::Tutorial
