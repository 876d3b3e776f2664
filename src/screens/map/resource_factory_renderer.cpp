/*
 * Takes one map building through its hidden, locked and open states and keeps its surplus badge
 * current. Init picks the starting state from the factory's level and the research, then
 * subscribes to what can still change it. The research and purchase subscriptions end once they
 * have done their work; those in _subscriptions stay to refresh the badge until the building is
 * destroyed.
 */
#include "screens/map/resource_factory_renderer.h"

#include "production/factory_resource_collection.h"
#include "research/research_resource.h"
#include "engine/game_object.h"
#include "production/consumption_resource.h"
#include "screens/map/resource_factory_progress_display.h"
#include "ui/switch_two_entities.h"

namespace Game::UI {

// The plot is the parent object, which holds the whole building; a building without a parent is
// its own plot.
engine::GameObject& ResourceFactoryRenderer::Plot() const {
    engine::GameObject* parent = GameObject().Parent();
    return parent != nullptr ? *parent : GameObject();
}

void ResourceFactoryRenderer::Init(FactoryResourceCollection& factories, ConsumptionResource& consumptionResource,
                                   ResearchResource* researchResource) {
    _consumptionResource = &consumptionResource;
    _factory = factories.GetItem(consumptionResource.Id());
    // With no factory for this id the building stays locked and follows no events, and Factory()
    // keeps returning null, which callers must check.
    if (_factory == nullptr) {
        SwitchBougthActivity(false);
        return;
    }
    if (_fields.progressDisplay != nullptr) _fields.progressDisplay->Init(_factory->ProductionProgress());

    if (_factory->Level() > 0) {
        Plot().SetActive(true);
        SwitchBougthActivity(true);
    } else {
        // A null research means nothing holds the building back: the plot is left as it is and
        // only the purchase is awaited.
        if (researchResource != nullptr && !researchResource->IsResearched()) {
            Plot().SetActive(false);
            _researched = researchResource->Researched.Subscribe([this](ResearchResource&) {
                Plot().SetActive(true);
                _researched.Reset();
            });
        }
        _bought = _factory->OnChangeLevel.Subscribe([this](int level) {
            // Level 0 is still not bought, so the subscription is kept for the first real level.
            if (level == 0) return;
            _bought.Reset();
            // Bought before the research event reached the map (a lump of research points):
            // the building shows at once.
            Plot().SetActive(true);
            SwitchBougthActivity(true);
        });
        SwitchBougthActivity(false);
    }

    // Takes any arguments, so the one handler fits events that pass different types.
    auto recalculate = [this](auto&&...) { RecalculateSurplus(); };
    _subscriptions.push_back(_factory->OnChangeLevel.Subscribe(recalculate));
    _subscriptions.push_back(consumptionResource.OnChangeConsumption.Subscribe(recalculate));
    _subscriptions.push_back(consumptionResource.AutoTrade().LevelChanged.Subscribe(recalculate));
    _subscriptions.push_back(consumptionResource.AutoTrade().ActiveMerchantsChanged.Subscribe(recalculate));
    RecalculateSurplus();
}

void ResourceFactoryRenderer::SwitchBougthActivity(bool isActive) {
    if (_fields.iconRenderer != nullptr) _fields.iconRenderer->SetActive(isActive);
    if (_fields.lock != nullptr) _fields.lock->SetActive(!isActive);
    // A factory not bought makes nothing: it has no surplus to tell of.
    if (_fields.switchTwoEntities != nullptr) _fields.switchTwoEntities->GameObject().SetActive(isActive);
    // The price labels read this through IsOpen to take the tag away.
    _isOpen = isActive;
}

void ResourceFactoryRenderer::RecalculateSurplus() {
    if (_factory == nullptr || _factory->Level() <= 0 || _fields.switchTwoEntities == nullptr) return;
    // Production counts per level: 5 a level at level 3 makes 15, and with 10 consumed and 5
    // active merchants the surplus is 0, which still counts as covered. The leading 1LL makes the
    // product at least 64 bits wide.
    const long long surplus = 1LL * _factory->CountProduction() * _factory->Level() -
                              _consumptionResource->Consumption() - _consumptionResource->AutoTrade().ActiveMerchants();
    _fields.switchTwoEntities->TrySwitch(surplus >= 0);
}

}  // namespace Game::UI
