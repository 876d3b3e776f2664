#pragma once

#include "automation/automation_price.h"
#include "base/event.h"
#include "core/level_caps.h"
#include "core/scientific_notation.h"
#include "persistence/records/auto_trade_saved_data.h"
#include "production/craft_resource.h"

namespace Game {

// The merchants of one resource. Each active merchant sells one unit per finished cycle of
// the resource's factory, out of what the consumers do not take (the sale itself is made by
// ConsumptionResource). The player may park merchants and put them back to work.
class AutoTradeResource {
public:
    // Merchant n (from 0) costs the resource's catalogue upgrade price × 15 × 1.2^n (the
    // single-precision 1.2, see AutomationPriceCoefficient).
    static constexpr double BasePriceMultiplier = 15.0;

    // Merchant prices, like factory prices, are computed step by step, so the count has a cap
    // (see LevelCaps); saved counts above it load as this.
    static constexpr int MaxSavedLevel = LevelCaps::AutoTrade;

    // A saved record with a negative level, or more active merchants than bought, is corrupt:
    // the level loads clamped to [0, MaxSavedLevel] and the active merchants to [0, Level].
    AutoTradeResource(CraftResource& resource, const Data::AutoTradeSavedData& savedData);
    AutoTradeResource(const AutoTradeResource&) = delete;
    AutoTradeResource& operator=(const AutoTradeResource&) = delete;

    // The new Level.
    Event<int> LevelChanged;
    Event<AutoTradeResource&> ActiveMerchantsChanged;

    CraftResource& Resource() const { return *_resource; }
    int Id() const { return _resource->Config().Id(); }
    int Level() const { return _level; }
    // At the cap Upgrade does nothing: a buyer checks this before paying.
    bool IsMaxLevel() const { return _level >= MaxSavedLevel; }
    int ActiveMerchants() const { return _activeMerchants; }
    // Coins for the next merchant.
    ScientificNotation UpgradePrice() const { return _upgradePrice; }

    // One more merchant; it goes to work at once when every merchant was working. The caller
    // has paid UpgradePrice.
    void Upgrade();
    void AddActiveMerchants();
    void SubActiveMerchants();

    Data::AutoTradeSavedData GetData() const { return {Id(), _level, _activeMerchants}; }

private:
    static constexpr double _coef = AutomationPriceCoefficient;

    CraftResource* _resource;
    int _level = 0;
    int _activeMerchants = 0;
    ScientificNotation _upgradePrice;
};

}  // namespace Game
