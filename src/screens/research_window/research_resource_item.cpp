#include "screens/research_window/research_resource_item.h"

#include "core/buy.h"
#include "core/number_notation.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "production/factory_affordability.h"
#include "production/factory_resource.h"
#include "production/state_resource.h"
#include "research/research_resource.h"
#include "screens/research_window/research_resource_progress_display.h"
#include "ui/required.h"
#include "ui/switch.h"

namespace Game::UI {

using QuelLibrary::UI::Required;

void ResearchResourceItem::Awake() {
    Required(_fields.progressDisplay, *this, "ResearchResourceItem", "progress display");
    Required(_fields.icon, *this, "ResearchResourceItem", "icon");
    Required(_fields.name, *this, "ResearchResourceItem", "name");
    Required(_fields.priceText, *this, "ResearchResourceItem", "price text");
    Required(_fields.openButtonSwitcher, *this, "ResearchResourceItem", "build switch");
    Required(_fields.upgradeButton, *this, "ResearchResourceItem", "build button");
    _clicked = _fields.upgradeButton->OnClick.Subscribe([this] { Build(); });
}

void ResearchResourceItem::Init(StateResource& stateResource, ResearchResource& research,
                                FactoryResource& factory, ICurrency<ScientificNotation>& currency) {
    _fields.progressDisplay->Init(research);
    _stateResouece = &stateResource;
    _researchResource = &research;
    _factory = &factory;
    _currency = &currency;
    _fields.icon->SetSprite(factory.Resource().Config().Icon());
    _fields.name->SetKey(factory.Resource().Config().Name());
    RenderPrice();
    if (research.IsResearched()) {
        OnResearched();
    } else {
        _researched = research.Researched.Subscribe([this](ResearchResource&) { OnResearched(); });
        _fields.openButtonSwitcher->SetState(false);
    }
    if (stateResource.IsOpen()) {
        GameObject().SetActive(true);
    } else {
        _opened = stateResource.OnOpen.Subscribe([this](StateResource&, ResearchResource&) { OnOpen(); });
        GameObject().SetActive(false);
    }
    // Shown already before Init (made inside a shown list): what showing does now happens here.
    if (IsShown()) OnShow();
}

void ResearchResourceItem::OnResearched() {
    _researched.Reset();
    RenderPrice();
    _levelChanged = _factory->OnChangeLevel.Subscribe([this](int level) { OnBuilt(level); });
    OnCurrencyChanged(_currency->Value());
}

void ResearchResourceItem::OnOpen() {
    GameObject().SetActive(true);
    _opened.Reset();
}

void ResearchResourceItem::OnCurrencyChanged(ScientificNotation value) {
    if (!_researchResource->IsResearched()) return;
    _fields.openButtonSwitcher->TrySetState(CanAffordBuild(*_factory, *_researchResource, value));
}

// Only the first level of a researched resource is bought here. A press that reaches a
// factory already built (a second tap before the entry is gone) or one still under research
// buys nothing, whatever the switch's look says.
void ResearchResourceItem::Build() {
    if (_removed || _factory == nullptr || _factory->Level() > 0 || !_researchResource->IsResearched())
        return;
    TryBuy(*_currency, _factory->PriceUpgrade().Value(), *_factory);
}

void ResearchResourceItem::OnBuilt(int level) {
    if (level <= 0) return;
    _levelChanged.Reset();
    Remove();
}

void ResearchResourceItem::OnShow() {
    if (_factory == nullptr || _removed) return;
    if (_factory->Level() > 0) {
        Remove();
        return;
    }
    RenderPrice();  // the notation may have changed while hidden
    if (_researchResource->IsResearched()) OnCurrencyChanged(_currency->Value());
    _currencyChanged =
        _currency->ValueChanged.Subscribe([this](ScientificNotation value) { OnCurrencyChanged(value); });
    _notationChanged = NumberNotationChanged().Subscribe([this](NumberNotation) { RenderPrice(); });
}

void ResearchResourceItem::OnHide() {
    _currencyChanged.Reset();
    _notationChanged.Reset();
}

void ResearchResourceItem::OnDestroy() {
    _clicked.Reset();
    _researched.Reset();
    _opened.Reset();
    _levelChanged.Reset();
    OnHide();
}

void ResearchResourceItem::RenderPrice() {
    _fields.priceText->SetText(_factory->PriceUpgrade().Value().ToString());
}

// The object goes at the end of the frame; the call that got here finishes first, and from
// now on the entry neither buys nor follows anything.
void ResearchResourceItem::Remove() {
    if (_removed) return;
    _removed = true;
    _researched.Reset();
    _opened.Reset();
    _levelChanged.Reset();
    OnHide();
    GameObject().Destroy();
}

}  // namespace Game::UI
