#include "persistence/saved_data_validation.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace Game {

namespace {

// Where a value sits; turned into text only when the value is wrong, so checking a sound
// record allocates nothing.
struct ItemPath {
    std::string_view List;
    std::size_t Index = 0;
    std::string_view Field;

    ItemPath With(std::string_view field) const { return {List, Index, field}; }
};

std::string Text(std::string_view path) { return std::string(path); }
std::string Text(const ItemPath& path) {
    return std::string(path.List) + "[" + std::to_string(path.Index) + "]" + std::string(path.Field);
}

// Collects the first problem; later checks do nothing once one is found.
class Checker {
public:
    template <typename Path>
    void NotNegative(std::int64_t value, const Path& path) {
        if (value < 0) Fail(Text(path), "is negative (" + std::to_string(value) + ")");
    }

    template <typename Path>
    void Amount(const Data::ScientificNotationData& amount, const Path& path) {
        if (!std::isfinite(amount.Mantissa)) Fail(Text(path), "has a non-finite mantissa");
        else if (amount.Mantissa < 0) Fail(Text(path), "is negative");
    }

    void Finite(double value, std::string_view path) {
        if (!std::isfinite(value)) Fail(Text(path), "is not a finite number");
    }

    template <typename List, typename Each>
    void Items(const List& list, std::string_view path, Each each) {
        for (std::size_t i = 0; i < list.size() && !_problem; ++i) each(list[i], ItemPath{path, i, {}});
    }

    std::optional<std::string> Problem() const { return _problem; }

private:
    void Fail(const std::string& path, const std::string& what) {
        if (!_problem) _problem = path + " " + what;
    }

    std::optional<std::string> _problem;
};

}  // namespace

std::optional<std::string> FindImpossibleValue(const Data::SavedData& d) {
    Checker c;
    c.NotNegative(d.SystemData.DateSaved, "SystemData.DateSaved");
    c.NotNegative(d.Currency.Gems, "Currency.Gems");
    c.Amount(d.Currency.Coins, "Currency.Coins");
    c.Amount(d.Currency.KnowledgePoints, "Currency.KnowledgePoints");
    c.Finite(d.Prestige.Value, "Prestige.Value");
    c.Items(d.Resources.ResourceCollection, "Resources.ResourceCollection", [&](const auto& r, const ItemPath& p) {
        c.NotNegative(r.Value, p.With(".Value"));
    });
    c.NotNegative(d.Researches.ResearchLevel, "Researches.ResearchLevel");
    c.Items(d.Researches.ResearchCollection, "Researches.ResearchCollection", [&](const auto& r, const ItemPath& p) {
        c.Amount(r.ResearchPoints, p.With(".ResearchPoints"));
    });
    c.Items(d.Factories.FactoryCollection, "Factories.FactoryCollection", [&](const auto& f, const ItemPath& p) {
        c.NotNegative(f.Level, p.With(".Level"));
    });
    c.Items(d.AutoTrade.AutoTradeCollection, "AutoTrade.AutoTradeCollection", [&](const auto& a, const ItemPath& p) {
        c.NotNegative(a.Level, p.With(".Level"));
        c.NotNegative(a.ActiveMerchants, p.With(".ActiveMerchants"));
    });
    c.Items(d.AutoBuilding.AutoBuildingCollection, "AutoBuilding.AutoBuildingCollection",
            [&](const auto& a, const ItemPath& p) {
                c.NotNegative(a.Level, p.With(".Level"));
                c.NotNegative(a.TargetLevel, p.With(".TargetLevel"));
            });
    c.Items(d.Knowledges.KnowledgesCollection, "Knowledges.KnowledgesCollection", [&](const auto& k, const ItemPath& p) {
        c.NotNegative(k.Level, p.With(".Level"));
        c.NotNegative(k.BonusLevel, p.With(".BonusLevel"));
    });
    c.NotNegative(d.Tutorial.Number, "Tutorial.Number");
    c.NotNegative(d.Session.LastDay, "Session.LastDay");
    c.NotNegative(d.DailyBonus.TotalDaysReceived, "DailyBonus.TotalDaysReceived");
    c.NotNegative(d.DailyBonus.DaysReceived, "DailyBonus.DaysReceived");
    c.NotNegative(d.DailyBonus.DateNextRecive, "DailyBonus.DateNextRecive");
    c.NotNegative(d.FreeDailyChest.DateRecived, "FreeDailyChest.DateRecived");
    c.NotNegative(d.FreeDailyChest.Day, "FreeDailyChest.Day");
    c.NotNegative(d.DailyOffer.Step, "DailyOffer.Step");
    c.NotNegative(d.DailyOffer.CountImpression, "DailyOffer.CountImpression");
    c.NotNegative(d.DailyOffer.OfferNumber, "DailyOffer.OfferNumber");
    c.Items(d.Boosters.Boosters, "Boosters.Boosters", [&](const auto& b, const ItemPath& p) {
        c.NotNegative(b.EndTime, p.With(".EndTime"));
    });
    return c.Problem();
}

}  // namespace Game
