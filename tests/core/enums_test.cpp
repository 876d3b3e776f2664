/*
 * Checks the conversion between enum members and their names in both directions. Lookups go
 * through the names that an EnumNames specialisation supplies for each type, using the booster
 * types and a small local enum whose numbers have a hole. An unknown name falls back to the zero
 * member, while a null pointer is an error.
 */
#include "core/enums.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "boosters/booster_type.h"

namespace {
using Game::BoosterType;
// No member has the number 2, which lets the tests cover a value that lies inside the range but
// belongs to nothing.
enum class Gapped : unsigned { None = 0, First = 1, Far = 3 };
}  // namespace

// A specialisation cannot be written inside the anonymous namespace, so that namespace is closed
// before it and opened again after it. The position in the array is the member's number, so Far =
// 3 needs four entries for three members.
template <>
struct EnumNames<Gapped> {
    static constexpr std::array<const char*, 4> names{"None", "First", "", "Far"};
};

namespace {

// The booster types are read by their saved names, the zero member being "NULL".
TEST(EnumsTest, FindsTheMemberByItsExactName) {
    EXPECT_EQ(Enums::GetType<BoosterType>("Coin"), BoosterType::Coin);
    EXPECT_EQ(Enums::GetType<BoosterType>(std::string("Knowledge")), BoosterType::Knowledge);
    EXPECT_EQ(Enums::GetType<BoosterType>("NULL"), BoosterType::Null);
    EXPECT_EQ(Enums::GetType<Gapped>("Far"), Gapped::Far);
}

TEST(EnumsTest, AnUnknownNameGivesTheZeroMember) {
    // Case and trailing spaces count: neither "coin" nor "Coin " matches "Coin".
    EXPECT_EQ(Enums::GetType<BoosterType>("coin"), BoosterType::Null);
    EXPECT_EQ(Enums::GetType<BoosterType>("Coin "), BoosterType::Null);
    EXPECT_EQ(Enums::GetType<BoosterType>(""), BoosterType::Null);
    EXPECT_EQ(Enums::GetType<Gapped>(""), Gapped::None);
}

TEST(EnumsTest, AMissingNameIsAnError) {
    const char* missing = nullptr;
    try {
        Enums::GetType<BoosterType>(missing);
        FAIL() << "a missing name was read";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value can not is null");
    }
}

TEST(EnumsTest, WritesTheNameBack) {
    EXPECT_EQ(Enums::GetName(BoosterType::AutoTrade), "AutoTrade");
    EXPECT_EQ(Enums::GetName(BoosterType::Null), "NULL");
    // A number without a member is written as its digits, both past the last name, as here, and in
    // the hole at 2 below.
    EXPECT_EQ(Enums::GetName(static_cast<BoosterType>(9)), "9");
    EXPECT_EQ(Enums::GetName(Gapped::Far), "Far");
    EXPECT_EQ(Enums::GetName(static_cast<Gapped>(2)), "2");
}

}  // namespace
