#include "core/enums.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {
enum class Kind { Null = 0, Coin = 1, Research = 2, AutoTrade = 3, Knowledge = 4 };
enum class Gapped : unsigned { None = 0, First = 1, Far = 3 };
}  // namespace

template <>
struct EnumNames<Kind> {
    static constexpr std::array<std::string_view, 5> names{"NULL", "Coin", "Research", "AutoTrade",
                                                           "Knowledge"};
};
template <>
struct EnumNames<Gapped> {
    static constexpr std::array<const char*, 4> names{"None", "First", "", "Far"};
};

namespace {

TEST(EnumsTest, FindsTheMemberByItsExactName) {
    EXPECT_EQ(Enums::GetType<Kind>("Coin"), Kind::Coin);
    EXPECT_EQ(Enums::GetType<Kind>(std::string("Knowledge")), Kind::Knowledge);
    EXPECT_EQ(Enums::GetType<Kind>("NULL"), Kind::Null);
    EXPECT_EQ(Enums::GetType<Gapped>("Far"), Gapped::Far);
}

TEST(EnumsTest, AnUnknownNameGivesTheZeroMember) {
    EXPECT_EQ(Enums::GetType<Kind>("coin"), Kind::Null);
    EXPECT_EQ(Enums::GetType<Kind>("Coin "), Kind::Null);
    EXPECT_EQ(Enums::GetType<Kind>(""), Kind::Null);
    EXPECT_EQ(Enums::GetType<Gapped>(""), Gapped::None);
}

TEST(EnumsTest, AMissingNameIsAnError) {
    const char* missing = nullptr;
    try {
        Enums::GetType<Kind>(missing);
        FAIL() << "a missing name was read";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value can not is null");
    }
}

TEST(EnumsTest, WritesTheNameBack) {
    EXPECT_EQ(Enums::GetName(Kind::AutoTrade), "AutoTrade");
    EXPECT_EQ(Enums::GetName(Kind::Null), "NULL");
    EXPECT_EQ(Enums::GetName(static_cast<Kind>(9)), "9");
    EXPECT_EQ(Enums::GetName(Gapped::Far), "Far");
    EXPECT_EQ(Enums::GetName(static_cast<Gapped>(2)), "2");
}

}  // namespace
