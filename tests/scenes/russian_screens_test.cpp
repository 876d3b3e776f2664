// Opens every screen and window of the game in Russian and reads every shown text: no Latin
// letter may be left outside the suffixes of big numbers and the names that stay as they are.

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>

#include "app/game_info.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "localization/language.h"
#include "scenes/every_window.h"
#include "scenes/screens_world.h"
#include "support/number_notation_guard.h"

namespace Game {
namespace {

std::string PathOf(const engine::GameObject& object) {
    return object.Parent() == nullptr ? object.Name() : PathOf(*object.Parent()) + "/" + object.Name();
}

// The text with what may stay Latin taken out: a big number's suffix right after its digits
// (1,23M, 150aa, 1,235e6) and the names that are not translated.
std::string WithoutAllowedLatin(std::string text) {
    static const std::regex suffix(R"((\d)(K|M|B|T|[a-z]{2}|e\d+)(?![A-Za-z]))");
    static const std::regex names(R"(\b(Chainworks|English|USD)\b)");
    text = std::regex_replace(text, suffix, "$1");
    return std::regex_replace(text, names, "");
}

class RussianScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.fake.preferences.SetInt("Language", QuelLibrary::LocalizationSpace::LanguageRussian);
        world.Load();
        Testing::StartAGameUnderWay(world);
    }

    void ExpectNoLatinLetters(const std::string& where) {
        static const std::regex latin("[A-Za-z]+");
        for (engine::Text* text : world.app->FindObjectsOfType<engine::Text>(false)) {
            if (!text->GameObject().ActiveInHierarchy()) continue;
            const std::string shown = text->PlainText();
            std::smatch match;
            std::string rest = WithoutAllowedLatin(shown);
            // The keys line names the keys as their caps read.
            static const std::regex keyCaps(R"(\b(Esc|F11|S|U|M)\b)");
            if (text->GameObject().Name() == "Keys") rest = std::regex_replace(rest, keyCaps, "");
            if (std::regex_search(rest, match, latin))
                ADD_FAILURE() << where << ": " << PathOf(text->GameObject()) << " reads \"" << shown
                              << "\" (Latin \"" << match.str() << "\")";
        }
    }

    Testing::NumberNotationGuard guard;
    Testing::ScreensWorld world;
};

TEST_F(RussianScreensTest, NoShownTextHasLatinLettersOutsideNumberSuffixesAndNames) {
    ExpectNoLatinLetters("the map");
    Testing::ForEachOpenWindow(world, [this](const std::string& window) { ExpectNoLatinLetters(window); });
    // Every notation's suffixes are allowed, and nothing else changes with the notation.
    for (NumberNotation notation : {NumberNotation::Game, NumberNotation::Scientific}) {
        SetNumberNotation(notation);
        Testing::ForEachOpenWindow(world, [this](const std::string& window) { ExpectNoLatinLetters(window); });
    }
}

TEST_F(RussianScreensTest, TheWindowsOfAReturnSpeakRussianToo) {
    // Away two hours: the time away, its cap and the daily bonus countdown are shown.
    world.Scene().Info().StateTutorial().OnPassed();
    world.Scene().Info().SaveData();
    world.Restart(std::chrono::hours(2));
    // A start-up offer may come first.
    for (const char* offer : {"SmallOfferWindow", "BigOfferWindow"})
        if (engine::GameObject* open = world.Find(offer); open != nullptr && open->ActiveInHierarchy())
            world.Tap(*world.Find("CloseButton", open));
    engine::GameObject* offline = world.Find("OfflineEarningsWindow");
    ASSERT_TRUE(offline != nullptr && offline->ActiveInHierarchy());
    ExpectNoLatinLetters("coming back");
    world.CloseOpenWindows();
    world.Tap(*world.Find("DailyBonusButton"));
    engine::GameObject* daily = world.Find("DailyBonusWindow");
    ASSERT_TRUE(daily != nullptr && daily->ActiveInHierarchy());
    ExpectNoLatinLetters("the daily bonus");
}

TEST(RussianScreensRule, NumberSuffixesAndNamesAreAllowedAndNothingElse) {
    EXPECT_EQ(WithoutAllowedLatin("1,23M монет, 150aa, 1,235e6 и 12 345"), "1,23 монет, 150, 1,235 и 12 345");
    EXPECT_EQ(WithoutAllowedLatin("Нравится Chainworks?"), "Нравится ?");
    EXPECT_EQ(WithoutAllowedLatin("x2 за видео"), "x2 за видео");
    EXPECT_EQ(WithoutAllowedLatin("120m"), "120m");
    EXPECT_EQ(WithoutAllowedLatin("Max: 120m"), "Max: 120m");
}

}  // namespace
}  // namespace Game
