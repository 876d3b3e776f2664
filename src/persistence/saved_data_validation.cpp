/*
 * Judges the values of a record in two separate passes. FindImpossibleValue only reads, and
 * reports the first number that is not finite or whose order is too large; RepairSavedData changes
 * the record in place and lists what it changed. Both name a value by its path in the record, and
 * neither picks up a new field by itself: it needs its own line in the pass that should cover it.
 * NaN compares false with zero, so the repair pass leaves it as it is and only the first pass
 * reports it.
 */
#include "persistence/saved_data_validation.h"

#include "core/level_caps.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

namespace {

// Where a value sits; turned into text only when the value is wrong, so checking a sound
// record allocates nothing.
struct ItemPath {
    // List and Field are views that own no text, so they must point at something that outlives the
    // path; the callers here pass string literals.
    std::string_view List;
    std::size_t Index = 0;
    // Carries its own leading dot, because Text joins the parts without adding one.
    std::string_view Field;

    ItemPath With(std::string_view field) const { return {List, Index, field}; }
};

std::string Text(std::string_view path) { return std::string(path); }
// List "Factories.FactoryCollection", index 2 and field ".Level" give
// "Factories.FactoryCollection[2].Level"; the index counts from 0.
std::string Text(const ItemPath& path) {
    return std::string(path.List) + "[" + std::to_string(path.Index) + "]" + std::string(path.Field);
}

template <typename List, typename Each>
void ForItems(List& list, std::string_view path, Each each) {
    for (std::size_t i = 0; i < list.size(); ++i) each(list[i], ItemPath{path, i, {}});
}

// An absent list has nothing to check and stays absent; it is not turned into an empty one. A
// present list goes to the overload above, which must therefore be declared first.
template <typename List, typename Each>
void ForItems(std::optional<List>& list, std::string_view path, Each each) {
    if (list) ForItems(*list, path, each);
}

// Collects the first value that cannot be repaired; later checks do nothing once one is found.
class Checker {
public:
    template <typename Path>
    void Amount(const Data::ScientificNotationData& amount, const Path& path) {
        if (_problem) return;
        // The mantissa is judged first, so an amount wrong in both ways is reported for its
        // mantissa. The order is compared with both limits instead of through its absolute value,
        // which the lowest int does not have. An order of exactly MaxSavedOrder still passes.
        if (!std::isfinite(amount.Mantissa)) Fail(Text(path), "has a non-finite mantissa");
        else if (amount.Order > MaxSavedOrder || amount.Order < -MaxSavedOrder)
            Fail(Text(path), "has an order out of range (" + std::to_string(amount.Order) + ")");
    }

    void Finite(double value, std::string_view path) {
        if (!_problem && !std::isfinite(value)) Fail(Text(path), "is not a finite number");
    }

    std::optional<std::string> Problem() const { return _problem; }

private:
    // Overwrites whatever is there, so a caller has to test _problem first to keep the earliest
    // finding.
    void Fail(const std::string& path, const std::string& what) { _problem = path + " " + what; }

    std::optional<std::string> _problem;
};

// Brings values into range and writes one line per change.
class Repairer {
public:
    // Zero itself is in range and adds no line. Number is deduced from the field, so the same code
    // serves counts, file times and doubles.
    template <typename Number, typename Path>
    void AtLeastZero(Number& value, const Path& path) {
        if (value < 0) Change(value, Number{0}, path);
    }

    // A level can be wrong at either end, and only the upper one gets a reason: with a cap of 100,
    // a saved 120 is listed as "120 brought to 100 (above its cap)", while -3 is listed as "-3
    // brought to 0".
    template <typename Path>
    void Level(int& value, int cap, const Path& path) {
        const int clamped = LevelCaps::Clamp(value, cap);
        if (clamped != value) Change(value, clamped, path, value > cap ? " (above its cap)" : "");
    }

