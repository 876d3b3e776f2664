/*
 * Runs the localization against fake services whose assets hold small JSON tables. Creating an
 * engine::Application on those services makes Localization::Instance() available; it picks a
 * language, loads the table of that name and stores the choice in the preferences. SetLanguage
 * repeats the loading and then tells observers and scene items, which read their texts again. Log
 * lines are counted exactly, so tests that provoke a message first clear what start-up may have
 * written.
 */
#include "localization/live/localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/live/dynamic_localization.h"
#include "localization/language.h"
#include "localization/localization_item.h"
#include "localization/live/localization_value.h"
#include "core/number_culture.h"
#include "support/fake_services.h"

namespace {

using QuelLibrary::LocalizationSpace::DynamicLocalization;
using QuelLibrary::LocalizationSpace::ILocalization;
using QuelLibrary::LocalizationSpace::ILocalizationItem;
using QuelLibrary::LocalizationSpace::ITextSink;
using QuelLibrary::LocalizationSpace::LanguageName;
using QuelLibrary::LocalizationSpace::LanguageNames;
using QuelLibrary::LocalizationSpace::Localization;
using QuelLibrary::LocalizationSpace::LocalizationData;
using QuelLibrary::LocalizationSpace::LocalizationValue;
using QuelLibrary::LocalizationSpace::LocalizationValueType;

// Keys are written in mixed case on purpose: lookups must not depend on it. There are no number
// marks here, so English numbers use the neutral ones.
const char* const EnglishTable = R"({"Data":[
    {"Key":"coins","Value":"Coins"},
    {"Key":"reward.coin.booster","Value":"Coin booster"},
    {"Key":"DAY","Value":"Day"}]})";
const char* const RussianTable = R"({"Data":[
    {"Key":"number.group.separator","Value":"\u00a0"},
    {"Key":"number.decimal.separator","Value":","},
    {"Key":"coins","Value":"Монеты"},
    {"Key":"DAY","Value":"День"}]})";
const char* const GermanTable = R"({"Data":[{"Key":"coins","Value":"Münzen"}]})";

// Keeps each text it is given, so a test can tell a new rendering from an unchanged one by the
// number of entries.
class RecordingSink final : public ITextSink {
public:
    void SetText(std::string text) override { texts.push_back(std::move(text)); }
    std::vector<std::string> texts;
};

// A scene widget that re-renders on a language change; notes the order it was told in.
class Caption final : public engine::Component, public ILocalizationItem {
public:
    // Only the address of the order list is kept, so the list must outlive the caption.
    Caption(std::vector<std::string>& order, std::string key) : _order(&order), _key(std::move(key)) {}
    void ChangeLocalization() override {
        // The text is looked up at the moment of the call, so what lands in the list also proves
        // that the new table was in place by then.
        text = Localization::Instance()->GetValue(_key);
        _order->push_back("item " + text);
    }
    std::string text;

private:
    std::vector<std::string>* _order;
    std::string _key;
};

class LocalizationTest : public ::testing::Test {
protected:
    // The tables must be in the assets before the first use of Localization, which loads one of
    // them straight away.
    LocalizationTest() {
        fakes.assets.Texts["Localization/English.json"] = EnglishTable;
        fakes.assets.Texts["Localization/Russian.json"] = RussianTable;
        fakes.assets.Texts["Localization/German.json"] = GermanTable;
    }
    Game::Testing::FakeServices fakes;
};

TEST_F(LocalizationTest, FirstStartDerivesTheLanguageFromTheDevice) {
    struct Case {
        int device;
        std::optional<int> stored;
        int expected;
        const char* coins;
    };
    // Without a stored choice, device codes 30 and 3 lead to Russian and the other devices listed
    // to English. A stored choice is taken as it is: 15 gives German although the device alone
    // would not.
    const Case cases[] = {
        {30, std::nullopt, 30, "Монеты"},  // Russian
        {3, std::nullopt, 30, "Монеты"},   // Belarusian reads Russian
        {15, std::nullopt, 10, "Coins"},   // German device: English, although a German table ships
        {38, std::nullopt, 10, "Coins"},   // Ukrainian
        {30, 10, 10, "Coins"},             // a stored choice wins over the device
        {10, 15, 15, "Münzen"},
    };
    for (const Case& c : cases) {
        // Fresh services for each row: a language stored by one row would otherwise win over the
        // device of the next.
        Game::Testing::FakeServices services;
        services.assets = fakes.assets;
        services.device.LanguageCode = c.device;
        if (c.stored) services.preferences.SetInt("Language", *c.stored);
        engine::Application app(services.Services());
        Localization* localization = Localization::Instance();
        ASSERT_NE(localization, nullptr);
        EXPECT_EQ(localization->Language(), c.expected) << "device " << c.device;
        // The derived language is written back, so the next start finds a stored choice. The
        // default of -1 would show that nothing had been written.
        EXPECT_EQ(services.preferences.GetInt("Language", -1), c.expected) << "device " << c.device;
        EXPECT_EQ(localization->GetValue("coins"), c.coins) << "device " << c.device;
    }
}

