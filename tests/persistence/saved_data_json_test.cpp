/*
 * Checks the conversion of save records to and from JSON text: exact output, lossless round trips,
 * tolerance for absent or unknown members, and rejection of wrong types. The tests feed ToJson
 * with sample records, a starting record or a small record built in place, and FromJson with that
 * output or with hand-written text. Comparing text with text covers the whole record at once,
 * while checks on single fields catch a value that both directions lose. The last tests cover the
 * messages of SavedDataFormatError and the identifiers that StartingSavedData hands out.
 */
#include "persistence/saved_data_json.h"
#include "persistence/starting_saved_data.h"
#include "sample_saved_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <regex>
#include <set>

namespace Game {
namespace {

using Data::SavedData;

TEST(SavedDataJson, StartingRecordWritesEveryFieldInDeclaredOrderWithEmptyLists) {
    // The identifier differs on every GetData call, so one record is kept and its own Guid is
    // spliced into the expected text.
    SavedData start = StartingSavedData().GetData();
    const std::string expected =
        R"({"SystemData":{"Guid":")" + start.SystemData.Guid +
        R"(","DateSaved":0,"LatestTime":0},"Currency":{"Gems":0,"Coins":{"Mantissa":1.5,"Order":1},)"
        R"("KnowledgePoints":{"Mantissa":5.5,"Order":1}},"Prestige":{"Value":1.0},)"
        R"("Resources":{"ResourceCollection":[]},"Researches":{"ResearchLevel":0,"ResearchCollection":[]},)"
        R"("Factories":{"FactoryCollection":[]},"AutoTrade":{"AutoTradeCollection":[]},)"
        R"("AutoBuilding":{"IsActive":false,"AutoBuildingCollection":[]},"Knowledges":{"KnowledgesCollection":[]},)"
        R"("Tutorial":{"IsNeed":true,"Number":0},"Session":{"LastDay":0},)"
        R"("DailyBonus":{"TotalDaysReceived":0,"DaysReceived":0,"DateNextRecive":0},)"
        R"("FreeDailyChest":{"DateRecived":0,"Day":0,"CalendarDateRecived":0},)"
        R"("DailyOffer":{"Step":0,"CountImpression":0,"OfferNumber":0,"IsResived":false,"IsShowed":false},)"
        R"("Boosters":{"Boosters":[]},"Analytics":{"FirstUpgradedFactories":{"Values":[]}},)"
        R"("OfflineEarnings":{"Seconds":0.0,"Coins":{"Mantissa":0.0,"Order":0},)"
        R"("ResearchPoints":{"Mantissa":0.0,"Order":0},"KnowledgePoints":{"Mantissa":0.0,"Order":0}},)"
        R"("Purchases":{"Transactions":[]},)"
        R"("Statistics":{"SecondsPlayed":0.0,"CoinsEarnedThisRun":{"Mantissa":0.0,"Order":0},)"
        R"("CoinsEarnedInAll":{"Mantissa":0.0,"Order":0},"PrestigeResets":0,"FactoriesBuilt":0,)"
        R"("BestCoinsPerMinute":{"Mantissa":0.0,"Order":0}}})";
    // The whole text is compared, so adding, renaming or moving a field of the record has to be
    // followed in the literal above.
    EXPECT_EQ(ToJson(start), expected);
}

TEST(SavedDataJson, NestedRecordsAndListItemsKeepTheirFieldOrder) {
    SavedData d = Testing::SampleSavedData();
    // A short mantissa replaces the sample's 1.2345678901234567 to keep the expected fragment easy
    // to read.
    d.Currency.Coins = {1.5, 4};
    const std::string text = ToJson(d);
    EXPECT_NE(text.find(R"("Coins":{"Mantissa":1.5,"Order":4})"), std::string::npos);
    EXPECT_NE(text.find(R"("FactoryCollection":[{"Id":1,"Level":12},{"Id":3,"Level":1}])"), std::string::npos);
    EXPECT_NE(text.find(R"({"Id":2,"IsResearched":false,"ResearchPoints":{"Mantissa":3.0000000000000004,"Order":12}})"),
              std::string::npos);
    EXPECT_NE(text.find(R"("Boosters":{"Boosters":[{"Type":"Coin","EndTime":133497150000000000},)"), std::string::npos);
}

