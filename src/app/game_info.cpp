/*
 * Holds the running game's state and turns it into a saved record. The constructor borrows the
 * collections built elsewhere and creates the other parts from the same record; GetData gathers
 * them into one SavedData, which SaveData hands to a store. Clock jumps found by WatchClock and
 * ResumeClock are passed on to the parts that keep moments. Once a prestige reset or an imported
 * code has replaced the stored game, SaveData writes nothing, so the state still in memory cannot
 * overwrite the replacement.
 */
#include "app/game_info.h"

#include <algorithm>

#include "platform/local_day.h"

#include "economy/prestige_reset.h"
#include "persistence/converter_saved_game.h"
#include "persistence/file_saved_game.h"

namespace Game {

// The collections passed by reference are kept as plain pointers, so they must outlive this
// object. The clock watch resumes from the record's LatestTime, or from the present when that is
// 0.
GameInfo::GameInfo(const Data::SavedData& savedData, Platform::Services& services, GameCurrency& currency,
                   CraftResourceCollection& resources, ResearchResourceCollection& researches,
                   FactoryResourceCollection& factories, AutoTradeCollection& autoTrade,
                   KnowledgeResourceCollection& knowledges, AutoBuildingCollection& autoBuilding,
                   Game::Prestige& prestige, BoosterCollection& boosters, Game::Session& session,
                   Game::DailyOffer& dailyOffer)
    : _clock(services.clock),
      _saveLoadSavedGame(std::make_unique<ConverterSavedGame>(*services.files, *services.preferences, *services.log,
                                                              *services.clock, SavedGameFileName)),
      _systemData(savedData.SystemData),
      _currency(&currency),
      _prestige(&prestige),
      _resources(&resources),
      _researches(&researches),
      _factories(&factories),
      _autoTrade(&autoTrade),
      _autoBuilding(&autoBuilding),
      _knowledges(&knowledges),
      _session(&session),
      _dailyOffer(&dailyOffer),
      _boosters(&boosters),
      _stateTutorial(std::make_unique<Game::StateTutorial>(savedData.Tutorial)),
      _dailyBonus(std::make_unique<DailyBonusCollection>(savedData.DailyBonus, *services.clock)),
      _freeDailyChest(std::make_unique<Game::FreeDailyChest>(savedData.FreeDailyChest, *services.clock)),
      _analytics(std::make_unique<AnalyticsGameInfo>(savedData.Analytics)),
      _offlineEarnings(std::make_unique<PendingOfflineEarnings>(savedData.OfflineEarnings)),
      _statistics(std::make_unique<GameStatistics>(savedData.Statistics, currency.Coins(), factories)),
      _purchases(std::make_unique<PurchaseLedger>(savedData.Purchases)),
      _files(services.files),
      _log(services.log),
      _storeClock(services.clock),
      _clockWatch(*services.clock, savedData.SystemData.LatestTime != 0
                                       ? Game::Platform::FromFileTime(savedData.SystemData.LatestTime)
                                       : services.clock->Now()) {
    // A new game has never been saved; from now on it counts as saved at its creation, so
    // that offline earnings never pay for the time before the game existed.
    if (_systemData.DateSaved == 0) _systemData.DateSaved = Game::Platform::ToFileTime(_clock->Now());
}

GameInfo::~GameInfo() = default;

void GameInfo::SaveData() { SaveData(*_saveLoadSavedGame); }

void GameInfo::SaveData(ISaveLoadSavedGame& store) {
    if (_prestigeResetWritten || _saveReplaced) return;
    const Data::SavedData data = GetData();
    // GetData is const and leaves _systemData alone, so the new save moment is copied back here;
    // MoveTimes later shifts this copy.
    _systemData.DateSaved = data.SystemData.DateSaved;
    store.Save(data);
    // Read before the result is overwritten, so that only the first failure of a streak raises the
    // notice. If saves 2, 3 and 4 fail, only save 2 sets it, and a successful save 5 clears it.
    const bool streakStarts = !_lastSaveProblem.has_value();
    _lastSaveProblem = store.LastSaveProblem();
    if (!_lastSaveProblem) {
        _saveFailureNotice.reset();
    } else if (streakStarts) {
        _saveFailureNotice = _lastSaveProblem;
    }
}

Data::SavedData GameInfo::GetData() const {
    Data::SavedData data;
    data.SystemData.Guid = _systemData.Guid;
    const DateTime now = _clock->Now();
    data.SystemData.DateSaved = Game::Platform::ToFileTime(now);
    // The clock may read a little behind the latest time seen; storing the larger keeps a small
    // step back from lowering the mark.
    data.SystemData.LatestTime = Game::Platform::ToFileTime(std::max(now, _clockWatch.LatestSeen()));
    data.Currency = _currency->GetData();
    data.Prestige.Value = _prestige->Value();
    data.Resources.ResourceCollection = _resources->GetData();
    data.Researches = _researches->GetData();
    data.Factories.FactoryCollection = _factories->GetData();
    data.AutoTrade.AutoTradeCollection = _autoTrade->GetData();
    data.AutoBuilding = _autoBuilding->GetData();
    data.Knowledges.KnowledgesCollection = _knowledges->GetData();
    data.Tutorial = _stateTutorial->GetData();
    data.Session = _session->GetData();
    data.DailyBonus = _dailyBonus->GetData();
    data.FreeDailyChest = _freeDailyChest->GetData();
    data.DailyOffer = _dailyOffer->GetData();
    data.Boosters.Boosters = _boosters->GetData();
    data.Analytics.FirstUpgradedFactories = _analytics->GetData();
    data.OfflineEarnings = _offlineEarnings->GetData();
    data.Purchases.Transactions = _purchases->GetData();
    data.Statistics = _statistics->GetData();
    return data;
}

TimeSpan GameInfo::WatchClock() {
    const TimeSpan jump = _clockWatch.Check();
    MoveTimes(jump);
    return jump;
}

TimeSpan GameInfo::ResumeClock() {
    const TimeSpan jump = _clockWatch.Resume();
    MoveTimes(jump);
    return jump;
}

// The counterpart of MoveSavedMoments for a game already loaded. A part that keeps a moment
// compared with the clock has to be shifted in both places.
void GameInfo::MoveTimes(TimeSpan jump) {
    if (jump == TimeSpan::zero()) return;
    // The save's moment moves too: the time since it is what the next offline offer measures.
    _systemData.DateSaved =
        Game::Platform::ToFileTime(Platform::AddSaturating(Game::Platform::FromFileTime(_systemData.DateSaved), jump));
    _session->MoveTimes(jump);
    _dailyBonus->MoveTimes(jump);
    _freeDailyChest->MoveTimes(jump);
    _boosters->MoveTimes(jump);
}

// Saves first, so the code read back from the file is the game as it stands now. A failed save or
// read comes back as a problem text without a code. After a reset or an import the save is skipped
// and the file is read as it is.
SaveCode GameInfo::ExportSaveCode() {
    SaveData();
    if (_lastSaveProblem) return {std::nullopt, *_lastSaveProblem};
    try {
        return ReadSaveCode(*_files, _files->DataPath() + "/" + SavedGameFileName + ".quel");
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

// Returns nothing on success, otherwise the reason for the refusal. An undecodable code is turned
// away before anything is written.
std::optional<std::string> GameInfo::ImportSaveCode(const std::string& code) {
    if (_prestigeResetWritten || _saveReplaced) return "the game is already being replaced";
    // The game being replaced is saved first, so the backup the installation keeps is the game
    // as it is now, not as it was at its last save.
    if (!DecodeSaveCode(code)) return "the code is not a save";
    SaveData();
    // Going on after a failed save would leave an older game as the backup.
    if (_lastSaveProblem) return _lastSaveProblem;
    FileSavedGame store(*_files, *_log, *_storeClock, SavedGameFileName);
    if (auto problem = store.TryInstall(TrimSaveCode(code))) return problem;
    // Set only once the install has succeeded, so after a refused one the running game goes on
    // saving.
    _saveReplaced = true;
    return std::nullopt;
}

// Builds the new run's record from a full snapshot of the old one and the current research level.
// The state in memory is not reset: the game has to be built again from the store, and the flag
// blocks saves until then.
void GameInfo::UpgradePrestige(double prestige) {
    const Data::SavedData old = GetData();
    _systemData.DateSaved = old.SystemData.DateSaved;
    SavePrestigeReset(*_saveLoadSavedGame, old, prestige, _researches->ResearchLevel().Value());
    _prestigeResetWritten = true;
}

}  // namespace Game
