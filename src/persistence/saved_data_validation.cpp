#include "persistence/saved_data_validation.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace Game {

namespace {

// Collects the first problem; later checks do nothing once one is found.
class Checker {
public:
    void NotNegative(std::int64_t value, std::string_view path) {
        if (value < 0) Fail(path, "is negative (" + std::to_string(value) + ")");
    }

    void Amount(const Data::ScientificNotationData& amount, std::string_view path) {
        if (!std::isfinite(amount.Mantissa)) Fail(path, "has a non-finite mantissa");
        else if (amount.Mantissa < 0) Fail(path, "is negative");
    }

    void Finite(double value, std::string_view path) {
        if (!std::isfinite(value)) Fail(path, "is not a finite number");
    }

    template <typename List, typename Each>
    void Items(const List& list, std::string_view path, Each each) {
        for (std::size_t i = 0; i < list.size() && !_problem; ++i)
            each(list[i], std::string(path) + "[" + std::to_string(i) + "]");
    }

    std::optional<std::string> Problem() const { return _problem; }

private:
    void Fail(std::string_view path, const std::string& what) {
        if (!_problem) _problem = std::string(path) + " " + what;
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
    c.Items(d.Resources.ResourceCollection, "Resources.ResourceCollection", [&](const auto& r, const std::string& p) {
        c.NotNegative(r.Value, p + ".Value");
    });
    c.NotNegative(d.Researches.ResearchLevel, "Researches.ResearchLevel");
    c.Items(d.Researches.ResearchCollection, "Researches.ResearchCollection", [&](const auto& r, const std::string& p) {
        c.Amount(r.ResearchPoints, p + ".ResearchPoints");
    });
    c.Items(d.Factories.FactoryCollection, "Factories.FactoryCollection", [&](const auto& f, const std::string& p) {
        c.NotNegative(f.Level, p + ".Level");
    });
    c.Items(d.AutoTrade.AutoTradeCollection, "AutoTrade.AutoTradeCollection", [&](const auto& a, const std::string& p) {
        c.NotNegative(a.Level, p + ".Level");
        c.NotNegative(a.ActiveMerchants, p + ".ActiveMerchants");
    });
    c.Items(d.AutoBuilding.AutoBuildingCollection, "AutoBuilding.AutoBuildingCollection",
            [&](const auto& a, const std::string& p) {
                c.NotNegative(a.Level, p + ".Level");
                c.NotNegative(a.TargetLevel, p + ".TargetLevel");
            });
    c.Items(d.Knowledges.KnowledgesCollection, "Knowledges.KnowledgesCollection", [&](const auto& k, const std::string& p) {
        c.NotNegative(k.Level, p + ".Level");
        c.NotNegative(k.BonusLevel, p + ".BonusLevel");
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
    c.Items(d.Boosters.Boosters, "Boosters.Boosters", [&](const auto& b, const std::string& p) {
        c.NotNegative(b.EndTime, p + ".EndTime");
    });
    return c.Problem();
}

}  // namespace Game
