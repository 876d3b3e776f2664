/*
 * Waits for the tutorial script's Ended, then watches the merchants' levels until one rises above
 * 0. While the hint is pending, Update compares the bubble's active flag with the state of the
 * window layer each frame and writes it only when the two differ.
 */
#include "tutorial/merchants_hint.h"

#include "automation/auto_trade_collection.h"
#include "engine/game_object.h"
#include "tutorial/first_factory_upgrade.h"
#include "ui/open_windows.h"

namespace Game::Tutorial {

void MerchantsHint::Construct(FirstFactoryUpgrade& script, AutoTradeCollection& merchants) {
    _merchants = &merchants;
    if (_fields.bubble != nullptr) _fields.bubble->SetActive(false);
    _subscriptions.push_back(script.Ended.Subscribe([this] { Begin(); }));
}

void MerchantsHint::Begin() {
    // Drops the subscription to Ended, so from here the list holds only level subscriptions. If a
    // merchant is already above level 0, it stays empty and _pending stays false.
    _subscriptions.clear();
    for (const AutoTradeResource& trade : *_merchants)
        if (trade.Level() > 0) return;
    _pending = true;
    for (AutoTradeResource& trade : *_merchants)
        _subscriptions.push_back(trade.LevelChanged.Subscribe([this](int level) {
            if (level > 0) Finish();
        }));
}

void MerchantsHint::Finish() {
    _pending = false;
    _subscriptions.clear();
    if (_fields.bubble != nullptr) _fields.bubble->SetActive(false);
}

void MerchantsHint::Update(float) {
    if (!_pending || _fields.bubble == nullptr) return;
    const bool shown = !QuelLibrary::UI::AnyWindowOpen(_fields.windows);
    if (_fields.bubble->ActiveSelf() != shown) _fields.bubble->SetActive(shown);
}

}  // namespace Game::Tutorial
