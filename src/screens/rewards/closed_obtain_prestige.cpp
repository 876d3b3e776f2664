/*
 * Counts opened factories and swaps a locked panel for the conversion buttons once the target is
 * reached. Construct takes the starting count and subscribes to each factory still closed; the
 * first upgrade above level 0 drops that subscription, raises the count and redraws.
 */
#include "screens/rewards/closed_obtain_prestige.h"

#include <string>

#include "engine/game_object.h"
#include "localization/live/multi_value_localized_text.h"
#include "ui/required.h"

namespace Game::UI {

void ClosedObtainPrestige::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.closePanel, *this, "ClosedObtainPrestige", "closed panel");
    Required(_fields.buttonsPanel, *this, "ClosedObtainPrestige", "buttons panel");
    Required(_fields.gemsButtonPanel, *this, "ClosedObtainPrestige", "gems button panel");
    Required(_fields.countOpenedFactory, *this, "ClosedObtainPrestige", "opened factories text");
}

void ClosedObtainPrestige::Construct(EarnedPrestige& earnedPrestige, FactoryResourceCollection& factories) {
    _closedFactories.clear();
    // Integer division rounds down, so a limit of 9 needs 4 factories. A limit of 1 gives 0 and is
    // raised to 1, since a target of 0 would be open with no factory opened.
    _target = earnedPrestige.GetLimitedFactory() / 2;
    if (_target == 0) _target = 1;
    _current = 0;
    for (FactoryResource& factory : factories) {
        if (factory.Level() > 0) {
            ++_current;
            continue;
        }
        const int id = factory.Id();
        // Counted as the earned prestige counts it: at the first upgrade to a level above 0.
        _closedFactories.emplace(id, factory.Upgraded.Subscribe([this, id](FactoryResource& upgraded) {
            if (upgraded.Level() != 0) OnFactoryOpened(id);
        }));
    }
    Render();
}

void ClosedObtainPrestige::OnFactoryOpened(int id) {
    // Erasing the subscription while its handler runs is safe: the event defers it.
    _closedFactories.erase(id);
    // Each factory adds one at most, because its subscription has just been removed and later
    // upgrades no longer arrive here.
    ++_current;
    Render();
}

void ClosedObtainPrestige::Render() {
    const bool open = IsOpen();
    _fields.closePanel->SetActive(!open);
    _fields.buttonsPanel->SetActive(open);
    _fields.gemsButtonPanel->SetActive(open);
    _fields.countOpenedFactory->SetValue(std::to_string(_current) + "/" + std::to_string(_target));
}

}  // namespace Game::UI
