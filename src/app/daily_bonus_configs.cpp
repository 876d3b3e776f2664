/*
 * Turns the authored day files into checked DailyBonusConfig values. ReadConfig handles one file's
 * text, the loop then checks the numbering across the whole list, and the paths kept for error
 * messages are dropped on return.
 */
#include "app/daily_bonus_configs.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "production/catalogue_error.h"
#include "rewards/content_fields.h"
#include "rewards/reward_json.h"

namespace Game {

namespace {

DailyBonusConfig ReadConfig(const std::string& text) {
    const nlohmann::json json = ParseContentObject(text);
    DailyBonusConfig config;
    config.Day = ReadContentInt(json, "Day", 0, true, 1);
    config.Line = ReadContentInt(json, "Line", 1, false, 1);
    const int type = ReadContentInt(json, "Type", 0, false, 0);
    // Checked before the cast, which would otherwise let through a number that matches no
    // enumerator.
    if (type > static_cast<int>(DailyBonusType::Big))
        throw std::invalid_argument(fmt::format("Type is {}, it must be 0 (Small), 1 (Middle) or 2 (Big)", type));
    config.Type = static_cast<DailyBonusType>(type);
    config.Icon = ReadContentText(json, "Icon");
    config.SmallIcon = ReadContentText(json, "SmallIcon");
    config.Count = ReadContentInt(json, "Count", 0, false, 0);
    const auto rewards = json.find("RewardDataCollection");
    // A missing list is passed on as JSON null, so the list reader alone decides what absence
    // means.
    config.RewardDataCollection =
        ExtendedRewardListFromJson(rewards == json.end() ? nlohmann::json() : *rewards);
    return config;
}

}  // namespace

std::vector<DailyBonusConfig> LoadDailyBonusConfigs(const Platform::IAssets& assets) {
    auto days = LoadContentFolder<DailyBonusConfig>(
        assets, DailyBonusFolder, ReadConfig, [](const DailyBonusConfig& day) { return day.Day; },
        "the daily-bonus calendar has no days", "day");
    for (std::size_t i = 0; i < days.size(); ++i) {
        // With days 1, 2 and 4, index 2 expects 3, so the error names the file of day 4 and
        // reports day 3 missing.
        const int expected = static_cast<int>(i) + 1;
        if (days[i].config.Day != expected)
            throw CatalogueError(fmt::format("{}: day {} follows a gap, day {} is missing", days[i].path,
                                             days[i].config.Day, expected));
    }
    return ContentConfigs(std::move(days));
}

}  // namespace Game
