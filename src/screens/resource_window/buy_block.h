#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/event.h"
#include "core/buy.h"
#include "core/currency.h"
#include "core/scientific_notation.h"

namespace engine {
class Button;
class Component;
class Text;
}  // namespace engine
namespace QuelLibrary::UI {
class Switch;
}

namespace Game::UI {

// "P0": the value times 100, rounded to a whole number, with the percent sign ("10%").
std::string FormatPercent(double value);

// The widgets of a buy button: the price written on it, the switch that is on while the
// currency covers the price, and the button.
struct BuyFields {
    engine::Text* price = nullptr;
    QuelLibrary::UI::Switch* buyButtonSwitcher = nullptr;
    engine::Button* buyButton = nullptr;
};

// The buy button of a resource-window block, for anything bought one level at a time with one
// currency (knowledge, the bonus level, merchants, auto-building). It writes the price, keeps
// its switch on exactly while the currency covers the price, writes the price again when the
// number notation changes, and buys through TryBuy when pressed. The block's presenter calls
// Awake, Bind, Show and Hide from its own hooks; the price is read afresh each time, so the
// button never shows a price the purchase would not charge.
class BuyBlock {
public:
    explicit BuyBlock(BuyFields fields) : _fields(fields) {}
    // Its handlers hold `this`.
    BuyBlock(const BuyBlock&) = delete;
    BuyBlock& operator=(const BuyBlock&) = delete;

    // Checks the widgets (a missing one is reported against `owner`) and binds the button.
    void Awake(const engine::Component& owner, const char* self);

    // What the button buys: `item`, at `price()`, paid from `currency`. `priceMoves` is the
    // item's event after which the price may differ (its price or its level changed).
    template <typename TItem, typename... Args>
    void Bind(ICurrency<ScientificNotation>& currency, TItem& item, std::function<ScientificNotation()> price,
              Event<Args...>& priceMoves) {
        _shown.clear();
        _currency = &currency;
        _price = std::move(price);
        _purchase = [this, &item] { return TryBuy(*_currency, _price(), item); };
        _watchPrice = [this, &priceMoves] { return priceMoves.Subscribe([this](Args...) { Render(); }); };
    }

    // Renders and follows the currency, the price and the notation until Hide; nothing before Bind.
    void Show();
    void Hide() { _shown.clear(); }
    // True when a level was bought; a shortfall or a full item buys nothing.
    bool Buy();

private:
    void Render();
    void ShowAffordable(ScientificNotation have);

    BuyFields _fields;
    ICurrency<ScientificNotation>* _currency = nullptr;
    std::function<ScientificNotation()> _price;
    std::function<bool()> _purchase;
    std::function<Subscription()> _watchPrice;
    Subscription _clicked;
    std::vector<Subscription> _shown;
};

}  // namespace Game::UI