    template <typename Path>
    void Amount(Data::ScientificNotationData& amount, const Path& path) {
        // The sign of the whole amount is that of its mantissa; a negative order only means a
        // small number and is left alone.
        if (!(amount.Mantissa < 0)) return;
        _lines.push_back(Text(path) + ": negative amount brought to 0");
        // The order is reset along with the mantissa, so a mantissa of -2 with order 6 does not
        // leave a zero that still has order 6.
        amount = Data::ScientificNotationData();
    }

    // Moves the list out, so call it once, after the last repair.
    std::vector<std::string> Lines() { return std::move(_lines); }

private:
    template <typename Number, typename Path>
    void Change(Number& value, Number to, const Path& path, std::string_view why = "") {
        // The line is built before the assignment because it quotes the old value. For doubles
        // std::to_string writes six decimals: -1.5 gives "-1.500000 brought to 0.000000".
        _lines.push_back(Text(path) + ": " + std::to_string(value) + " brought to " + std::to_string(to) +
                         std::string(why));
        value = to;
    }

    std::vector<std::string> _lines;
};

}  // namespace

// Every check runs even after a failure, but those after the first do nothing, so the order of the
// calls decides which problem is reported. Integer fields are absent because they cannot be
// non-finite.
std::optional<std::string> FindImpossibleValue(const Data::SavedData& d) {
    Checker c;
    c.Amount(d.Currency.Coins, "Currency.Coins");
    c.Amount(d.Currency.KnowledgePoints, "Currency.KnowledgePoints");
    c.Finite(d.Prestige.Value, "Prestige.Value");
    ForItems(d.Researches.ResearchCollection, "Researches.ResearchCollection",
             [&](const auto& r, const ItemPath& p) { c.Amount(r.ResearchPoints, p.With(".ResearchPoints")); });
    c.Finite(d.OfflineEarnings.Seconds, "OfflineEarnings.Seconds");
    c.Amount(d.OfflineEarnings.Coins, "OfflineEarnings.Coins");
    c.Amount(d.OfflineEarnings.ResearchPoints, "OfflineEarnings.ResearchPoints");
    c.Amount(d.OfflineEarnings.KnowledgePoints, "OfflineEarnings.KnowledgePoints");
    c.Finite(d.Statistics.SecondsPlayed, "Statistics.SecondsPlayed");
    c.Amount(d.Statistics.CoinsEarnedThisRun, "Statistics.CoinsEarnedThisRun");
    c.Amount(d.Statistics.CoinsEarnedInAll, "Statistics.CoinsEarnedInAll");
    c.Amount(d.Statistics.BestCoinsPerMinute, "Statistics.BestCoinsPerMinute");
    return c.Problem();
}

