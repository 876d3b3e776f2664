/*
 * Checks how parsed JSON becomes a list of rewards with icons. Well-formed entries keep their
 * order, type, count and icon, while malformed ones are refused with std::invalid_argument. The
 * text is parsed by nlohmann::json before the readers see it, so these tests are about the shape
 * and range of values, not about JSON syntax.
 */
#include "rewards/reward_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using nlohmann::json;

TEST(RewardDataJsonTest, AuthoredEntriesReadInOrderWithTheirIcons) {
    const auto rewards = ExtendedRewardListFromJson(json::parse(R"([
        {"_icon": "coins_big", "_rewardData": {"_rewardType": 2, "_count": 30}},
        {"_rewardData": {"_count": 15, "_rewardType": 53}},
        {"_icon": null, "_rewardData": {"_rewardType": 1, "_count": 1}}
    ])"));
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].Icon(), "coins_big");
    EXPECT_EQ(rewards[0].RewardData().RewardType(), RewardType::Coins);
    EXPECT_EQ(rewards[0].RewardData().Count(), 30);
    // An entry without an icon reads as an empty string, not as an error.
    EXPECT_EQ(rewards[1].Icon(), "");
    EXPECT_EQ(rewards[1].RewardData().RewardType(), RewardType::AutoTradeBooster);
    EXPECT_EQ(rewards[1].RewardData().Count(), 15);
    EXPECT_EQ(rewards[2].RewardData().RewardType(), RewardType::Gems);
    // A default-constructed json is null, and null counts as an empty list.
    EXPECT_TRUE(ExtendedRewardListFromJson(json()).empty());
}

TEST(RewardDataJsonTest, MalformedEntriesAreRefusedWithTheMemberNamed) {
    struct Case {
        const char* text;
        const char* member;
    };
    // A count must be a whole number: 2.5 is refused, -5 is below the range, and 9999999999 does
    // not fit a 32-bit int, whose largest value is 2147483647. Types 99 and 5 are whole numbers
    // but not accepted reward types, so their message must include the number too.
    for (const Case& c :
         {Case{R"({"_icon": "x"})", "_rewardData"}, Case{R"({"_rewardData": {"_count": 1}})", "_rewardType"},
          Case{R"({"_rewardData": {"_rewardType": 1, "_count": 2.5}})", "_count"},
          Case{R"({"_rewardData": {"_rewardType": "Gems", "_count": 2}})", "_rewardType"},
          Case{R"({"_rewardData": {"_rewardType": 1, "_count": 9999999999}})", "_count"},
          Case{R"({"_rewardData": {"_rewardType": 2, "_count": -5}})", "_count"},
          Case{R"({"_rewardData": {"_rewardType": 99, "_count": 5}})", "_rewardType 99"},
          Case{R"({"_rewardData": {"_rewardType": 5, "_count": 5}})", "_rewardType 5"},
          Case{R"({"_icon": 5, "_rewardData": {"_rewardType": 1, "_count": 2}})", "_icon"},
          Case{R"([1, 2])", "object"}}) {
        SCOPED_TRACE(c.text);
        try {
            ExtendedRewardDataFromJson(json::parse(c.text));
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.member), std::string::npos) << error.what();
        }
    }
    // Unlike null, an object is refused where a list is expected; it is not read as a list of one.
    EXPECT_THROW(ExtendedRewardListFromJson(json::parse(R"({"a": 1})")), std::invalid_argument);
}

}  // namespace
}  // namespace Game
