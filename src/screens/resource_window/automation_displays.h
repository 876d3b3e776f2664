#pragma once

#include <vector>

#include "base/event.h"
#include "core/currency.h"
#include "core/scientific_notation.h"
#include "engine/component.h"
#include "screens/resource_window/buy_block.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Game {
class AutoBuilding;
class AutoTradeResource;
}  // namespace Game

namespace Game::UI {

// A buy block with a count the player moves up and down within what was bought: merchants
// (how many work) and auto-building (the target level).
struct CountedBuyFields {
    engine::Text* boughtText = nullptr;          // merchants / the auto-building limit
    engine::Text* activeText = nullptr;          // working merchants / the target level
    engine::Text* activeOfBoughtText = nullptr;  // "2/3"
    engine::Button* addButton = nullptr;
    engine::Button* subButton = nullptr;
    BuyFields buy;
};

// Merchants of the shown resource: how many are bought and working, and the next one's price.
class AutoTradeDisplay final : public engine::Component {
public:
    explicit AutoTradeDisplay(CountedBuyFields fields) : _fields(fields), _buy(fields.buy) {}

    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    void Awake() override;
    void Init(AutoTradeResource& autoTrade);
    void OnShow() override;
    void OnHide() override;

private:
    void OnLevelChanged(int level);
    void RenderActive();

    CountedBuyFields _fields;
    AutoTradeResource* _autoTrade = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    BuyBlock _buy;
    std::vector<Subscription> _clicks;
    std::vector<Subscription> _shown;
};

// Auto-building of the shown resource: the limit bought, the target within it, the next
// level's price.
class AutoBuildingDisplay final : public engine::Component {
public:
    explicit AutoBuildingDisplay(CountedBuyFields fields) : _fields(fields), _buy(fields.buy) {}

    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    void Awake() override;
    void Init(AutoBuilding& autoBuilding);
    void OnShow() override;
    void OnHide() override;

private:
    void OnLevelChanged(int level);
    void RenderTarget();

    CountedBuyFields _fields;
    AutoBuilding* _autoBuilding = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    BuyBlock _buy;
    std::vector<Subscription> _clicks;
    std::vector<Subscription> _shown;
};

// The automation section: merchants and auto-building.
class AutomationPage final : public engine::Component {
public:
    AutomationPage(AutoTradeDisplay* autoTradeDisplay, AutoBuildingDisplay* autoBuildingDisplay)
        : _autoTradeDisplay(autoTradeDisplay), _autoBuildingDisplay(autoBuildingDisplay) {}

    void Awake() override;
    void Open(AutoTradeResource& autoTrade, AutoBuilding& autoBuilding);

private:
    AutoTradeDisplay* _autoTradeDisplay;
    AutoBuildingDisplay* _autoBuildingDisplay;
};

}  // namespace Game::UI
