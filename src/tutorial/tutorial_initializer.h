#pragma once

#include <vector>

#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "engine/component.h"

namespace QuelLibrary::UI {
class SwitchTwoEntities;
}

namespace Game {
class FactoryResourceCollection;
class StateTutorial;
namespace UI {
class TapOnCraftResourceProduction;
}  // namespace UI
}  // namespace Game

namespace Game::Tutorial {

class FirstFactoryUpgrade;
class TutorialTapResourceMap;

// Starts the first-run tutorial when the game still needs it, and takes it down for good when
// it ends: while it runs, the main screen's other controls are locked and the map answers
// only the tutorial's tap; at the end the controls and the ordinary tap come back, the
// tutorial is marked passed, and the tutorial tap and this object leave the scene.
class TutorialInitializer final : public engine::Component {
public:
    static constexpr int SecondFactoryId = 2;

    struct Fields {
        FirstFactoryUpgrade* firstFactoryUpgrade = nullptr;
        UI::TapOnCraftResourceProduction* standartTap = nullptr;
        TutorialTapResourceMap* tutorialTap = nullptr;
        // Locked (second state) while the tutorial runs.
        std::vector<QuelLibrary::UI::SwitchTwoEntities*> buttonsBlock;
    };

    explicit TutorialInitializer(Fields fields) : _fields(std::move(fields)) {}

    // Runs the tutorial if it is needed: it starts with the first factory while the second is
    // not built and the player is not past it; in every other case it ends at once.
    void Construct(StateTutorial& stateTutorial, FactoryResourceCollection& factories,
                   ICurrency<ScientificNotation>& coins);

    bool IsRunning() const { return _running; }

private:
    void OnEndedFirst();
    void SwitchButtons(bool active);

    Fields _fields;
    StateTutorial* _stateTutorial = nullptr;
    Subscription _ended;
    bool _running = false;
};

}  // namespace Game::Tutorial
