#include "simulation/screen_auto_player.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>

#include "simulation/autoplay_choices.h"
#include "app/game_scene.h"
#include "automation/auto_building.h"
#include "automation/auto_building_collection.h"
#include "automation/auto_trade_resource.h"
#include "economy/coin_profit_calculator.h"
#include "engine/game_object.h"
#include "production/consumption_resource.h"
#include "rewards/free_daily_chest.h"
#include "research/research_resource_selector.h"
#include "core/state_tutorial.h"
#include "research/research_speed.h"
#include "research/researching_resource.h"
#include "scenes/game_screens.h"
#include "scenes/scene_host.h"
#include "scenes/screen_finger.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/resource_window/craft_resource_window.h"
#include "ui/multiplier.h"

namespace Game::Simulation {

namespace {

constexpr const char* ResourceWindowName = "ResourceWindow";
constexpr const char* ResearchWindowName = "ResearchWindow";
constexpr const char* SponsoredBreakName = "SponsoredBreak";
constexpr const char* SponsoredBreakCloseName = "SponsoredBreakCloseButton";
// Steps that repeat themselves (panning toward a building, stepping the multiplier) stop here.
constexpr int MaxRepeats = 8;

}  // namespace

ScreenAutoPlayer::ScreenAutoPlayer() = default;
ScreenAutoPlayer::~ScreenAutoPlayer() = default;

void ScreenAutoPlayer::Construct(GameScene& scene, Scenes::GameScreens& screens, Scenes::SceneHost& host) {
    _scene = &scene;
    _screens = &screens;
    _host = &host;
    _finger = std::make_unique<Scenes::ScreenFinger>(screens, host);
}

const std::vector<std::string>& ScreenAutoPlayer::Faults() const { return _finger->Faults(); }

void ScreenAutoPlayer::Update(float deltaTime) {
    if (_scene == nullptr || !std::isfinite(deltaTime) || deltaTime < 0.0f) return;
    // The time away is not asked for here: the start-up offers open its window, which is taken
    // like any reward window. (Opening the offer again would pay the time since the load.)
    _playSeconds += deltaTime;
    _sinceDecision += deltaTime;
    // The wait starts once the finger has lifted, and lasts while any window still moves.
    if (!_finger->Idle()) return;
    _settle -= deltaTime;
    if (_settle > 0.0f || AnyWindowMoving()) return;
    if (SitThroughSponsoredBreak()) return;
    // A window of another feature that came up meanwhile (a prompt, an offer) lies over ours:
    // it is dealt with before the plan goes on.
    if (StrayWindowOpen()) {
        std::deque<Step> rest = std::move(_plan);
        _plan.clear();
        PlanCloseStrayWindows(false);
        for (Step& step : rest) _plan.push_back(std::move(step));
    }
    while (!_plan.empty()) {
        Step step = std::move(_plan.front());
        _plan.pop_front();
        const Outcome outcome = step();
        if (outcome == Outcome::Skip) continue;
        if (outcome == Outcome::Again) _plan.push_front(std::move(step));
        _settle = SettleSeconds;
        return;
    }
    if (_sinceDecision < DecisionInterval) return;
    _sinceDecision = 0.0f;
    Plan();
}

engine::GameObject* ScreenAutoPlayer::Window(const std::string& windowName) const {
    return _screens->windows != nullptr ? _finger->Find(windowName, _screens->windows) : nullptr;
}

bool ScreenAutoPlayer::IsOpen(const std::string& windowName) const {
    const engine::GameObject* window = Window(windowName);
    return window != nullptr && window->ActiveInHierarchy();
}

void ScreenAutoPlayer::CloseWindow(const std::string& windowName) {
    Then([this, windowName] {
        if (!IsOpen(windowName)) return Outcome::Skip;
        return _finger->Press("CloseButton", Window(windowName)) ? Outcome::Pressed : Outcome::Skip;
    });
}

void ScreenAutoPlayer::OpenFactoryWindow(int id) {
    Then([this, id, repeats = 0]() mutable {
        Game::UI::CraftResourceWindow* window = _screens->resourceWindow;
        if (IsOpen(ResourceWindowName) && window != nullptr && window->Factory() != nullptr && window->Factory()->Id() == id)
            return Outcome::Skip;
        switch (_finger->TapBuilding(id)) {
            case Scenes::ScreenFinger::MapStep::Tapped: return Outcome::Pressed;
            case Scenes::ScreenFinger::MapStep::Panned: return ++repeats < MaxRepeats ? Outcome::Again : Outcome::Pressed;
            case Scenes::ScreenFinger::MapStep::Failed: break;
        }
        _plan.clear();
        return Outcome::Skip;
    });
    // Everything after this acts in the window: stop when the tap opened nothing.
    Then([this] {
        if (!IsOpen(ResourceWindowName)) _plan.clear();
        return Outcome::Skip;
    });
}

void ScreenAutoPlayer::PressWhile(const std::string& button, std::function<bool()> wanted, int times) {
    Then([this, button, wanted = std::move(wanted), left = times]() mutable {
        if (left <= 0 || !IsOpen(ResourceWindowName) || !wanted()) return Outcome::Skip;
        --left;
        if (!_finger->Press(button, Window(ResourceWindowName))) return Outcome::Skip;
        return left > 0 ? Outcome::Again : Outcome::Pressed;
    });
}

FactoryResource* ScreenAutoPlayer::NextFactory() const { return NextFactoryToBuild(_scene->Info()); }

// The affordable factory level with the best return per coin; a factory waiting for its
// ingredients gains nothing, the ingredients it waits for gain twice as much.
FactoryResource* ScreenAutoPlayer::BestUpgrade() const {
    GameInfo& info = _scene->Info();
    std::map<int, bool> wanted;
    for (const FactoryResource& factory : info.Factories())
        if (factory.Level() > 0 && !factory.IsEnougntResources())
            for (const auto& line : factory.Recipe()) wanted[line.Resource().Config().Id()] = true;
    FactoryResource* best = nullptr;
    double bestScore = 0.0;
    for (FactoryResource& factory : info.Factories()) {
        if (factory.Level() == 0 || !factory.IsEnougntResources()) continue;
        if (info.Currency().Coins().Value() < factory.PriceUpgrade().Value()) continue;
        double value = NetValueOfLevel(factory, info.Factories());
        const ConsumptionResource* consumption = _scene->WindowCreator().Find(factory.Id());
        const bool inDeficit =
            consumption != nullptr && consumption->Consumption() > factory.CountProduction() * factory.Level();
        if (wanted.contains(factory.Id()) || inDeficit) value = std::max(value, 1.0) * 2.0;
        const double score = value / std::max(factory.PriceUpgrade().Value().ToDouble(), 1e-9);
        if (score > bestScore) {
            bestScore = score;
            best = &factory;
        }
    }
    return best;
}

bool ScreenAutoPlayer::AnyWindowMoving() const {
    if (_screens->windows == nullptr) return false;
    for (std::size_t i = 0; i < _screens->windows->ChildCount(); ++i) {
        engine::GameObject& window = _screens->windows->Child(i);
        if (!window.ActiveInHierarchy()) continue;
        const engine::GameObject* block = _finger->Find("BlockPanel", &window);
        if (block != nullptr && block->ActiveInHierarchy()) return true;
    }
    return false;
}

bool ScreenAutoPlayer::StrayWindowOpen() const {
    if (_screens->windows == nullptr) return false;
    for (std::size_t i = 0; i < _screens->windows->ChildCount(); ++i) {
        const engine::GameObject& window = _screens->windows->Child(i);
        if (window.ActiveInHierarchy() && window.Name() != ResourceWindowName && window.Name() != ResearchWindowName)
            return true;
    }
    return false;
}

// Windows of other features that came up by themselves (offers, rewards) are closed first,
// as are our own windows left open by an interrupted plan.
void ScreenAutoPlayer::PlanCloseStrayWindows(bool ownToo) {
    if (_screens->windows == nullptr) return;
    for (auto it = _adAsked.begin(); it != _adAsked.end();) it = IsOpen(*it) ? std::next(it) : _adAsked.erase(it);
    // From the top one down: a window covers those before it.
    for (std::size_t i = _screens->windows->ChildCount(); i-- > 0;) {
        engine::GameObject& window = _screens->windows->Child(i);
        if (!window.ActiveInHierarchy()) continue;
        if (!ownToo && (window.Name() == ResourceWindowName || window.Name() == ResearchWindowName)) continue;
        const std::string name = window.Name();
        if (name == SponsoredBreakName) continue;
        PlanRewardButton(name, window);
        CloseWindow(name);
    }
}

// A reward window is there to be taken: its take or claim button, or its watch-ad button (the
// chest's, the doubling of the daily bonus), comes before the close. An ad is asked for once
// per opening of the window, so an ad that is not ready does not hold the plan.
void ScreenAutoPlayer::PlanRewardButton(const std::string& name, engine::GameObject& window) {
    struct RewardButton {
        const char* button;
        bool ad;
    };
    static constexpr RewardButton Buttons[] = {{"OfflineTakeButton", false},
                                               {"ClaimButton", false},
                                               {"ChestOpenButton", true},
                                               {"DailyBonusDoubleButton", true}};
    for (const RewardButton& reward : Buttons) {
        engine::GameObject* button = _finger->Find(reward.button, &window);
        if (button == nullptr || _finger->CanPress(button) != Scenes::Reach::Ok) continue;
        if (reward.ad && !_adAsked.insert(name).second) return;
        const std::string pressed = reward.button;
        const int chestDay = _scene->Info().FreeDailyChest().Day();
        Then([this, name, pressed] {
            if (!IsOpen(name) || !_finger->Press(pressed, Window(name))) return Outcome::Skip;
            if (pressed == "OfflineTakeButton") ++_counts.OfflineEarnings;
            if (pressed == "ClaimButton") ++_counts.DailyBonusClaims;
            return Outcome::Pressed;
        });
        // The chest counts once its ad has paid (the break is sat through before this runs).
        if (pressed == "ChestOpenButton")
            Then([this, chestDay] {
                if (_scene->Info().FreeDailyChest().Day() > chestDay) ++_counts.FreeChests;
                return Outcome::Skip;
            });
        return;
    }
}

bool ScreenAutoPlayer::SitThroughSponsoredBreak() {
    if (!IsOpen(SponsoredBreakName)) return false;
    engine::GameObject* breakPanel = Window(SponsoredBreakName);
    if (_finger->CanPress(_finger->Find(SponsoredBreakCloseName, breakPanel)) == Scenes::Reach::Ok &&
        _finger->Press(SponsoredBreakCloseName, breakPanel))
        _settle = SettleSeconds;
    return true;
}

// The daily bonus once the HUD marker says a day waits; today's chest while it stands on the
// HUD (again a minute later when the last try found no ad ready).
bool ScreenAutoPlayer::PlanHudRewards() {
    engine::GameObject* bonus = _finger->Find("DailyBonusButton", _screens->hud);
    engine::GameObject* marker = bonus != nullptr ? _finger->Find("Exclamation", bonus) : nullptr;
    if (marker != nullptr && marker->ActiveInHierarchy()) {
        Then([this] { return _finger->Press("DailyBonusButton", _screens->hud) ? Outcome::Pressed : Outcome::Skip; });
        return true;
    }
    engine::GameObject* chest = _finger->Find("FreeChestButton", _screens->hud);
    if (chest != nullptr && chest->ActiveInHierarchy() && _playSeconds >= _nextChestTry) {
        _nextChestTry = _playSeconds + ChestRetrySeconds;
        Then([this] { return _finger->Press("FreeChestButton", _screens->hud) ? Outcome::Pressed : Outcome::Skip; });
        return true;
    }
    return false;
}

// The first-run tutorial, played as it asks: tap the first factory, build it, tap its bar ten
// times, bring it to level 3, sell until it has earned its coins. Its dialogs cover parts of
// the window on purpose, so only what a finger can reach is pressed and nothing else counts
// as a fault.
void ScreenAutoPlayer::PlanTutorial() {
    GameInfo& info = _scene->Info();
    FactoryResource& first = *info.Factories().GetItem(1);
    if (!info.Researches().GetItem(1)->IsResearched()) return;
    Game::UI::CraftResourceWindow* window = _screens->resourceWindow;
    if (!IsOpen(ResourceWindowName) || window == nullptr || window->Factory() != &first) {
        if (_finger->TapBuilding(1) != Scenes::ScreenFinger::MapStep::Failed) _settle = SettleSeconds;
        return;
    }
    auto pressIfReachable = [this](const std::string& name) {
        engine::GameObject* button = _finger->Find(name, Window(ResourceWindowName));
        if (_finger->CanPress(button) != Scenes::Reach::Ok) return false;
        const bool pressed = _finger->Press(name, Window(ResourceWindowName));
        if (pressed) _settle = SettleSeconds / 2.0f;
        return pressed;
    };
    auto& coins = info.Currency().Coins();
    if (first.Level() < 3 && coins.Value() >= first.PriceUpgrade().Value() && pressIfReachable("UpgradeButton")) {
        ++_counts.FactoryLevels;
        return;
    }
    // The bar is the third step's: two steps done (the tap and the build), it is being taught.
    if (first.Level() >= 1 && info.StateTutorial().Number() == 2 && pressIfReachable("ProgressBar")) return;
    if (first.Resource().Value() > 0 && pressIfReachable("SellButton")) ++_counts.Sales;
}

void ScreenAutoPlayer::Plan() {
    if (_scene->Info().StateTutorial().IsNeed()) {
        PlanTutorial();
        return;
    }
    PlanCloseStrayWindows(true);
    if (PlanHudRewards()) return;
    GameInfo& info = _scene->Info();
    auto& coins = info.Currency().Coins();

    if (!info.AutoBuilding().AutoBuildingActivity().IsActive())
        Then([this] {
            if (_scene->Info().AutoBuilding().AutoBuildingActivity().IsActive()) return Outcome::Skip;
            return _finger->Press("AutoBuildingButton", _screens->hud) ? Outcome::Pressed : Outcome::Skip;
        });

    bool saving = false;
    if (FactoryResource* next = NextFactory()) {
        if (coins.Value() >= next->PriceUpgrade().Value()) {
            PlanBuild(*next);
            return;
        }
        const double perMinute = CoinProfitCalculator(info.Factories()).Calculate(1.0).ToDouble();
        saving = next->PriceUpgrade().Value().ToDouble() <= perMinute * AutoPlayer::SaveForFactoryMinutes;
    }

    const ResearchResource* active = _scene->Researching().ActiveResource();
    if (active != nullptr && !active->IsResearched()) {
        const double remaining = (active->TargetPoints().Value() - active->CurrentPoints()).ToDouble();
        const double speed = std::max(static_cast<double>(_scene->Scope().ResearchSpeed().Value()), 1e-9);
        const double share = saving ? 0.05 : 0.3;
        if (remaining / speed >= 120.0 &&
            info.Researches().ResearchLevel().PriceUpgrade().ToDouble() <= coins.Value().ToDouble() * share) {
            PlanResearch();
            return;
        }
    }

    if (!saving)
        if (FactoryResource* best = BestUpgrade()) {
            PlanVisit(*best, true);
            return;
        }
    // Otherwise look after the open factories in turn: sales, merchants, knowledge.
    std::vector<FactoryResource*> open;
    for (FactoryResource& factory : info.Factories())
        if (factory.Level() > 0) open.push_back(&factory);
    if (open.empty()) return;
    PlanVisit(*open[_visit++ % open.size()], false);
}

void ScreenAutoPlayer::PlanBuild(FactoryResource& factory) {
    FactoryResource* target = &factory;
    OpenFactoryWindow(factory.Id());
    // One level: the multiplier goes back to its first step.
    PressWhile("MultiplierButton", [this] {
        auto* multiplier = _finger->Find("MultiplierButton", Window(ResourceWindowName))->GetComponent<QuelLibrary::UI::Multiplier>();
        return multiplier != nullptr && multiplier->Value() != 1;
    }, MaxRepeats);
    PressWhile("UpgradeButton", [this, target] {
        if (target->Level() != 0 || _scene->Info().Currency().Coins().Value() < target->PriceUpgrade().Value())
            return false;
        ++_counts.FactoriesBuilt;
        return true;
    });
    CloseWindow(ResourceWindowName);
}

void ScreenAutoPlayer::PlanResearch() {
    Then([this] {
        if (IsOpen(ResearchWindowName)) return Outcome::Skip;
        return _finger->Press("ResearchButton", _screens->bottomBar) ? Outcome::Pressed : Outcome::Skip;
    });
    Then([this, left = 10]() mutable {
        if (left-- <= 0 || !IsOpen(ResearchWindowName)) return Outcome::Skip;
        GameInfo& info = _scene->Info();
        const ResearchResource* active = _scene->Researching().ActiveResource();
        if (active == nullptr || active->IsResearched()) return Outcome::Skip;
        const double remaining = (active->TargetPoints().Value() - active->CurrentPoints()).ToDouble();
        const double speed = std::max(static_cast<double>(_scene->Scope().ResearchSpeed().Value()), 1e-9);
        const ScientificNotation price = info.Researches().ResearchLevel().PriceUpgrade();
        if (remaining / speed < 120.0 || price.ToDouble() > info.Currency().Coins().Value().ToDouble() * 0.3)
            return Outcome::Skip;
        if (!_finger->Press("ResearchLevelUpgradeButton", Window(ResearchWindowName))) return Outcome::Skip;
        ++_counts.ResearchLevels;
        return Outcome::Again;
    });
    Then([this] {
        if (!IsOpen(ResearchWindowName)) return Outcome::Skip;
        return _finger->Press("CloseButton", Window(ResearchWindowName)) ? Outcome::Pressed : Outcome::Skip;
    });
}

void ScreenAutoPlayer::PlanVisit(FactoryResource& factory, bool upgrade) {
    FactoryResource* target = &factory;
    GameInfo* info = &_scene->Info();
    const int id = factory.Id();
    OpenFactoryWindow(id);

    // The warehouse: an end product nobody consumes is sold whole; an ingredient only when its
    // pile would last the consumers many cycles.
    PressWhile("SellButton", [this, target, id] {
        const ConsumptionResource* consumption = _scene->WindowCreator().Find(id);
        const long long demand = consumption != nullptr ? consumption->Consumption() : 0;
        const long long stock = target->Resource().Value();
        if (stock <= 0 || (demand > 0 && stock < 20 * demand)) return false;
        ++_counts.Sales;
        return true;
    });

    if (upgrade) {
        // The bulk multiplier: the largest step the player can pay for twice over.
        auto wantedStep = [this, target, info] {
            auto* multiplier = _finger->Find("MultiplierButton", Window(ResourceWindowName))
                                   ->GetComponent<QuelLibrary::UI::Multiplier>();
            int wanted = 1;
            for (int step : _screens->Content().Windows.MultiplierSteps)
                if (step <= 10 && target->PriceUpgrade().GetPriceForLevel(step).ToDouble() * 2.0 <=
                                      info->Currency().Coins().Value().ToDouble())
                    wanted = step;
            return std::make_pair(multiplier, wanted);
        };
        PressWhile("MultiplierButton", [wantedStep] {
            auto [multiplier, wanted] = wantedStep();
            return multiplier != nullptr && multiplier->Value() != wanted;
        }, MaxRepeats);
        PressWhile("UpgradeButton", [this, target, info] {
            auto* multiplier = _finger->Find("MultiplierButton", Window(ResourceWindowName))
                                   ->GetComponent<QuelLibrary::UI::Multiplier>();
            const int levels = multiplier != nullptr ? multiplier->Value() : 1;
            if (info->Currency().Coins().Value() < target->PriceUpgrade().GetPriceForLevel(levels)) return false;
            if (BestUpgrade() != target) return false;
            _counts.FactoryLevels += levels;
            return true;
        }, 3);
    }

    AutoTradeResource* trade = info->AutoTrade().GetItem(id);
    AutoBuilding* building = info->AutoBuilding().GetItem(id);
    KnowledgeResource* knowledge = info->Knowledges().GetItem(id);
    if (trade != nullptr && building != nullptr) {
        PressWhile("AutomationTab", [] { return true; });
        PressWhile("MerchantBuyButton", [this, target, trade, info, id] {
            const ConsumptionResource* consumption = _scene->WindowCreator().Find(id);
            const long long surplus = 1LL * target->CountProduction() * target->Level() -
                                      (consumption != nullptr ? consumption->Consumption() : 0) - trade->ActiveMerchants();
            if (surplus <= 0 || trade->UpgradePrice().ToDouble() > info->Currency().Coins().Value().ToDouble() * 0.1)
                return false;
            ++_counts.Merchants;
            return true;
        });
        PressWhile("MerchantAddButton", [trade] { return trade->ActiveMerchants() < trade->Level(); }, MaxRepeats);
        PressWhile("AutoBuildingBuyButton", [this, building, info] {
            if (building->UpgradePrice().ToDouble() > info->Currency().Coins().Value().ToDouble() * 0.05) return false;
            ++_counts.AutoBuildingLevels;
            return true;
        });
        PressWhile("AutoBuildingAddButton", [building] { return building->TargetLevel() < building->Level(); }, MaxRepeats);
    }
    if (knowledge != nullptr) {
        auto& points = info->Currency().KnowledgePoints();
        auto& bonus = knowledge->KnowledgeResourceLevel();
        PressWhile("KnowledgeTab", [&points, knowledge, &bonus] {
            return points.Value() >= knowledge->Price().Value() || points.Value() >= bonus.Price().Value();
        });
        PressWhile("BonusBuyButton", [this, &points, knowledge, &bonus] {
            if (!(bonus.Price().Value() < knowledge->Price().Value()) || points.Value() < bonus.Price().Value()) return false;
            ++_counts.BonusLevels;
            return true;
        }, 5);
        PressWhile("KnowledgeBuyButton", [this, &points, knowledge] {
            if (points.Value() < knowledge->Price().Value()) return false;
            ++_counts.KnowledgeLevels;
            return true;
        }, 5);
    }
    CloseWindow(ResourceWindowName);
}

}  // namespace Game::Simulation
