/*
 * Shows the waiting purchase and passes the player's answer to the store. Construct binds the
 * store and matches the panel to its current state; after that each request opens the panel, and
 * both buttons end in Answer.
 */
#include "shop/test_store_window.h"

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "shop/test_store.h"
#include "ui/required.h"

namespace Game::Purchasing {

using QuelLibrary::UI::Required;

void TestStoreWindow::Awake() {
    // Both buttons are required because they are how the panel gets its answer, while the product
    // and price texts may be absent.
    _confirmClicked =
        Required(_fields.confirm, *this, "TestStoreWindow", "confirm button").OnClick.Subscribe([this] {
            Answer(true);
        });
    _cancelClicked =
        Required(_fields.cancel, *this, "TestStoreWindow", "cancel button").OnClick.Subscribe([this] {
            Answer(false);
        });
}

void TestStoreWindow::Construct(TestStore& store) {
    _store = &store;
    _requested = store.ConfirmationRequested.Subscribe(
        [this](const Platform::StoreProduct& product) { Open(product); });
    // A purchase started before this window existed still gets its answer here.
    if (const Platform::StoreProduct* waiting = store.WaitingProduct())
        Open(*waiting);
    else
        GameObject().SetActive(false);
}

void TestStoreWindow::Open(const Platform::StoreProduct& product) {
    if (_fields.product != nullptr) _fields.product->SetText(product.Title);
    if (_fields.price != nullptr) _fields.price->SetText(product.DisplayPrice);
    GameObject().SetActive(true);
}

void TestStoreWindow::Answer(bool confirmed) {
    // Hidden before the store is told, because the purchase callback may start another purchase
    // that reopens the panel; hiding afterwards would close that new request.
    GameObject().SetActive(false);
    if (_store == nullptr) return;
    if (confirmed)
        _store->Confirm();
    else
        _store->Decline();
}

}  // namespace Game::Purchasing