TEST_F(LocalizationTest, KeysAreCaseInsensitiveAndMissingOnesComeBackUpperCased) {
    engine::Application app(fakes.Services());
    Localization& localization = *Localization::Instance();
    EXPECT_EQ(localization.GetValue("reward.coin.booster"), "Coin booster");
    EXPECT_EQ(localization.GetValue("REWARD.COIN.BOOSTER"), "Coin booster");
    EXPECT_EQ(localization.GetValue("Day"), "Day");
    // The cast gives the null a pointer type; a null key yields an empty text and no log line.
    EXPECT_EQ(localization.GetValue(static_cast<const char*>(nullptr)), "");
    // Checked before the missing key is asked for, so the single line counted further down can
    // come from that key alone.
    EXPECT_TRUE(fakes.log.Lines.empty());
    EXPECT_EQ(localization.GameObject().Name(), "(Singleton)QuelLibrary::LocalizationSpace::Localization");

    // Upper-casing changes letters and leaves dots, dashes and digits as they are.
    EXPECT_EQ(localization.GetValue("no.such-key.2x"), "NO.SUCH-KEY.2X");
    EXPECT_EQ(fakes.log.Lines.size(), 1u);
    EXPECT_TRUE(fakes.log.Contains("NO.SUCH-KEY.2X"));
}

TEST_F(LocalizationTest, ChangingTheLanguageNotifiesObserversThenItemsAndStoresIt) {
    engine::Application app(fakes.Services());
    std::vector<std::string> order;
    // Both captions exist before Instance() is first called, so the start-up choice finds them.
    auto* caption = app.CreateObject("caption").AddComponent<Caption>(order, "day");
    engine::GameObject& hidden = app.CreateObject("hidden");
    // An inactive object must be told as well, or it would show the old language when it is
    // switched on later.
    hidden.SetActive(false);
    auto* hiddenCaption = hidden.AddComponent<Caption>(order, "coins");
    // The start-up language choice already renders the live items once.
    Localization& localization = *Localization::Instance();
    EXPECT_EQ(order, (std::vector<std::string>{"item Day", "item Coins"}));
    order.clear();
    LocalizationValue value("coins");
    EXPECT_EQ(value.Value(), "Coins");
    // The subscription is kept in a variable so that the observer is still registered when the
    // language changes.
    Game::Subscription observer = localization.OnChangeLanguage.Subscribe([&](ILocalization& changed) {
        order.push_back("event " + changed.GetValue("coins") + " / " + value.Value());
    });

    localization.SetLanguage(30);
    // The observer sees Russian both from the table and from the LocalizationValue, which was read
    // in English before. So the table and such values are up to date before the first observer
    // runs, and the scene items follow after it.
    EXPECT_EQ(order, (std::vector<std::string>{"event Монеты / Монеты", "item День", "item Монеты"}));
    EXPECT_EQ(caption->text, "День");
    EXPECT_EQ(hiddenCaption->text, "Монеты");
    EXPECT_EQ(value.Value(), "Монеты");
    EXPECT_EQ(fakes.preferences.GetInt("Language"), 30);
    EXPECT_EQ(localization.Language(), 30);
}

TEST_F(LocalizationTest, TheTableOfTheLanguageGivesTheNumberMarksAndATableWithoutThemTheNeutralOnes) {
    using Game::CurrentNumberCulture;
    {
        engine::Application app(fakes.Services());
        Localization& localization = *Localization::Instance();
        localization.SetLanguage(30);
        // These marks come from the Russian table, which carries them under two keys of its own.
        EXPECT_EQ(CurrentNumberCulture().group, "\u00a0");
        EXPECT_EQ(CurrentNumberCulture().decimal, ",");
        localization.SetLanguage(10);
        // The English table has no such keys, and the Russian marks must not linger after the
        // switch.
        EXPECT_EQ(CurrentNumberCulture().group, ",");
        EXPECT_EQ(CurrentNumberCulture().decimal, ".");
        // Leaves the run with marks that are not neutral; ending it in English would let the
        // checks after the block pass without any reset.
        localization.SetLanguage(30);
    }
    // The run is over: the next one (or a tool with no tables) starts from the neutral marks.
    EXPECT_EQ(CurrentNumberCulture().group, ",");
    EXPECT_EQ(CurrentNumberCulture().decimal, ".");
}

