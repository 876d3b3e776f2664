/*
 * Keeps one resource's merchant count, working count and next price in step, storing each change
 * before its event fires.
 */
#include "automation/auto_trade_resource.h"

#include <algorithm>

#include "core/growth_power.h"

namespace Game {

// _level is declared before _activeMerchants, so its clamped value is ready to bound the active
// count.
AutoTradeResource::AutoTradeResource(CraftResource& resource, const Data::AutoTradeSavedData& savedData)
    : _resource(&resource),
      _level(std::clamp(savedData.Level, 0, MaxSavedLevel)),
      _activeMerchants(std::clamp(savedData.ActiveMerchants, 0, _level)),
      _upgradePrice(resource.Config().UpgradePrice() * BasePriceMultiplier) {
    if (_level > 0) _upgradePrice = _upgradePrice * GrowthPower(_coef, _level);
}

void AutoTradeResource::Upgrade() {
    if (IsMaxLevel()) return;
    ++_level;
    _upgradePrice = _upgradePrice * _coef;
    // The level has already risen, so equality means nobody was parked: 3 of 3 becomes 4 of 4, but
    // 2 of 3 becomes 2 of 4.
    if (_level == _activeMerchants + 1) {
        ++_activeMerchants;
        ActiveMerchantsChanged.Invoke(*this);
    }
    LevelChanged.Invoke(_level);
}

void AutoTradeResource::AddActiveMerchants() {
    if (_activeMerchants >= _level) return;
    ++_activeMerchants;
    ActiveMerchantsChanged.Invoke(*this);
}

void AutoTradeResource::SubActiveMerchants() {
    if (_activeMerchants <= 0) return;
    --_activeMerchants;
    ActiveMerchantsChanged.Invoke(*this);
}

}  // namespace Game
