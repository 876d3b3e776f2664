#include "tutorial/first_factory_upgrade.h"

#include "core/state_tutorial.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/transform.h"
#include "production/factory_resource.h"
#include "screens/map/tap_on_craft_resource_production.h"
#include "tutorial/tutorial_tap_resource_map.h"
#include "ui/window_animation.h"

namespace Game::Tutorial {

FirstFactoryUpgrade::~FirstFactoryUpgrade() = default;

void FirstFactoryUpgrade::OnDestroy() {
    _waitingForMarker = false;
    _listening.Reset();
    _windowClosed.Reset();
    _pulsation.Stop();
}

bool FirstFactoryUpgrade::TryStart(ICurrency<ScientificNotation>& coins, FactoryResource& firstFactory,
                                   StateTutorial& stateTutorial) {
    // Refuses only when both conditions hold. A level 5 factory with too few coins still starts
    // the tutorial, and so does a level 1 factory with plenty.
    if (firstFactory.Level() > 2 && coins.Value() >= ScientificNotation(TargetCoins)) return false;
    // Only addresses are kept, so all three objects must stay alive while the tutorial runs.
    _coins = &coins;
    _factory = &firstFactory;
    _stateTutorial = &stateTutorial;
    StartTapFactory();
    return true;
}

// Step 1: the player finds the factory on the map.
void FirstFactoryUpgrade::StartTapFactory() {
    _step = 1;
    _windowClosed.Reset();
    SetStandartTapActive(false);
    if (TutorialTapResourceMap* tap = _fields.tutorialTapResourceMap) {
        tap->SetTarget(FirstFactoryId);
        _listening = tap->OnTap.Subscribe([this](FactoryResource& factory) { OnTapFactory(factory); });
    }
    // Asked from the next frame on: when the script starts, the start-up sequence has not yet
    // set up the map, whose buildings are all shown until then.
    _waitingForMarker = true;
}

bool FirstFactoryUpgrade::MarkerOnMap() const {
    return _fields.firstResourceFromMap == nullptr || _fields.firstResourceFromMap->GameObject().ActiveInHierarchy();
}

void FirstFactoryUpgrade::ShowWaitDialog(bool shown) {
    if (_fields.waitDialog != nullptr && _fields.waitDialog->ActiveSelf() != shown) _fields.waitDialog->SetActive(shown);
}

void FirstFactoryUpgrade::AskForTheTap() {
    ShowWaitDialog(false);
    ShowDialog(1);
    if (_fields.firstResourceFromMap != nullptr) _pulsation.Pulsate(*_fields.firstResourceFromMap);
}

void FirstFactoryUpgrade::Update(float deltaTime) {
    // The script starts when the scene is set up, before its first frame, and never again once
    // it has ended: then, or when it never started, there are no more frames to watch.
    if (_ended || _stateTutorial == nullptr) return engine::Component::Update(deltaTime);
    if (!_waitingForMarker || _step != 1) return;
    if (!MarkerOnMap()) {
        ShowWaitDialog(true);
        return;
    }
    _waitingForMarker = false;
    AskForTheTap();
}

void FirstFactoryUpgrade::OnTapFactory(FactoryResource& factory) {
    _waitingForMarker = false;
    ShowWaitDialog(false);
    _listening.Reset();
    _pulsation.Stop();
    if (_fields.closeButtonFactoryWindow != nullptr) _fields.closeButtonFactoryWindow->SetActive(false);
    HideDialog(1);
    Complete(1);
    // The ordinary handler opens the factory's window, as a tap on the map would.
    if (_fields.standartTap != nullptr) _fields.standartTap->OnTapFactory(factory);
    // The later steps happen in that window. Should it close anyway (nothing of the tutorial
    // closes it before the end), the map is the only thing left to press: go back to the tap.
    if (_fields.window != nullptr)
        _windowClosed = _fields.window->Closing.Subscribe([this] { OnWindowClosing(); });
    ContinueByLevel();
}

void FirstFactoryUpgrade::OnWindowClosing() {
    if (_step < 2) return;
    _listening.Reset();
    _pulsation.Stop();
    HideDialog(_step);
    if (_fields.closeButtonFactoryWindow != nullptr) _fields.closeButtonFactoryWindow->SetActive(true);
    StartTapFactory();
}

// Picks the next step from the level: 0 means the factory still has to be built, a level below the
// target goes straight to upgrading, and a level at or above it leaves only the coins to earn.
void FirstFactoryUpgrade::ContinueByLevel() {
    const int level = _factory->Level();
    if (level == 0)
        StartBuyFactory();
    else if (level < TargetLevel)
        StartUpgradeFactory();
    else
        StartEarnCoins();
}

// Step 2: the first level builds the factory.
void FirstFactoryUpgrade::StartBuyFactory() {
    _step = 2;
    if (_factory->Level() > 0) {
        Complete(2);
        StartSpeedUp();
        return;
    }
    // A factory at level 0 makes nothing, so coins short of its price would never come.
    ProvideCoins(_factory->PriceUpgrade().Value());
    ShowDialog(2);
    if (_fields.upgradeFactoryButton != nullptr) _pulsation.Pulsate(*_fields.upgradeFactoryButton);
    _listening = _factory->Upgraded.Subscribe([this](FactoryResource&) {
        _listening.Reset();
        _pulsation.Stop();
        HideDialog(2);
        Complete(2);
        StartSpeedUp();
    });
}

// Step 3: taps on the production bar hurry the cycle along.
void FirstFactoryUpgrade::StartSpeedUp() {
    _step = 3;
    _clickCounter = 0;
    ShowDialog(3);
    if (_fields.resourceIconButton == nullptr) {
        // Nothing to tap in this scene: the step cannot be asked of the player.
        HideDialog(3);
        Complete(3);
        StartUpgradeFactory();
        return;
    }
    _listening = _fields.resourceIconButton->OnClick.Subscribe([this] { OnResourceIconClicked(); });
    // Only the pulsing needs a transform; clicks are counted without one.
    if (auto* icon = _fields.resourceIconButton->GameObject().GetComponent<engine::Transform>()) _pulsation.Pulsate(*icon);
}

void FirstFactoryUpgrade::OnResourceIconClicked() {
    // The click is counted before the comparison, so the step ends on exactly the click that
    // reaches the limit: with a limit of 3, two clicks return here and the third goes on.
    if (++_clickCounter < ClicksToSpeedUp) return;
    _listening.Reset();
    _pulsation.Stop();
    HideDialog(3);
    Complete(3);
    StartUpgradeFactory();
}

// Step 4: more levels, more output.
void FirstFactoryUpgrade::StartUpgradeFactory() {
    if (_factory->Level() == 0) {
        StartBuyFactory();
        return;
    }
    _step = 4;
    // Levels bought while the bar was being tapped count: the step may be done already.
    if (_factory->Level() >= TargetLevel) {
        Complete(4);
        StartEarnCoins();
        return;
    }
    if (!MakesItsOwnCoins()) ProvideCoins(_factory->PriceUpgrade().GetPriceForLevel(TargetLevel - _factory->Level()));
    ShowDialog(4);
    if (_fields.upgradeFactoryButton != nullptr) _pulsation.Pulsate(*_fields.upgradeFactoryButton);
    _listening = _factory->Upgraded.Subscribe([this](FactoryResource& factory) {
        if (factory.Level() < TargetLevel) return;
        _listening.Reset();
        _pulsation.Stop();
        HideDialog(4);
        Complete(4);
        StartEarnCoins();
    });
}

// Step 5: the factory pays for itself.
void FirstFactoryUpgrade::StartEarnCoins() {
    _step = 5;
    if (!MakesItsOwnCoins()) ProvideCoins(ScientificNotation(TargetCoins));
    ShowDialog(5);
    _listening = _coins->ValueChanged.Subscribe([this](ScientificNotation coins) { OnCoinsChanged(coins); });
    OnCoinsChanged(_coins->Value());
}

void FirstFactoryUpgrade::OnCoinsChanged(ScientificNotation coins) {
    if (_step != 5 || coins < ScientificNotation(TargetCoins)) return;
    _listening.Reset();
    _windowClosed.Reset();
    HideDialog(5);
    Complete(5);
    _step = 0;
    _ended = true;
    if (_fields.closeButtonFactoryWindow != nullptr) _fields.closeButtonFactoryWindow->SetActive(true);
    // Closing a window that is not open would play its closing on nothing.
    if (auto* window = dynamic_cast<engine::Component*>(_fields.window);
        window != nullptr && window->GameObject().ActiveInHierarchy())
        _fields.window->Close();
    Ended.Invoke();
}

bool FirstFactoryUpgrade::MakesItsOwnCoins() const {
    // Its output sells from the warehouse; a factory that needs ingredients may wait for good.
    return _factory->Level() > 0 && _factory->Recipe().IsEmpty();
}

void FirstFactoryUpgrade::ProvideCoins(ScientificNotation needed) {
    const ScientificNotation coins = _coins->Value();
    if (coins < needed) _coins->Add(needed - coins);
}

void FirstFactoryUpgrade::ShowDialog(int step) {
    // Steps count from 1 and dialogs from 0, so step 1 uses entry 0. A null entry is skipped,
    // while a step outside the range makes at() throw.
    if (engine::GameObject* dialog = _fields.dialogs.at(static_cast<std::size_t>(step - 1))) dialog->SetActive(true);
}

void FirstFactoryUpgrade::HideDialog(int step) {
    if (engine::GameObject* dialog = _fields.dialogs.at(static_cast<std::size_t>(step - 1))) dialog->SetActive(false);
}

void FirstFactoryUpgrade::Complete(int step) { _stateTutorial->Upgrade(step); }

void FirstFactoryUpgrade::SetStandartTapActive(bool active) {
    if (_fields.standartTap != nullptr) _fields.standartTap->GameObject().SetActive(active);
}

}  // namespace Game::Tutorial
