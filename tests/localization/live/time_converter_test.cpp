/*
 * Turns whole seconds or minutes into short texts with units and compares them with the expected
 * writing. The converters take no language: they read the unit names from the current
 * Localization, so the same object writes Russian after SetLanguage(30). Smaller units that are
 * not shown are cut off, not rounded. The last test covers the two-digit number formatting on its
 * own.
 */
#include "localization/live/time_converter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/application.h"
#include "localization/live/localization.h"
#include "localization/live/minutes_converter.h"
#include "localization/live/time_hours_converter.h"
#include "support/fake_services.h"

namespace {

// Input is in seconds or in minutes, depending on the converter under test.
struct Case {
    int input;
    const char* text;
};

class TimeConverterTest : public ::testing::Test {
protected:
    // Just the four unit names are needed; the digits, colons and blanks come from the converters.
    TimeConverterTest() {
        fakes.assets.Texts["Localization/English.json"] = R"({"Data":[
            {"Key":"short.day","Value":"d"},{"Key":"short.hour","Value":"h"},
            {"Key":"short.minute","Value":"m"},{"Key":"short.second","Value":"s"}]})";
        fakes.assets.Texts["Localization/Russian.json"] = R"({"Data":[
            {"Key":"short.day","Value":"д"},{"Key":"short.hour","Value":"ч"},
            {"Key":"short.minute","Value":"мин"},{"Key":"short.second","Value":"с"}]})";
    }
    Game::Testing::FakeServices fakes;
};

TEST_F(TimeConverterTest, ShowsTheTwoLargestUnitsWithTheSecondPadded) {
    engine::Application app(fakes.Services());
    const QuelLibrary::LocalizationSpace::TimeConverter converter;
    // 90061 is 86400 + 3600 + 61, so one day and one hour are shown and the last 61 seconds
    // dropped. Minutes are the smallest leading unit, hence "0m" for 59. Below zero each part that
    // is not zero carries the sign, and -59 has zero whole minutes.
    const Case cases[] = {
        {90061, "1d : 01h"},   {3725, "1h : 02m"},    {65, "1m : 05s"},      {0, "0m : 00s"},
        {86399, "23h : 59m"},  {86400, "1d : 00h"},   {59, "0m : 59s"},      {3600, "1h : 00m"},
        {864000, "10d : 00h"}, {-65, "-1m : -05s"},   {-3725, "-1h : -02m"}, {-90061, "-1d : -01h"},
        {-59, "0m : -59s"},
    };
    for (const Case& c : cases) EXPECT_EQ(converter.GetStringTime(c.input), c.text) << c.input;

    QuelLibrary::LocalizationSpace::Localization::Instance()->SetLanguage(30);
    EXPECT_EQ(converter.GetStringTime(90061), "1д : 01ч");
    EXPECT_EQ(converter.GetStringTime(65), "1мин : 05с");
}

TEST_F(TimeConverterTest, MinutesShowDaysAndHoursOrHoursAndMinutes) {
    engine::Application app(fakes.Services());
    const QuelLibrary::LocalizationSpace::MinutesConverter converter;
    // A second unit of zero is left out: 1445 is a day and 5 minutes, so the hours are zero and
    // the minutes are not shown beside days. 2999 is 2880 + 119, and those 119 minutes count as
    // one hour.
    const Case cases[] = {
        {1500, "1d 1h"}, {1445, "1d"},  {90, "1h 30m"},     {120, "2h"},          {45, "45m"},
        {59, "59m"},     {60, "1h"},    {1440, "1d"},       {0, "0m"},            {2999, "2d 1h"},
        {-45, "-45m"},   {-90, "-1h -30m"}, {-1500, "-1d -1h"}, {-1445, "-1d"},
    };
    for (const Case& c : cases) EXPECT_EQ(converter.GetStringTime(c.input), c.text) << c.input;

    QuelLibrary::LocalizationSpace::Localization::Instance()->SetLanguage(30);
    EXPECT_EQ(converter.GetStringTime(90), "1ч 30мин");
}

TEST_F(TimeConverterTest, WithoutALocalizationTheUnitTextsAreEmpty) {
    const QuelLibrary::LocalizationSpace::MinutesConverter minutes;
    const QuelLibrary::LocalizationSpace::TimeConverter seconds;
    // The numbers and the separators remain when the unit names are empty.
    EXPECT_EQ(minutes.GetStringTime(90), "1 30");
    EXPECT_EQ(seconds.GetStringTime(3725), "1 : 02");
}

TEST_F(TimeConverterTest, HoursMinutesAndSecondsWriteTheUnitsOfTheLanguage) {
    engine::Application app(fakes.Services());
    const QuelLibrary::LocalizationSpace::TimeHoursConverter hours;
    // Hours do not turn into days and may grow past two digits: 360000 seconds are 100 hours.
    const Case hourCases[] = {
        {3725, "01h : 02m : 05s"}, {0, "00h : 00m : 00s"}, {360000, "100h : 00m : 00s"},
        {86399, "23h : 59m : 59s"}, {-3725, "-01h : -02m : -05s"},
    };
    for (const Case& c : hourCases) EXPECT_EQ(hours.GetStringTime(c.input), c.text) << c.input;

    QuelLibrary::LocalizationSpace::Localization::Instance()->SetLanguage(30);
    EXPECT_EQ(hours.GetStringTime(1174), "00ч : 19мин : 34с");
}

TEST(FixedUnitConvertersTest, TwoDigitNumbersKeepTheSignInFront) {
    // Two digits are a minimum: 123 is not cut, and the sign does not count as a digit. The last
    // row is the lowest 32-bit int, whose positive counterpart does not fit into that type.
    const std::pair<long long, const char*> cases[] = {
        {0, "00"}, {7, "07"}, {42, "42"}, {123, "123"}, {-5, "-05"}, {-42, "-42"}, {-2147483648LL, "-2147483648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Game::ToD2(value), text) << value;
}

}  // namespace
