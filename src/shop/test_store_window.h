#pragma once

#include "base/event.h"
#include "engine/component.h"
#include "platform/purchasing.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game::Purchasing {

class TestStore;

// The TEST STORE's confirmation: which product, at which price, and that nothing is charged.
// Its root is its own object, shown while a purchase waits for the player's answer.
class TestStoreWindow final : public engine::Component {
public:
    struct Fields {
        engine::Text* product = nullptr;
        engine::Text* price = nullptr;
        engine::Button* confirm = nullptr;
        engine::Button* cancel = nullptr;
    };
    explicit TestStoreWindow(Fields fields) : _fields(fields) {}

    void Construct(TestStore& store);

    void Awake() override;

private:
    void Open(const Platform::StoreProduct& product);
    void Answer(bool confirmed);

    Fields _fields;
    TestStore* _store = nullptr;
    Subscription _requested;
    Subscription _confirmClicked;
    Subscription _cancelClicked;
};

}  // namespace Game::Purchasing