TEST(SavedDataJson, RoundTripKeepsEveryFieldAndTheText) {
    const SavedData original = Testing::SampleSavedData();
    const std::string text = ToJson(original);
    const SavedData back = FromJson<SavedData>(text);
    // Equal text alone would not reveal a field that the writer leaves out, since it would be
    // missing from both texts. The field checks below compare with the original record or with the
    // sample's literal values for that reason.
    EXPECT_EQ(ToJson(back), text);
    EXPECT_EQ(back.SystemData.Guid, original.SystemData.Guid);
    EXPECT_EQ(back.Currency.Coins.Mantissa, original.Currency.Coins.Mantissa);
    // The list is optional, so the test has to stop here when it is absent; the next lines
    // dereference it.
    ASSERT_TRUE(back.AutoBuilding.AutoBuildingCollection.has_value());
    EXPECT_EQ(back.AutoBuilding.AutoBuildingCollection->size(), 2u);
    EXPECT_EQ(back.AutoBuilding.AutoBuildingCollection->at(0).TargetLevel, 25);
    EXPECT_EQ(back.DailyOffer.IsReceived, true);
    EXPECT_EQ(back.Analytics.FirstUpgradedFactories.Values, (std::vector<int>{1, 3}));
    EXPECT_EQ(back.Statistics.SecondsPlayed, 5400.5);
    EXPECT_EQ(back.Statistics.CoinsEarnedInAll, (Data::ScientificNotationData{2.5, 9}));
    EXPECT_EQ(back.Statistics.PrestigeResets, 2);
    EXPECT_EQ(back.Statistics.FactoriesBuilt, 7);
}

TEST(SavedDataJson, AnOlderSaveWithoutStatisticsStartsEveryFigureAtZero) {
    std::string text = ToJson(Testing::SampleSavedData());
    const std::size_t at = text.find(R"(,"Statistics":)");
    ASSERT_NE(at, std::string::npos);
    // Cuts from the comma before Statistics to the end of the text and closes the outer object
    // again. This gives valid JSON because Statistics is the last member written; a member added
    // after it would be cut off too.
    text = text.substr(0, at) + "}";
    const SavedData back = FromJson<SavedData>(text);
    EXPECT_EQ(back.Statistics.SecondsPlayed, 0.0);
    EXPECT_TRUE(back.Statistics.CoinsEarnedInAll.ToScn().IsZero());
    EXPECT_EQ(back.Statistics.PrestigeResets, 0);
    EXPECT_EQ(back.Statistics.FactoriesBuilt, 0);
}

TEST(SavedDataJson, PreviousRecordRoundTripKeepsTheText) {
    const std::string text = ToJson(Testing::SamplePreviousSavedData());
    // rfind with position 0 can match only at the very start, so this is a prefix test: DateSaved
    // must come first and Tutorial second.
    EXPECT_EQ(text.rfind(R"({"DateSaved":133497000000000000,"Tutorial":{"IsNeed":false,"Number":9},)", 0), 0u);
    // The key is matched exactly as previous saves spell it; correcting the spelling would make
    // the reader miss the list in those saves.
    EXPECT_NE(text.find(R"("AutoBuidingCollection":[{"UID":1,"Level":7,"TargetLevel":30},)"), std::string::npos);
    EXPECT_EQ(ToJson(FromJson<Data::Previous::SavedDataPrevious>(text)), text);
}

TEST(SavedDataJson, DoublesReadBackBitForBitAndStayDoubles) {
    // The values cover whole numbers, which must not turn into integers, 0.1, which has no exact
    // binary form, the smallest and largest positive doubles, and negative zero.
    // 1.2000000476837158 is what the float 1.2f becomes when widened to double.
    const double cases[] = {1.0, 15.0, 0.1, 1.2000000476837158, 9.999999999999998, 1e300, 1e-300,
                            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                            123456789012345680.0, -0.0};
    for (const double value : cases) {
        SavedData d{};
        d.Prestige.Value = value;
        const std::string text = ToJson(d);
        // Finds the number by its surroundings: it begins right after the Value key and runs to
        // the next closing brace, which works because Value is the single member of Prestige.
        const auto start = text.find(R"("Prestige":{"Value":)") + std::strlen(R"("Prestige":{"Value":)");
        const std::string number = text.substr(start, text.find('}', start) - start);
        // A point or an exponent marks the number as a double, so 15.0 must not be written as 15.
        EXPECT_NE(number.find_first_of(".eE"), std::string::npos) << number;
        const double back = FromJson<SavedData>(text).Prestige.Value;
        // Compares bytes because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << number;
        EXPECT_EQ(ToJson(FromJson<SavedData>(text)), text);
    }
}