TEST_F(LocalizationTest, BadTranslationResourcesLeaveTheTableEmptyAndAreLogged) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        const char* logged;
    };
    // No file, a file cut off in the middle, an object without Data, and Data that is not a list.
    const Case cases[] = {
        {"missing", std::nullopt, "Localization/French"},
        {"not json", std::string(R"({"Data":[{"Key":"coins",)"), "Localization/French"},
        {"no list", std::string(R"({"Items":[]})"), "Localization/French"},
        {"list of another type", std::string(R"({"Data":{"Key":"coins"}})"), "Localization/French"},
    };
    for (const Case& c : cases) {
        Game::Testing::FakeServices services;
        services.assets = fakes.assets;
        if (c.text) services.assets.Texts["Localization/French.json"] = *c.text;
        engine::Application app(services.Services());
        Localization& localization = *Localization::Instance();
        // Drops the lines of the start-up, so that the count covers the one failed load.
        services.log.Lines.clear();
        localization.SetLanguage(14);
        // This has to come before GetValue, because a missing key writes a log line of its own.
        EXPECT_EQ(services.log.Lines.size(), 1u) << c.name;
        EXPECT_TRUE(services.log.Contains(c.logged)) << c.name;
        EXPECT_EQ(localization.GetValue("coins"), "COINS") << c.name;
        // The language is stored even though its table could not be used.
        EXPECT_EQ(services.preferences.GetInt("Language"), 14) << c.name;
    }
}

TEST_F(LocalizationTest, KeysEqualAfterUpperCasingKeepTheFirstAndAreReported) {
    // "coins" and "Coins" both become COINS, so the second is a repeat. The entry without a key
    // and the number in place of a text are there to show that they do not spoil the entries after
    // them.
    fakes.assets.Texts["Localization/Dutch.json"] = R"({"Data":[
        {"Key":"coins","Value":"first"},
        {"Value":"no key"},
        {"Key":"Coins","Value":"second"},
        {"Key":"gems","Value":3},
        {"Key":"DAY","Value":"Dag"}]})";
    engine::Application app(fakes.Services());
    Localization& localization = *Localization::Instance();
    fakes.log.Lines.clear();
    localization.SetLanguage(9);
    // The single line is about COINS: the entry without a key and the number value add none.
    ASSERT_EQ(fakes.log.Lines.size(), 1u);
    EXPECT_TRUE(fakes.log.Contains("COINS"));
    EXPECT_TRUE(fakes.log.Contains("Localization/Dutch"));
    EXPECT_EQ(localization.GetValue("coins"), "first");
    // The key is known, so it does not come back as GEMS; a value that is not a text reads as
    // empty.
    EXPECT_EQ(localization.GetValue("gems"), "");
    EXPECT_EQ(localization.GetValue("day"), "Dag");
}

TEST_F(LocalizationTest, DynamicTextJoinsPartsWithBlanksAndFollowsTheLanguage) {
    engine::Application app(fakes.Services());
    RecordingSink sink;
    DynamicLocalization text(sink);
    text.Refresh();
    text.Add(LocalizationData(LocalizationValueType::Value, 5));
    // Refresh without parts renders one empty text, and adding a part without the second argument
    // renders nothing.
    EXPECT_EQ(sink.texts, (std::vector<std::string>{""}));
    text.Add(LocalizationData(LocalizationValueType::Key, "coins"), true);
    // Each part is followed by a blank, the last one included.
    EXPECT_EQ(sink.texts.back(), "5 Coins ");
    // 7 is no known type of part: it leaves neither a text nor a blank in the next rendering.
    text.Add(LocalizationData(static_cast<LocalizationValueType>(7), "skipped"));
    text.Add(LocalizationData(LocalizationValueType::Value, 1.5), true);
    EXPECT_EQ(sink.texts.back(), "5 Coins 1.5 ");

    Localization::Instance()->SetLanguage(30);
    // The key is translated anew without a call to Refresh. The value keeps its point although
    // Russian writes a decimal comma, so parts given as numbers do not follow the language.
    EXPECT_EQ(sink.texts.back(), "5 Монеты 1.5 ");
    text.Clear();
    // Clear empties the list of parts but renders nothing; the old text stays until Refresh.
    EXPECT_EQ(sink.texts.back(), "5 Монеты 1.5 ");
    text.Refresh();
    EXPECT_EQ(sink.texts.back(), "");
}

TEST_F(LocalizationTest, WithoutALocalizationValuesStayEmptyAndNothingRenders) {
    // No Application is created in this test, so there is no Localization to ask.
    LocalizationValue value("coins");
    RecordingSink sink;
    DynamicLocalization text(sink);
    text.Add(LocalizationData(LocalizationValueType::Key, "coins"), true);
    EXPECT_EQ(value.Value(), "");
    EXPECT_TRUE(sink.texts.empty());
}

TEST(LanguageListTest, NamesFollowTheSystemLanguageCodes) {
    // Codes 0 to 42 have names; a code outside them, on either side, comes back as its number in
    // text.
    EXPECT_EQ(LanguageNames.size(), 43u);
    const std::pair<int, const char*> cases[] = {
        {0, "Afrikaans"},  {3, "Belarusian"}, {10, "English"},   {18, "Hungarian"},
        {30, "Russian"},   {31, "SerboCroatian"}, {41, "ChineseTraditional"}, {42, "Unknown"},
        {43, "43"},        {-1, "-1"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(LanguageName(code), name) << code;
}

}  // namespace
