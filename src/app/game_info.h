#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/analytics_game_info.h"
#include "automation/auto_building_collection.h"
#include "automation/auto_trade_collection.h"
#include "boosters/booster_collection.h"
#include "core/device_clock_watch.h"
#include "core/game_currency.h"
#include "core/state_tutorial.h"
#include "economy/game_statistics.h"
#include "economy/offline_earnings.h"
#include "economy/prestige.h"
#include "economy/session.h"
#include "persistence/records/saved_data.h"
#include "persistence/save_load_saved_game.h"
#include "persistence/save_transfer.h"
#include "platform/services.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "research/knowledge_resource_collection.h"
#include "research/research_resource_collection.h"
#include "rewards/daily_bonus_collection.h"
#include "rewards/daily_offer.h"
#include "rewards/free_daily_chest.h"
#include "rewards/purchase_processor.h"

namespace Game {

// The one way into the live game state. Built once per load of the game scene from one saved
// record; the model objects passed in were built from the same record by the composition
// root, the rest is built here. It never replaces any of them, so a reference taken once stays
// good for the whole scene.
class GameInfo {
public:
    // The file every save goes to, and every load comes from.
    static constexpr const char* SavedGameFileName = "SavedGame";

    GameInfo(const Data::SavedData& savedData, Platform::Services& services, GameCurrency& currency,
             CraftResourceCollection& resources, ResearchResourceCollection& researches,
             FactoryResourceCollection& factories, AutoTradeCollection& autoTrade,
             KnowledgeResourceCollection& knowledges, AutoBuildingCollection& autoBuilding, Game::Prestige& prestige,
             BoosterCollection& boosters, Game::Session& session, Game::DailyOffer& dailyOffer);
    GameInfo(const GameInfo&) = delete;
    GameInfo& operator=(const GameInfo&) = delete;
    ~GameInfo();

    const Data::SystemData& SystemData() const { return _systemData; }
    GameCurrency& Currency() const { return *_currency; }
    Game::Prestige& Prestige() const { return *_prestige; }
    CraftResourceCollection& Resources() const { return *_resources; }
    ResearchResourceCollection& Researches() const { return *_researches; }
    FactoryResourceCollection& Factories() const { return *_factories; }
    AutoTradeCollection& AutoTrade() const { return *_autoTrade; }
    AutoBuildingCollection& AutoBuilding() const { return *_autoBuilding; }
    KnowledgeResourceCollection& Knowledges() const { return *_knowledges; }
    Game::StateTutorial& StateTutorial() const { return *_stateTutorial; }
    Game::Session& Session() const { return *_session; }
    DailyBonusCollection& DailyBonus() const { return *_dailyBonus; }
    Game::FreeDailyChest& FreeDailyChest() const { return *_freeDailyChest; }
    Game::DailyOffer& DailyOffer() const { return *_dailyOffer; }
    BoosterCollection& Boosters() const { return *_boosters; }
    AnalyticsGameInfo& Analytics() const { return *_analytics; }
    // The offline reward offered and not taken yet (saved with the game).
    PendingOfflineEarnings& OfflineOffer() const { return *_offlineEarnings; }
    // The figures of the statistics page (saved with the game).
    GameStatistics& Statistics() const { return *_statistics; }
    // The store transactions this game has credited (saved with the game).
    PurchaseLedger& Purchases() const { return *_purchases; }

    // Builds the record of the live state and writes it to the save file; `SystemData()` then
    // holds the moment of that save. After a prestige reset it writes nothing: the file holds
    // the next run, and the live state it was made from must not overwrite it before the
    // scene reload (a pause or a quit while the reload is under way).
    void SaveData();
    // The same save written to `store` instead of the save file: a simulated run keeps its
    // periodic saves in memory. The save moment moves all the same.
    void SaveData(ISaveLoadSavedGame& store);
    // Why the last save did not write, e.g. "the save could not be written: no space left";
    // nothing when it did.
    std::optional<std::string> LastSaveProblem() const { return _lastSaveProblem; }
    // The problem of a save that failed after one that did not (the start of a failure
    // streak), handed out once, so a host shows it once per streak; nothing otherwise.
    std::optional<std::string> TakeSaveFailureNotice() { return std::exchange(_saveFailureNotice, std::nullopt); }
    // The record of the live state, stamped with the current time. Saving uses it; so do the
    // prestige reset, the simulator's report and the checks that a reload restores the state.
    // Nothing in the live state changes.
    Data::SavedData GetData() const;
    // Writes the record of a new run with the prestige multiplier `prestige`: coins, stocks,
    // research progress and factory levels start over, everything else is kept. The live state
    // is not changed; the game scene is reloaded afterwards and rebuilt from the file.
    void UpgradePrestige(double prestige);
    // Saves the game and gives its code, the one `chainworks-tools save export` prints; or
    // the reason there is none (the save could not be written).
    SaveCode ExportSaveCode();
    // Saves the live game, then installs the game of a pasted code as the save (the live game
    // just saved is kept as the backup, as `save import` keeps the save it replaces); the
    // reason when the code is no save or could not be
    // written. After success nothing of the live state is saved any more: the game scene is
    // to be reloaded from the file.
    std::optional<std::string> ImportSaveCode(const std::string& code);
    // True once UpgradePrestige has written the next run.
    bool PrestigeResetWritten() const { return _prestigeResetWritten; }

    // Each frame, before anything else reads the clock: a jump of the device clock (either
    // way, told from real time) moves every moment the game keeps by the jump, so boosters
    // keep the time they had left and the daily bonus, the chest and the daily offer come due
    // at the same real moment as before. Returns the jump (zero for none).
    TimeSpan WatchClock();
    // When the application resumes from a pause: the time away counts as time, but a clock
    // set back while paused moves the moments back as above.
    TimeSpan ResumeClock();
    // Moves every moment of the live state by `jump`.
    void MoveTimes(TimeSpan jump);
    // The latest device time the game has seen (saved with the game).
    DateTime LatestTimeSeen() const { return _clockWatch.LatestSeen(); }

private:
    const Game::Platform::IClock* _clock;
    std::unique_ptr<ISaveLoadSavedGame> _saveLoadSavedGame;
    Data::SystemData _systemData;
    GameCurrency* _currency;
    Game::Prestige* _prestige;
    CraftResourceCollection* _resources;
    ResearchResourceCollection* _researches;
    FactoryResourceCollection* _factories;
    AutoTradeCollection* _autoTrade;
    AutoBuildingCollection* _autoBuilding;
    KnowledgeResourceCollection* _knowledges;
    Game::Session* _session;
    Game::DailyOffer* _dailyOffer;
    BoosterCollection* _boosters;
    std::unique_ptr<Game::StateTutorial> _stateTutorial;
    std::unique_ptr<DailyBonusCollection> _dailyBonus;
    std::unique_ptr<Game::FreeDailyChest> _freeDailyChest;
    std::unique_ptr<AnalyticsGameInfo> _analytics;
    std::unique_ptr<PendingOfflineEarnings> _offlineEarnings;
    std::unique_ptr<GameStatistics> _statistics;
    std::unique_ptr<PurchaseLedger> _purchases;
    Platform::IFiles* _files;
    Platform::ILog* _log;
    Game::Platform::IClock* _storeClock;
    DeviceClockWatch _clockWatch;
    bool _prestigeResetWritten = false;
    bool _saveReplaced = false;
    std::optional<std::string> _lastSaveProblem;
    std::optional<std::string> _saveFailureNotice;
};

}  // namespace Game
