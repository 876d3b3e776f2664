/*
 * Day files are read one by one into a list that is sorted at the end; gaps and repeated days pass
 * unchecked.
 */
#include "app/daily_bonus_days.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "rewards/reward_data_json.h"

namespace Game {

std::vector<DailyBonusDay> LoadDailyBonusDays(const Platform::IAssets& assets) {
    std::vector<DailyBonusDay> days;
    for (const std::string& path : assets.List("DailyBonus")) {
        const auto text = assets.LoadText(path);
        // A listed path that yields no text is skipped, not treated as an error.
        if (!text) continue;
        try {
            const nlohmann::json json = nlohmann::json::parse(*text);
            DailyBonusDay day;
            day.Day = json.at("Day").get<int>();
            day.RewardDataCollection = ExtendedRewardListFromJson(json.at("RewardDataCollection"));
            days.push_back(std::move(day));
        } catch (const std::exception& error) {
            // Parse errors, absent keys and wrong types all leave as one exception type.
            throw std::invalid_argument(path + ": " + error.what());
        }
    }
    std::stable_sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.Day < b.Day; });
    return days;
}

}  // namespace Game
