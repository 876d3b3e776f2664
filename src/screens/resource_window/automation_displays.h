#pragma once

#include <vector>

#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "engine/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace QuelLibrary::UI {
class Switch;
}

namespace Game {

class AutoBuilding;
class AutoTradeResource;

// A buy block with a count the player moves up and down within what was bought: merchants
// (how many work) and auto-building (the target level).
struct CountedBuyFields {
    engine::Text* tmpBought = nullptr;  // merchants / the auto-building limit
    engine::Text* tmpActive = nullptr;  // working merchants / the target level
    engine::Text* tmpScale = nullptr;   // "2/3"
    engine::Text* tmpPrice = nullptr;
    engine::Button* addButton = nullptr;
    engine::Button* subButton = nullptr;
    QuelLibrary::UI::Switch* buyButtonSwitcher = nullptr;
    engine::Button* buyButton = nullptr;
};

// Merchants of the shown resource: how many are bought and working, and the next one's price.
class AutoTradeDisplay final : public engine::Component {
public:
    explicit AutoTradeDisplay(CountedBuyFields fields) : _fields(fields) {}

    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    void Awake() override;
    void Init(AutoTradeResource& autoTrade);
    void OnShow() override;
    void OnHide() override { _shown.clear(); }
    void Buy();

private:
    void OnLevelChanged(int level);
    void RenderActive();
    void OnCoinsChanged(ScientificNotation coins);

    CountedBuyFields _fields;
    AutoTradeResource* _autoTrade = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
    std::vector<Subscription> _clicks;
    std::vector<Subscription> _shown;
};

// Auto-building of the shown resource: the limit bought, the target within it, the next
// level's price.
class AutoBuildingDisplay final : public engine::Component {
public:
    explicit AutoBuildingDisplay(CountedBuyFields fields) : _fields(fields) {}

    void Construct(ICurrency<ScientificNotation>& currency) { _currency = &currency; }
    void Awake() override;
    void Init(AutoBuilding& autoBuilding);
    void OnShow() override;
    void OnHide() override { _shown.clear(); }
    void Buy();

private:
    void OnLevelChanged(int level);
    void RenderTarget();
    void OnCoinsChanged(ScientificNotation coins);

    CountedBuyFields _fields;
    AutoBuilding* _autoBuilding = nullptr;
    ICurrency<ScientificNotation>* _currency = nullptr;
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

}  // namespace Game
