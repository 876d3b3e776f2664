#pragma once

#include <array>

#include "core/currency.h"
#include "base/event.h"
#include "core/scientific_notation.h"
#include "engine/component.h"
#include "tutorial/pulsation.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
namespace QuelLibrary::UI {
class IWindowAnimation;
}

namespace Game {
class FactoryResource;
class StateTutorial;
namespace UI {
class TapOnCraftResourceProduction;
}  // namespace UI
}  // namespace Game

namespace Game::Tutorial {

class TutorialTapResourceMap;

// The tutorial's script around the first factory, five steps, each recorded in the tutorial
// state when it completes:
//   1. tap the factory on the map (only that building counts; its window opens, and cannot be
//      closed until the end);
//   2. build it;
//   3. tap its production bar ten times (each tap speeds the cycle up);
//   4. upgrade it to level 3;
//   5. let it earn 30 coins; then its window closes and Ended is raised.
// A step shows its dialog and pulses the control it is about. After step 1 the script goes on
// by the factory's level, so a player who comes back after building it skips to step 4.
// No state of the game can hold the player in a step: each step looks at its goal when it
// starts (a level already reached completes it at once), a step the player could never finish
// (coins short of a price and no output to sell) gets the coins it needs, and should the
// factory window close before the end, the script goes back to the tap on the map.
class FirstFactoryUpgrade final : public engine::Component {
public:
    static constexpr int FirstFactoryId = 1;
    static constexpr int ClicksToSpeedUp = 10;
    static constexpr int TargetLevel = 3;
    static constexpr double TargetCoins = 30.0;
    static constexpr int StepCount = 5;

    struct Fields {
        QuelLibrary::UI::IWindowAnimation* window = nullptr;   // the factory window
        engine::GameObject* closeButtonFactoryWindow = nullptr;
        engine::Transform* upgradeFactoryButton = nullptr;     // pulsed: the factory's level comes from the model
        engine::Button* resourceIconButton = nullptr;          // counted and pulsed in step 3
        engine::Transform* firstResourceFromMap = nullptr;     // the first factory's building on the map
        std::array<engine::GameObject*, StepCount> dialogs{};  // one panel per step, shown while it runs
        UI::TapOnCraftResourceProduction* standartTap = nullptr;
        TutorialTapResourceMap* tutorialTapResourceMap = nullptr;
    };

    explicit FirstFactoryUpgrade(Fields fields) : _fields(fields) {}
    ~FirstFactoryUpgrade() override;

    Event<> Ended;

    // False (and nothing started) when the player is already past the tutorial: the first
    // factory above level 2 and at least 30 coins. Otherwise starts at step 1.
    bool TryStart(ICurrency<ScientificNotation>& coins, FactoryResource& firstFactory, StateTutorial& stateTutorial);

    // The step now running, 1..5; 0 before the start and after the end.
    int CurrentStep() const { return _step; }
    int ClickCounter() const { return _clickCounter; }

    void OnDestroy() override;

private:
    void StartTapFactory();
    void OnTapFactory(FactoryResource& factory);
    void StartBuyFactory();
    void StartSpeedUp();
    void OnResourceIconClicked();
    void StartUpgradeFactory();
    void StartEarnCoins();
    void OnCoinsChanged(ScientificNotation coins);
    void ContinueByLevel();
    void OnWindowClosing();
    bool MakesItsOwnCoins() const;
    void ProvideCoins(ScientificNotation needed);

    void ShowDialog(int step);
    void HideDialog(int step);
    void Complete(int step);
    void SetStandartTapActive(bool active);

    Fields _fields;
    int _clickCounter = 0;
    FactoryResource* _factory = nullptr;
    ICurrency<ScientificNotation>* _coins = nullptr;
    StateTutorial* _stateTutorial = nullptr;
    int _step = 0;
    Tutorial::Pulsation _pulsation;
    // What the running step listens to; reset when it completes.
    Subscription _listening;
    Subscription _windowClosed;
};

}  // namespace Game::Tutorial