// The lines come out in the order of the calls below, and list items in index order.
std::vector<std::string> RepairSavedData(Data::SavedData& d) {
    Repairer r;
    r.AtLeastZero(d.SystemData.DateSaved, "SystemData.DateSaved");
    r.AtLeastZero(d.SystemData.LatestTime, "SystemData.LatestTime");
    r.AtLeastZero(d.Currency.Gems, "Currency.Gems");
    r.Amount(d.Currency.Coins, "Currency.Coins");
    r.Amount(d.Currency.KnowledgePoints, "Currency.KnowledgePoints");
    ForItems(d.Resources.ResourceCollection, "Resources.ResourceCollection",
             [&](auto& x, const ItemPath& p) { r.AtLeastZero(x.Value, p.With(".Value")); });
    // The research level counts from 1; a saved 0 is a new game's and loads as 1.
    r.Level(d.Researches.ResearchLevel, LevelCaps::Research, "Researches.ResearchLevel");
    ForItems(d.Researches.ResearchCollection, "Researches.ResearchCollection",
             [&](auto& x, const ItemPath& p) { r.Amount(x.ResearchPoints, p.With(".ResearchPoints")); });
    ForItems(d.Factories.FactoryCollection, "Factories.FactoryCollection",
             [&](auto& x, const ItemPath& p) { r.Level(x.Level, LevelCaps::Factory, p.With(".Level")); });
    ForItems(d.AutoTrade.AutoTradeCollection, "AutoTrade.AutoTradeCollection", [&](auto& x, const ItemPath& p) {
        r.Level(x.Level, LevelCaps::AutoTrade, p.With(".Level"));
        // Only the lower end is handled here, since the upper one depends on the levels bought.
        r.AtLeastZero(x.ActiveMerchants, p.With(".ActiveMerchants"));
    });
    ForItems(d.AutoBuilding.AutoBuildingCollection, "AutoBuilding.AutoBuildingCollection",
             [&](auto& x, const ItemPath& p) {
                 r.Level(x.Level, LevelCaps::AutoBuilding, p.With(".Level"));
                 r.AtLeastZero(x.TargetLevel, p.With(".TargetLevel"));
             });
    ForItems(d.Knowledges.KnowledgesCollection, "Knowledges.KnowledgesCollection", [&](auto& x, const ItemPath& p) {
        // The two levels of an item have separate caps and are repaired independently, so one item
        // can add two lines.
        r.Level(x.Level, LevelCaps::Knowledge, p.With(".Level"));
        r.Level(x.BonusLevel, LevelCaps::KnowledgeBonus, p.With(".BonusLevel"));
    });
    r.AtLeastZero(d.Tutorial.Number, "Tutorial.Number");
    r.AtLeastZero(d.Session.LastDay, "Session.LastDay");
    r.AtLeastZero(d.DailyBonus.TotalDaysReceived, "DailyBonus.TotalDaysReceived");
    r.AtLeastZero(d.DailyBonus.DaysReceived, "DailyBonus.DaysReceived");
    r.AtLeastZero(d.DailyBonus.DateNextReceive, "DailyBonus.DateNextRecive");
    r.AtLeastZero(d.FreeDailyChest.DateReceived, "FreeDailyChest.DateRecived");
    r.AtLeastZero(d.FreeDailyChest.Day, "FreeDailyChest.Day");
    r.AtLeastZero(d.FreeDailyChest.CalendarDateReceived, "FreeDailyChest.CalendarDateRecived");
    r.AtLeastZero(d.DailyOffer.Step, "DailyOffer.Step");
    r.AtLeastZero(d.DailyOffer.CountImpression, "DailyOffer.CountImpression");
    r.AtLeastZero(d.DailyOffer.OfferNumber, "DailyOffer.OfferNumber");
    ForItems(d.Boosters.Boosters, "Boosters.Boosters",
             [&](auto& x, const ItemPath& p) { r.AtLeastZero(x.EndTime, p.With(".EndTime")); });
    // This is a double, so a negative infinity would also become 0 here; FindImpossibleValue
    // reports it only if it sees the record before this pass.
    r.AtLeastZero(d.OfflineEarnings.Seconds, "OfflineEarnings.Seconds");
    r.Amount(d.OfflineEarnings.Coins, "OfflineEarnings.Coins");
    r.Amount(d.OfflineEarnings.ResearchPoints, "OfflineEarnings.ResearchPoints");
    r.Amount(d.OfflineEarnings.KnowledgePoints, "OfflineEarnings.KnowledgePoints");
    r.AtLeastZero(d.Statistics.SecondsPlayed, "Statistics.SecondsPlayed");
    r.Amount(d.Statistics.CoinsEarnedThisRun, "Statistics.CoinsEarnedThisRun");
    r.Amount(d.Statistics.CoinsEarnedInAll, "Statistics.CoinsEarnedInAll");
    r.AtLeastZero(d.Statistics.PrestigeResets, "Statistics.PrestigeResets");
    r.AtLeastZero(d.Statistics.FactoriesBuilt, "Statistics.FactoriesBuilt");
    r.Amount(d.Statistics.BestCoinsPerMinute, "Statistics.BestCoinsPerMinute");
    return r.Lines();
}

}  // namespace Game
