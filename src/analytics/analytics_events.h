#pragma once

#include <string>
#include <string_view>

namespace Game::Analytics::Events {

// The names of the game's analytics events. Names that carry an id or a count have it in
// decimal at the end.
inline std::string FactoryFirstUpgrade(int factoryId) {
    return "Factory_First_Upgrade_" + std::to_string(factoryId);
}
inline std::string FactoryUpgrade(int factoryId) {
    return "Factory_Upgrade_" + std::to_string(factoryId);
}
inline std::string DailyBonus(int daysReceived) {
    return "Daily_Bonus_" + std::to_string(daysReceived);
}
inline std::string TutorialEnded(int number) {
    return "Tutorial_Ended_" + std::to_string(number);
}
inline std::string PurchaseInGame(std::string_view productId) {
    return "Purchase_InGame_" + std::string(productId);
}
inline std::string PurchaseReal(std::string_view productId) {
    return "Purchase_Real_" + std::string(productId);
}

inline constexpr const char* AdsDailyBonus = "Ads_Daily_Bonus";
inline constexpr const char* WinOpenFreeDailyChest = "Win_Open_Free_Daily_Chest";
inline constexpr const char* WinOpenOfflineEarnings = "Win_Open_Offline_Earnings";
inline constexpr const char* PurchaseInGameOfflineEarnings = "Purchase_InGame_Offline_Earnings";
inline constexpr const char* PurchaseInGamePrestige = "Purchase_InGame_Prestige";
inline constexpr const char* WinOpenRateGame = "Win_Open_Rate_Game";
inline constexpr const char* RateGame = "Rate_Game";
// The default event of a watched rewarded ad.
inline constexpr const char* Ads = "Ads";

}  // namespace Game::Analytics::Events
