/*
 * Chooses on loading between the save file and the legacy preferences entry, and retires that
 * entry once its contents are in the file. Load converts a newer legacy record and notes its new
 * identifier in the preferences; Save writes the file first and compares the written record with
 * that note. Only a match leads to RetireLegacyEntry, so the entry survives until a converted
 * record has been stored.
 */
#include "persistence/converter_saved_game.h"

#include "persistence/aes_encryption.h"
#include "persistence/saved_data_validation.h"

namespace Game {

ConverterSavedGame::ConverterSavedGame(Platform::IFiles& files, Platform::IPreferences& preferences,
                                       Platform::ILog& log, Game::Platform::IClock& clock, std::string fileName)
    : _files(files),
      _preferences(preferences),
      _log(log),
      _clock(clock),
      _fileSavedGame(files, log, clock, std::move(fileName)),
      _previousSavedGame(preferences, LegacyKey) {}

void ConverterSavedGame::Save(const Data::SavedData& savedData) {
    // A failed write must end here: the legacy entry may still be the only stored copy of the
    // converted progress.
    if (!_fileSavedGame.TrySave(savedData)) return;
    if (_preferences.HasKey(ConvertedGuidKey) && _preferences.GetString(ConvertedGuidKey) == savedData.SystemData.Guid)
        RetireLegacyEntry();
}

void ConverterSavedGame::RetireLegacyEntry() {
    if (_preferences.HasKey(LegacyKey)) {
        const std::optional<std::string> json = AesEncryption::Decrypt(_preferences.GetString(LegacyKey));
        const std::string copy =
            _files.DataPath() + "/SavedData.legacy-" + std::to_string(Game::Platform::ToFileTime(_clock.Now())) + ".json";
        // The copy comes first: without it the entry stays, to be retired at a later save.
        if (json && !_files.WriteAllAtomic(copy, *json)) {
            _log.Write("Save: could not keep the legacy save as " + copy + ", it stays in the preferences");
            return;
        }
        _previousSavedGame.Clear();
        _log.Write("Save: the legacy save is in the save file now; removed it from the preferences" +
                   (json ? ", kept as " + copy : std::string()));
    }
    // The note goes last. The early return above keeps it, so the next save of the same record
    // matches again and retries. It is also dropped when the entry itself is already gone.
    _preferences.DeleteKey(ConvertedGuidKey);
    _preferences.Save();
}

Data::SavedData ConverterSavedGame::Load() {
    const Data::Previous::SavedDataPrevious previous = _previousSavedGame.Load();
    // A zero date stands for no legacy save, and the file alone decides.
    if (previous.DateSaved == 0) return _fileSavedGame.Load();

    Data::SavedData current = _fileSavedGame.Load();
    // A tie goes to the file: with both dated 200 the file's record is returned, and the entry
    // must be dated 201 or later to be converted.
    if (current.SystemData.DateSaved >= previous.DateSaved) return current;

    Data::SavedData converted = ConvertData(previous);
    // TrySave refuses a record on this same check, so converting one that fails it would start a
    // game that could not be saved.
    if (const auto problem = FindImpossibleValue(converted)) {
        _log.Write("Save: the legacy save has an impossible value (" + *problem + "), it is not converted");
        return current;
    }
    _log.Write("Save: converted the legacy save, it is newer than the file");
    // Until this record is saved, the entry stays and a later Load may convert it again; that
    // gives another identifier, which replaces this one.
    _preferences.SetString(ConvertedGuidKey, converted.SystemData.Guid);
    return converted;
}

Data::SavedData ConverterSavedGame::ConvertData(const Data::Previous::SavedDataPrevious& previous) {
    Data::SavedData d{};
    d.SystemData.Guid = NewGuid();
    d.SystemData.DateSaved = 0;
    d.Currency.Gems = previous.Gems;
    d.Currency.Coins = previous.Coins.Coins;
    d.Currency.KnowledgePoints = previous.KnowledgePoints;
    d.Prestige.Value = previous.Coins.Multiplier;
    // The braced values here and below fill the members by position, so reordering members of the
    // same type in either layout would swap values without an error.
    for (const auto& r : previous.Resources.ResourceCollection) d.Resources.ResourceCollection.push_back({r.UID, r.Value});
    d.Researches.ResearchLevel = previous.Researches.ResearchLevel;
    for (const auto& r : previous.Researches.ResearchCollection)
        d.Researches.ResearchCollection.push_back({r.UID, r.IsResearched, r.ResearchPoints});
    for (const auto& f : previous.Factories.FactoryCollection) d.Factories.FactoryCollection.push_back({f.UID, f.Level});
    for (const auto& a : previous.AutoTrades.AutoTradeCollection)
        d.AutoTrade.AutoTradeCollection.push_back({a.UID, a.Level, a.ActiveMerchants});
    // The old format always wrote its list, so its switch is kept even when the list is empty.
    d.AutoBuilding.IsActive = previous.AutoTrades.IsActiveAutoBuilding;
    // The old layout keeps auto-building inside AutoTrades; here it becomes a section of its own,
    // whose list is optional and has to be created before it is filled.
    auto& autoBuildings = d.AutoBuilding.AutoBuildingCollection.emplace();
    for (const auto& a : previous.AutoTrades.AutoBuidingCollection)
        autoBuildings.push_back({a.UID, a.Level, a.TargetLevel});
    for (const auto& k : previous.Knowledges.KnowledgesCollection)
        d.Knowledges.KnowledgesCollection.push_back({k.UID, k.Level, k.BonusLevel});
    d.Tutorial = {previous.Tutorial.IsNeed, previous.Tutorial.Number};
    d.Session = {previous.Session.LastDay};
    d.DailyBonus = {previous.DailyBonus.TotalDaysReceived, previous.DailyBonus.DaysReceived,
                    previous.DailyBonus.DateNextReceive};
    d.FreeDailyChest = {previous.FreeDailyChest.DateReceived, previous.FreeDailyChest.Day};
    d.DailyOffer = {previous.DailyOffer.Step, previous.DailyOffer.CountImpression, previous.DailyOffer.OfferNumber,
                    previous.DailyOffer.IsReceived, previous.DailyOffer.IsShowed};
    for (const auto& b : previous.Boosters.AdsBoostersCollection) d.Boosters.Boosters.push_back({b.Type, b.EndTime});
    d.Analytics.FirstUpgradedFactories = previous.Analytics.FirstUpgradedFactories;
    return d;
}

}  // namespace Game
