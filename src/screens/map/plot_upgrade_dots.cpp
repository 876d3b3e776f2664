#include "screens/map/plot_upgrade_dots.h"

#include "engine/game_object.h"
#include "production/factory_affordability.h"
#include "production/factory_resource_collection.h"
#include "screens/map/resource_factory_renderer.h"

namespace Game::UI {

void PlotUpgradeDots::Construct(FactoryResourceCollection& factories, ICurrency<ScientificNotation>& coins) {
    _factories = &factories;
    _coins = &coins;
    if (IsShown()) OnShow();
}

void PlotUpgradeDots::Render() {
    _stale = false;
    _sinceCheck = 0.0f;
    const ScientificNotation coins = _coins->Value();
    for (const Entry& entry : _entries) {
        const FactoryResource* factory = entry.building->Factory();
        entry.dot->SetActive(factory != nullptr && CanAffordUpgrade(*factory, coins));
    }
}

void PlotUpgradeDots::OnShow() {
    if (_coins == nullptr) return;
    _shown.clear();
    _shown.push_back(_coins->ValueChanged.Subscribe([this](ScientificNotation) { _stale = true; }));
    for (FactoryResource& factory : *_factories)
        _shown.push_back(factory.OnChangeLevel.Subscribe([this](int) { _stale = true; }));
    Render();
}

void PlotUpgradeDots::Update(float deltaTime) {
    _sinceCheck += deltaTime;
    if (_coins == nullptr) return;
    // The buildings learn their factories after the map is built, which no event reports, so
    // the dots are also looked at once a second whatever happened.
    if ((_stale && _sinceCheck >= CheckSeconds) || _sinceCheck >= RefreshSeconds) Render();
}

}  // namespace Game::UI
