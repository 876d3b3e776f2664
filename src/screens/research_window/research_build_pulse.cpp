/*
 * Pulses a target while at least one factory can be built with the coins at hand. Changes of
 * coins, factory levels and research only set a stale flag; Update turns it into a new check once
 * CheckSeconds have passed since the last one. Render does the check and starts or stops the
 * animation.
 */
#include "screens/research_window/research_build_pulse.h"

#include "production/factory_affordability.h"
#include "production/factory_resource_collection.h"
#include "research/research_resource_collection.h"
#include "ui/animations.h"

namespace Game::UI {

ResearchBuildPulse::ResearchBuildPulse(engine::Transform& target)
    : _animation(std::make_unique<QuelLibrary::UI::MagnificationAnimation>(target)) {}

ResearchBuildPulse::~ResearchBuildPulse() = default;

void ResearchBuildPulse::Construct(FactoryResourceCollection& factories, ResearchResourceCollection& researches,
                                   ICurrency<ScientificNotation>& coins) {
    _factories = &factories;
    _researches = &researches;
    _coins = &coins;
    // An OnShow that came before this call returned without subscribing, so it is run again here.
    if (IsShown()) OnShow();
}

bool ResearchBuildPulse::AnyAffordableBuild() const {
    const ScientificNotation coins = _coins->Value();
    for (const FactoryResource& factory : *_factories) {
        const ResearchResource* research = _researches->GetItem(factory.Id());
        // The first affordable build settles the answer; a factory without a research entry is
        // passed over.
        if (research != nullptr && CanAffordBuild(factory, *research, coins)) return true;
    }
    return false;
}

void ResearchBuildPulse::Render() {
    _stale = false;
    _sinceCheck = 0.0f;
    const bool pulse = AnyAffordableBuild();
    // The animation is touched only when the answer changes, so a running pulse is not restarted
    // by each check.
    if (pulse == _pulsing) return;
    _pulsing = pulse;
    if (pulse)
        _animation->StartAnimation();
    else
        _animation->StopAnimation();
}

void ResearchBuildPulse::OnShow() {
    if (_coins == nullptr) return;
    // OnShow can run twice in one showing, through Construct; clearing first keeps the handlers
    // from doubling.
    _shown.clear();
    auto stale = [this] { _stale = true; };
    _shown.push_back(_coins->ValueChanged.Subscribe([stale](ScientificNotation) { stale(); }));
    for (FactoryResource& factory : *_factories)
        _shown.push_back(factory.OnChangeLevel.Subscribe([stale](int) { stale(); }));
    for (ResearchResource& research : *_researches)
        _shown.push_back(research.Researched.Subscribe([stale](ResearchResource&) { stale(); }));
    Render();
}

void ResearchBuildPulse::OnHide() {
    _shown.clear();
    if (_pulsing) _animation->StopAnimation();
    // Cleared so that the Render of the next showing sees a change and starts the pulse again.
    _pulsing = false;
}

void ResearchBuildPulse::Update(float deltaTime) {
    _sinceCheck += deltaTime;
    // The flag is set only by handlers that OnShow adds after its null check, so Render is not
    // reached before Construct. After a quiet spell the time is already up, and a change is
    // checked on the next Update.
    if (_stale && _sinceCheck >= CheckSeconds) Render();
}

}  // namespace Game::UI