TEST(SavedDataJson, StringsAreEscapedAndReadBackUnchanged) {
    SavedData d{};
    // The first string mixes characters that JSON must escape with a two-byte UTF-8 letter. The
    // second holds 0xFF, a byte that never occurs in valid UTF-8.
    d.Boosters.Boosters = {{"Co\"in\\ \n\t\x01 \xC3\xA9", 1}, {"bad \xFF byte", 2}};
    const std::string text = ToJson(d);
    EXPECT_NE(text.find(R"("Co\"in\\ \n\t\u0001 )"), std::string::npos) << text;
    const SavedData back = FromJson<SavedData>(text);
    EXPECT_EQ(back.Boosters.Boosters[0].Type, d.Boosters.Boosters[0].Type);
    EXPECT_EQ(back.Boosters.Boosters[1].Type, "bad \xEF\xBF\xBD byte");  // replaced, still readable
    // The text is stable from the first write on: the replacement character EF BF BD is itself
    // valid UTF-8, so a second write has nothing left to replace.
    EXPECT_EQ(ToJson(back), text);
}

TEST(SavedDataJson, ReadingTakesAnyOrderIgnoresUnknownMembersAndLeavesMissingOnesZero) {
    // The input puts Order before Mantissa and Level before Id, adds unknown members at the top
    // level and inside a list item, and gives whole numbers where doubles are stored.
    const SavedData d = FromJson<SavedData>(
        R"({"Extra":{"deep":[1,2,{"x":null}]},"Currency":{"Coins":{"Order":3,"Mantissa":2},"Gems":5},)"
        R"("Factories":{"FactoryCollection":[{"Level":7,"Id":2,"Colour":"red"}]},)"
        R"("Prestige":{"Value":3},"Tutorial":{"Number":4}})");
    EXPECT_EQ(d.Currency.Gems, 5);
    EXPECT_EQ(d.Currency.Coins.Mantissa, 2.0);
    EXPECT_EQ(d.Currency.Coins.Order, 3);
    // A missing member reads as zero, not as its value in a new game, where this mantissa is 5.5.
    // The same goes for IsNeed below, which a new game sets to true.
    EXPECT_EQ(d.Currency.KnowledgePoints.Mantissa, 0.0);
    ASSERT_EQ(d.Factories.FactoryCollection.size(), 1u);
    EXPECT_EQ(d.Factories.FactoryCollection[0].Id, 2);
    EXPECT_EQ(d.Factories.FactoryCollection[0].Level, 7);
    EXPECT_EQ(d.Prestige.Value, 3.0);
    EXPECT_FALSE(d.Tutorial.IsNeed);
    EXPECT_EQ(d.Tutorial.Number, 4);
    EXPECT_TRUE(d.SystemData.Guid.empty());
    EXPECT_TRUE(d.Boosters.Boosters.empty());
    EXPECT_TRUE(d.Analytics.FirstUpgradedFactories.Values.empty());
    // A save from before the offline offer and the transactions were kept has neither.
    EXPECT_EQ(d.OfflineEarnings.Seconds, 0.0);
    EXPECT_TRUE(d.Purchases.Transactions.empty());
}

TEST(SavedDataJson, BoosterWithZeroEndTimeReadsBackAtTheEpoch) {
    const SavedData d = FromJson<SavedData>(R"({"Boosters":{"Boosters":[{"Type":"Coin","EndTime":0}]}})");
    ASSERT_EQ(d.Boosters.Boosters.size(), 1u);
    EXPECT_EQ(d.Boosters.Boosters[0].Type, "Coin");
    // An end time of zero is an ordinary value: the entry stays in the list and is not taken for
    // an absent booster.
    EXPECT_EQ(d.Boosters.Boosters[0].EndTime, 0);
}

// Null is accepted both in place of a list and in place of a whole record. Writing such a record
// gives the usual empty form, not null.
TEST(SavedDataJson, NullListsAndRecordsCountAsAbsent) {
    const SavedData d = FromJson<SavedData>(R"({"Boosters":{"Boosters":null},"Analytics":{"FirstUpgradedFactories":null}})");
    EXPECT_TRUE(d.Boosters.Boosters.empty());
    EXPECT_NE(ToJson(d).find(R"("FirstUpgradedFactories":{"Values":[]})"), std::string::npos);
}

