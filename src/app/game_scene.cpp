#include "app/game_scene.h"

#include "analytics/analytics_initializer.h"
#include "app/device_clock_watcher.h"
#include "app/game_initializer.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "production/consumption_resource.h"
#include "production/state_resource.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/rewards/offer_window.h"
#include "screens/rewards/offline_earnings_window.h"
#include "ui/window_animation.h"

namespace Game {

GameScene::GameScene() = default;
GameScene::~GameScene() = default;

engine::SceneBuilder GameScene::Builder(GameSceneSettings settings) {
    return [settings](engine::Scene& scene) {
        scene.CreateObject("Game").AddComponent<GameScene>()->Build(settings);
    };
}

GameScene* GameScene::Find(const engine::Application& app) {
    const auto scenes = app.FindObjectsOfType<GameScene>();
    return scenes.empty() ? nullptr : scenes.front();
}

const std::vector<std::unique_ptr<ConsumptionResource>>& GameScene::ConsumptionResourceCollection() const {
    return _scope->ConsumptionResources();
}

namespace {

// The engine's frame moving the model's clock.
class ModelTicker final : public engine::Component {
public:
    explicit ModelTicker(GameScope& scope) : _scope(&scope) {}
    void Update(float deltaTime) override { _scope->Advance(deltaTime); }

private:
    GameScope* _scope;
};

}  // namespace

void GameScene::Build(const GameSceneSettings& settings) {
    if (settings.RunLongServices) settings.RunLongServices(App());
    _scope = std::make_unique<GameScope>(Services());
    // The screens' content is read and checked before anything can save over the player's file.
    const BuildScreens buildScreens = settings.Screens ? settings.Screens(*_scope) : BuildScreens();
    GameInfo& info = _scope->Info();
    engine::GameObject& root = GameObject();

    // The per-frame work, in the order it runs each frame: the device-clock rule first, then
    // the model's time-driven work on the scope's ticker, which this object moves by the frame
    // time early in the frame, so the coins of a finished cycle are there for everything after
    // it (the screens, the autoplayer).
    root.CreateChild("DeviceClockWatcher").AddComponent<DeviceClockWatcher>()->Construct(info);
    root.CreateChild("ModelTicker").AddComponent<ModelTicker>(*_scope);

    // The map's window creator opens the resource window with the consumption records the
    // scope holds; they also sell the merchants' share of every cycle, so the model alone has
    // them too.
    _windowCreator = root.CreateChild("FactoryResourceWindowCreator").AddComponent<Game::UI::FactoryResourceWindowCreator>();
    _windowCreator->Construct(_scope->ConsumptionResources());

    // The time away is measured now, once, from the moment of the last save, which the game
    // state read from the file; it joins an offer a previous run left untaken.
    _offlineEarningsWindow = std::make_unique<HeadlessOfflineEarningsWindow>(info.Currency(), info.Researches(),
                                                                             [&info] { info.SaveData(); });
    _offlineEarnings = std::make_unique<Game::OfflineEarnings>(
        *Services().clock, info.Factories(), info.Knowledges(), info.Researches().ResearchLevel(),
        info.OfflineOffer(), *_offlineEarningsWindow);
    _offlineEarnings->MeasureAbsence(info.SystemData().DateSaved);

    _initializer = root.CreateChild("GameInitializer").AddComponent<GameInitializer>();
    _initializer->Construct(info);
    _initializer->SetProductionTimer(_scope->ProductionTimer());
    _analytics = std::make_unique<Analytics::AnalyticsInitializer>();
    _initializer->SetAnalyticsInitializer(*_analytics);
    _initializer->SetFactoryResourceWindowCreator(*_windowCreator);
    _initializer->SetAutoSaveInterval(settings.AutoSaveIntervalSeconds);
    _initializer->SetPeriodicSaveStore(settings.PeriodicSaveStore);

    // The model-call autoplayer plays through the model, never tapping, so it plays as a
    // player who knows the game: the first-run tutorial, which waits for taps, is passed before
    // the screens are built (otherwise it would hold the controls and the start-up offers for
    // the whole run).
    if (settings.Autoplay && !settings.AutoplayThroughScreens && info.StateTutorial().IsNeed())
        info.StateTutorial().OnPassed();

    // Injection: every screen is built and given the game state before the start-up sequence.
    if (buildScreens) _screens = buildScreens(*_scope, ScreensServices());
    // What the research window does when the scene is set up, unless the screens took it over.
    if (!_researchQueueClaimed) _scope->QueueUnbuiltFactoriesForResearch(_states);
    _initializer->Init();

    if (settings.AttachPlayer) settings.AttachPlayer(*this, settings);
}

SceneServices GameScene::ScreensServices() {
    SceneServices services;
    services.app = &App();
    services.platform = &Services();
    services.root = &GameObject();
    services.initializer = _initializer;
    services.windowCreator = _windowCreator;
    services.offlineEarnings = _offlineEarnings.get();
    services.showOfflineEarningsIn = [this](UI::OfflineEarningsWindow& window) {
        SetOfflineEarningsWindow(window);
    };
    services.claimResearchQueue = [this] { ClaimResearchQueue(); };
    services.reload = [this] { Reload(); };
    return services;
}

DailyBonusCalendar& GameScene::DailyBonus() const { return _initializer->DailyBonus(); }

void GameScene::CloseOfferWindows() {
    for (UI::OfferWindow* offer : App().FindObjectsOfType<UI::OfferWindow>())
        if (offer->GameObject().ActiveSelf()) offer->WindowAnimation().Close();
}

void GameScene::Reload() { App().LoadScene(SceneNumber); }

void GameScene::SetOfflineEarningsWindow(UI::OfflineEarningsWindow& window) {
    _offlineEarningsOnScreen = &window;
    _offlineEarnings->SetWindow(window);
}

}  // namespace Game
