#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "simulation/auto_player.h"
#include "engine/component.h"

namespace engine {
class GameObject;
}
namespace Game::Scenes {
class ScreenFinger;
class SceneHost;
struct GameScreens;
}  // namespace Game::Scenes

namespace Game {
class FactoryResource;
class GameScene;
}  // namespace Game

namespace Game::Simulation {

// A bot that plays only through the screens, as a finger would: it taps buildings on the map,
// presses the buttons of the resource window, the research window and the HUD by their object
// names, through the host's pointer input, and waits for each window to settle before the next
// press. It follows the same economy as the model-call autoplayer (build what is researched,
// research levels while research holds the run back, the best factory level per coin,
// merchants for surplus, auto-building, knowledge), one press at a time. It takes every reward
// through its window: the offline earnings with the take button, the daily bonus from the HUD
// (doubled with an ad when one is ready), today's chest with an ad, and it sits through each
// sponsored break until its close button appears. A press a player could not make (the button
// missing, hidden, disabled, unwired, covered or off screen) is skipped and recorded in Faults().
class ScreenAutoPlayer final : public engine::Component {
public:
    static constexpr float DecisionInterval = 1.0f;
    // Play time after a press before the next: a window's pop takes 0.275 s.
    static constexpr float SettleSeconds = 0.4f;
    // When no ad was ready for today's chest, it is tried again this much later.
    static constexpr double ChestRetrySeconds = 60.0;

    ScreenAutoPlayer();
    ~ScreenAutoPlayer() override;

    void Construct(GameScene& scene, Scenes::GameScreens& screens, Scenes::SceneHost& host);
    void Update(float deltaTime) override;

    const AutoPlayerCounts& Counts() const { return _counts; }
    const std::vector<std::string>& Faults() const;
    Scenes::ScreenFinger& Finger() const { return *_finger; }

private:
    // What a step did: nothing (the next step runs at once), one press (the next step runs
    // once the screens have settled), or one press after which it wants to run again.
    enum class Outcome { Skip, Pressed, Again };
    using Step = std::function<Outcome()>;

    void Plan();
    void PlanTutorial();
    void PlanBuild(FactoryResource& factory);
    void PlanResearch();
    void PlanVisit(FactoryResource& factory, bool upgrade);
    // Closes every open window but, unless `ownToo`, the resource and research windows; a
    // reward window's take, claim or watch-ad button is pressed first.
    void PlanCloseStrayWindows(bool ownToo);
    void PlanRewardButton(const std::string& windowName, engine::GameObject& window);
    // The daily bonus and the chest, opened from the HUD when they wait there. True when planned.
    bool PlanHudRewards();
    // A sponsored break on screen is sat through and closed; true while one is there.
    bool SitThroughSponsoredBreak();
    bool AnyWindowMoving() const;
    bool StrayWindowOpen() const;
    // Steps that act inside the resource window, checked when they run.
    void Then(Step step) { _plan.push_back(std::move(step)); }
    void OpenFactoryWindow(int id);
    void CloseWindow(const std::string& windowName);
    // A press of a button of the resource window while `wanted` holds, at most `times` times.
    void PressWhile(const std::string& button, std::function<bool()> wanted, int times = 1);
    bool IsOpen(const std::string& windowName) const;
    engine::GameObject* Window(const std::string& windowName) const;

    FactoryResource* NextFactory() const;
    FactoryResource* BestUpgrade() const;

    GameScene* _scene = nullptr;
    Scenes::GameScreens* _screens = nullptr;
    Scenes::SceneHost* _host = nullptr;
    std::unique_ptr<Scenes::ScreenFinger> _finger;
    std::deque<Step> _plan;
    AutoPlayerCounts _counts;
    float _sinceDecision = 0.0f;
    float _settle = 0.0f;
    std::size_t _visit = 0;
    double _playSeconds = 0.0;
    double _nextChestTry = 0.0;
    // The windows whose watch-ad button was pressed since they opened: an ad that was not
    // ready is not asked for again until the window has closed.
    std::set<std::string> _adAsked;
};

}  // namespace Game::Simulation
