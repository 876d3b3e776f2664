#include "app/daily_bonus_configs.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "production/catalogue_error.h"
#include "rewards/reward_data_json.h"

namespace Game {

namespace {

int ReadInt(const nlohmann::json& json, const char* name, int fallback, bool required, int minimum) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        if (required) throw std::invalid_argument(fmt::format("missing {}", name));
        return fallback;
    }
    if (!it->is_number_integer()) throw std::invalid_argument(fmt::format("{} is not a whole number", name));
    const auto value = it->get<std::int64_t>();
    if (value < minimum || value > std::numeric_limits<int>::max())
        throw std::invalid_argument(fmt::format("{} is {}, it must be at least {}", name, value, minimum));
    return static_cast<int>(value);
}

std::string ReadText(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::invalid_argument(fmt::format("{} is not a text", name));
    return it->get<std::string>();
}

DailyBonusConfig ReadConfig(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("not a JSON object");
    DailyBonusConfig config;
    config.Day = ReadInt(json, "Day", 0, true, 1);
    config.Line = ReadInt(json, "Line", 1, false, 1);
    const int type = ReadInt(json, "Type", 0, false, 0);
    if (type > static_cast<int>(DailyBonusType::Big))
        throw std::invalid_argument(fmt::format("Type is {}, it must be 0 (Small), 1 (Middle) or 2 (Big)", type));
    config.Type = static_cast<DailyBonusType>(type);
    config.Icon = ReadText(json, "Icon");
    config.SmallIcon = ReadText(json, "SmallIcon");
    config.Count = ReadInt(json, "Count", 0, false, 0);
    const auto rewards = json.find("RewardDataCollection");
    config.RewardDataCollection =
        ExtendedRewardListFromJson(rewards == json.end() ? nlohmann::json() : *rewards);
    return config;
}

}  // namespace

std::vector<DailyBonusConfig> LoadDailyBonusConfigs(const Platform::IAssets& assets) {
    struct Loaded {
        std::string path;
        DailyBonusConfig config;
    };
    std::vector<Loaded> days;
    for (const std::string& path : assets.List(DailyBonusFolder)) {
        const auto text = assets.LoadText(path);
        if (!text) throw CatalogueError(path + ": cannot be read");
        try {
            days.push_back({path, ReadConfig(*text)});
        } catch (const std::exception& error) {
            throw CatalogueError(path + ": " + error.what());
        }
    }
    if (days.empty()) throw CatalogueError(fmt::format("{}/: the daily-bonus calendar has no days", DailyBonusFolder));

    std::stable_sort(days.begin(), days.end(), [](const Loaded& a, const Loaded& b) { return a.config.Day < b.config.Day; });
    for (std::size_t i = 0; i < days.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        const int day = days[i].config.Day;
        if (day == expected) continue;
        if (day < expected)
            throw CatalogueError(fmt::format("{}: day {} is also in {}", days[i].path, day, days[i - 1].path));
        throw CatalogueError(fmt::format("{}: day {} follows a gap, day {} is missing", days[i].path, day, expected));
    }

    std::vector<DailyBonusConfig> configs;
    configs.reserve(days.size());
    for (Loaded& loaded : days) configs.push_back(std::move(loaded.config));
    return configs;
}

}  // namespace Game
