/*
 * Decides once, in Construct, whether the first-factory script runs, and locks the screen's
 * controls around it. Both ways out lead to OnEndedFirst: the script's Ended event, or a direct
 * call when the script cannot or need not start. In the second case the controls are locked and
 * unlocked within the same call.
 */
#include "tutorial/tutorial_initializer.h"

#include "core/state_tutorial.h"
#include "engine/game_object.h"
#include "production/factory_resource.h"
#include "production/factory_resource_collection.h"
#include "screens/map/tap_on_craft_resource_production.h"
#include "tutorial/first_factory_upgrade.h"
#include "tutorial/tutorial_tap_resource_map.h"
#include "ui/switch_two_entities.h"

namespace Game::Tutorial {

void TutorialInitializer::Construct(StateTutorial& stateTutorial, FactoryResourceCollection& factories,
                                    ICurrency<ScientificNotation>& coins) {
    _stateTutorial = &stateTutorial;
    if (!stateTutorial.IsNeed()) return;
    _running = true;
    SwitchButtons(false);

    FactoryResource* second = factories.GetItem(SecondFactoryId);
    FactoryResource* first = factories.GetItem(FirstFactoryUpgrade::FirstFactoryId);
    FirstFactoryUpgrade* script = _fields.firstFactoryUpgrade;
    if ((second == nullptr || second->Level() == 0) && first != nullptr && script != nullptr) {
        // Subscribed before TryStart, so an Ended raised while the script is starting would still
        // be heard.
        _ended = script->Ended.Subscribe([this] { OnEndedFirst(); });
        if (script->TryStart(coins, *first, stateTutorial)) return;
    }
    OnEndedFirst();
}

void TutorialInitializer::OnEndedFirst() {
    _running = false;
    _stateTutorial->OnPassed();
    _ended.Reset();
    SwitchButtons(true);
    if (_fields.standartTap != nullptr) _fields.standartTap->GameObject().SetActive(true);
    if (_fields.tutorialTap != nullptr) _fields.tutorialTap->GameObject().Destroy();
    // Comes last because the steps above still use this object's fields.
    GameObject().Destroy();
}

void TutorialInitializer::SwitchButtons(bool active) {
    for (QuelLibrary::UI::SwitchTwoEntities* toggle : _fields.buttonsBlock)
        if (toggle != nullptr) toggle->Switch(active);
}

}  // namespace Game::Tutorial