// A saved empty auto-building list carries a switch the player set; no list means a game that
// never saved automation. The text keeps its one form: both are written as [].
TEST(SavedDataJson, AnEmptyAutoBuildingListReadsApartFromAnAbsentOne) {
    // The same fragment serves as input and as expected output, so it must match the writer's
    // spacing and member order exactly.
    const std::string saved = R"("AutoBuilding":{"IsActive":false,"AutoBuildingCollection":[]})";
    const SavedData empty = FromJson<SavedData>("{" + saved + "}");
    ASSERT_TRUE(empty.AutoBuilding.AutoBuildingCollection.has_value());
    EXPECT_TRUE(empty.AutoBuilding.AutoBuildingCollection->empty());
    for (const char* text : {R"({"AutoBuilding":{"IsActive":false}})",
                             R"({"AutoBuilding":{"IsActive":false,"AutoBuildingCollection":null}})"}) {
        EXPECT_FALSE(FromJson<SavedData>(text).AutoBuilding.AutoBuildingCollection.has_value()) << text;
    }
    // A new game has no list at all, yet the next check finds [] in its text. The difference
    // therefore lasts only until the record is written: reading that text back gives a list that
    // is present and empty.
    EXPECT_FALSE(StartingSavedData().GetData().AutoBuilding.AutoBuildingCollection.has_value());
    EXPECT_NE(ToJson(StartingSavedData().GetData()).find(saved), std::string::npos);
    EXPECT_NE(ToJson(empty).find(saved), std::string::npos);
}

// One rejected input, with a part of the message its error must contain. Where may hold the path
// alone, which leaves the reason after it unchecked.
struct BadText {
    const char* Text;
    const char* Where;
};

class SavedDataJsonRejects : public testing::TestWithParam<BadText> {};

TEST_P(SavedDataJsonRejects, WithTheMemberPath) {
    // Only SavedDataFormatError is caught. An exception of another type leaves the body and
    // GoogleTest reports it as a failure, so the error type is checked along with its message.
    try {
        (void)FromJson<SavedData>(GetParam().Text);
        FAIL() << "accepted " << GetParam().Text;
    } catch (const SavedDataFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().Where), std::string::npos) << error.what();
    }
}

// The integer cases sit one step outside the range: 2147483648 and -2147483649 for 32 bits,
// 9223372036854775808 for signed 64 bits. List positions in a path count from zero, so the second
// item is [1]. Text that does not parse is reported at the root, SavedData, because no member has
// been reached.
INSTANTIATE_TEST_SUITE_P(
    WrongTypes, SavedDataJsonRejects,
    testing::Values(BadText{R"({"Currency":{"Gems":"5"}})", "SavedData.Currency.Gems: expected a 32-bit integer"},
                    BadText{R"({"Currency":{"Gems":1.5}})", "SavedData.Currency.Gems"},
                    BadText{R"({"Currency":{"Gems":2147483648}})", "SavedData.Currency.Gems"},
                    BadText{R"({"Currency":{"Gems":-2147483649}})", "SavedData.Currency.Gems"},
                    BadText{R"({"Session":{"LastDay":9223372036854775808}})", "SavedData.Session.LastDay"},
                    BadText{R"({"Currency":{"Coins":{"Mantissa":"1"}}})", "SavedData.Currency.Coins.Mantissa"},
                    BadText{R"({"Tutorial":{"IsNeed":1}})", "SavedData.Tutorial.IsNeed: expected a boolean"},
                    BadText{R"({"SystemData":{"Guid":7}})", "SavedData.SystemData.Guid: expected a string"},
                    BadText{R"({"Factories":{"FactoryCollection":{}}})", "SavedData.Factories.FactoryCollection"},
                    BadText{R"({"Factories":{"FactoryCollection":[{"Id":1},{"Id":true}]}})",
                            "SavedData.Factories.FactoryCollection[1].Id"},
                    BadText{R"({"Analytics":{"FirstUpgradedFactories":{"Values":[1,"2"]}}})",
                            "SavedData.Analytics.FirstUpgradedFactories.Values[1]"},
                    BadText{R"({"Prestige":[]})", "SavedData.Prestige: expected an object"},
                    BadText{R"([])", "SavedData: expected an object"},
                    BadText{R"({"Prestige":{"Value":1.0})", "SavedData: not a JSON text"},
                    BadText{"", "SavedData: not a JSON text"}));

TEST(StartingSavedData, GetsAFreshVersionFourIdentifierOnEveryCall) {
    const StartingSavedData starting;
    // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the
    // variant bits. Upper-case digits do not match.
    const std::regex guidForm("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const SavedData d = starting.GetData();
        EXPECT_TRUE(std::regex_match(d.SystemData.Guid, guidForm)) << d.SystemData.Guid;
        seen.insert(d.SystemData.Guid);
    }
    // A set drops duplicates, so 20 entries after 20 calls mean that no identifier came twice.
    EXPECT_EQ(seen.size(), 20u);
}

}  // namespace
}  // namespace Game
