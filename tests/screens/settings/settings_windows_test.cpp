/*
 * Covers two player settings, the language and the way large numbers are written, from the button
 * press to the stored preference and the text on screen. The language tests build a settings
 * window that opens a language window, choose an item, and check the loaded language and that the
 * window closed. The notation tests build a selector over three buttons and check that displays
 * and switches follow a press or a stored value. Both groups share fake services and an
 * application, and preferences are set before the component that reads them at its start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/currency.h"
#include "core/number_notation.h"
#include "core/scientific_notation.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "localization/language.h"
#include "localization/live/localization.h"
#include "screens/language/language_item.h"
#include "screens/language/language_window.h"
#include "screens/settings/number_notation_preference.h"
#include "screens/settings/number_notation_selector.h"
#include "screens/settings/settings_window.h"
#include "screens/value_display.h"
#include "support/fake_services.h"
#include "support/number_notation_guard.h"
#include "ui/switch.h"
#include "ui/window_animations.h"

namespace Game {
namespace {

using QuelLibrary::LocalizationSpace::LanguageEnglish;
using QuelLibrary::LocalizationSpace::LanguageRussian;
using QuelLibrary::LocalizationSpace::Localization;

// Builds no windows by itself, so the notation fixture below can derive from it and reuse the
// services and the application without the language objects.
class SettingsWindowsTest : public ::testing::Test {
protected:
    SettingsWindowsTest() {
        fakes.assets.Texts["Localization/English.json"] = R"({"Data":[{"Key":"HELLO","Value":"Hello"}]})";
        fakes.assets.Texts["Localization/Russian.json"] = R"({"Data":[{"Key":"HELLO","Value":"Привет"}]})";
    }

    // Settings with a language button, and a hidden language window with two buttons that
    // opens and closes at once.
    void BuildWindows() {
        engine::GameObject& languageRoot = app.CreateObject("LanguageWindow");
        languageRoot.AddComponent<QuelLibrary::UI::InstantWindowAnimation>(
            languageRoot.CreateChild("Close").AddComponent<engine::Button>());
        // This order fixes the indices the tests use in `items` and `currents`: 0 is English, 1 is
        // Russian.
        for (int code : {LanguageEnglish, LanguageRussian}) {
            engine::GameObject& button = languageRoot.CreateChild("Language" + std::to_string(code));
            // Starts off, so a switch found on in a test was turned on by the window.
            auto* current = button.AddComponent<QuelLibrary::UI::Switch>(false);
            items.push_back(
                button.AddComponent<UI::LanguageItem>(code, button.AddComponent<engine::Button>(), current));
            currents.push_back(current);
        }
        languageWindow = languageRoot.AddComponent<UI::LanguageWindow>(items);
        // Hidden after its components are added; the language button is what makes it active.
        languageRoot.SetActive(false);
        engine::GameObject& settings = app.CreateObject("SettingsWindow");
        languageButton = settings.CreateChild("LanguageButton").AddComponent<engine::Button>();
        settings.AddComponent<UI::SettingsWindow>(languageWindow, languageButton);
    }
    engine::Button* ItemButton(std::size_t index) {
        // The button sits on the same object as its LanguageItem, so it can be found from the
        // item.
        return items[index]->GameObject().GetComponent<engine::Button>();
    }

    // Declared before `app`, which is initialised from it.
    Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    std::vector<UI::LanguageItem*> items;
    std::vector<QuelLibrary::UI::Switch*> currents;
    UI::LanguageWindow* languageWindow = nullptr;
    engine::Button* languageButton = nullptr;
};

TEST_F(SettingsWindowsTest, TheLanguageButtonOpensTheWindowAndAChoiceSwitchesTheLanguageAndClosesIt) {
    BuildWindows();
    Localization* localization = Localization::Instance();
    // The test needs English as the starting language; otherwise the switch checks and the change
    // to Russian would prove nothing.
    ASSERT_EQ(localization->Language(), LanguageEnglish);
    ASSERT_TRUE(languageButton->Click());
    EXPECT_TRUE(languageWindow->GameObject().ActiveSelf());
    EXPECT_TRUE(currents[0]->IsOn());
    EXPECT_FALSE(currents[1]->IsOn());

    ASSERT_TRUE(ItemButton(1)->Click());
    EXPECT_EQ(localization->Language(), LanguageRussian);
    EXPECT_EQ(localization->GetValue("HELLO"), "Привет");
    EXPECT_EQ(fakes.preferences.GetInt("Language"), LanguageRussian);
    EXPECT_FALSE(languageWindow->GameObject().ActiveSelf());
    EXPECT_FALSE(items[1]->Selected.HasSubscribers());  // the closed window listens no more
}

TEST_F(SettingsWindowsTest, ChoosingTheLanguageAlreadyShownReloadsNothingButStillCloses) {
    BuildWindows();
    int reloads = 0;
    // Subscribed after the windows are built, so loads made while building are not counted. The
    // subscription is kept in a variable to stay in force during the clicks.
    Subscription counted = Localization::Instance()->OnChangeLanguage.Subscribe([&](auto&) { ++reloads; });
    languageButton->Click();
    EXPECT_TRUE(currents[0]->IsOn());
    ItemButton(0)->Click();
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(languageWindow->GameObject().ActiveSelf());
}

// The notation choice with three buttons, and a coins display that must follow it.
class NumberNotationSelectorTest : public SettingsWindowsTest {
protected:
    void BuildSelector() {
        engine::GameObject& root = app.CreateObject("Notation");
        std::vector<UI::NumberNotationSelector::Choice> choices;
        // The order gives the indices used for `buttons` and `switches`, and it matches the stored
        // numbers: 0 for Game, 1 for Scientific, 2 for ShortScale.
        for (NumberNotation notation :
             {NumberNotation::Game, NumberNotation::Scientific, NumberNotation::ShortScale}) {
            engine::GameObject& button =
                root.CreateChild("Notation" + std::to_string(static_cast<int>(notation)));
            auto* current = button.AddComponent<QuelLibrary::UI::Switch>(false);
            buttons.push_back(button.AddComponent<engine::Button>());
            switches.push_back(current);
            choices.push_back({notation, buttons.back(), current});
        }
        // Adding the selector is enough to apply the stored notation and turn on the matching
        // switch; the tests make no further call for it.
        selector = root.AddComponent<UI::NumberNotationSelector>(choices);
    }

    // Declared before the guard: the guard's reset still re-renders the display showing it.
    Game::ScnCurrency coins{ScientificNotation(1.234567, 6)};
    Testing::NumberNotationGuard guard;
    std::vector<engine::Button*> buttons;
    std::vector<QuelLibrary::UI::Switch*> switches;
    UI::NumberNotationSelector* selector = nullptr;
};

TEST_F(NumberNotationSelectorTest, APressRewritesShownNumbersAtOnceAndIsStored) {
    engine::GameObject& hud = app.CreateObject("Coins");
    auto* text = hud.AddComponent<engine::Text>();
    hud.AddComponent<UI::ScnValueDisplay>(text)->Init(coins);
    BuildSelector();
    // The coins are 1.234567 x 10^6. The short scale writes them with M and two decimals, while
    // the Game notation below writes the same value with K and three.
    EXPECT_EQ(text->GetText(), "1.23M") << "nothing stored: a new player reads the short scale";
    EXPECT_TRUE(switches[2]->IsOn());

    buttons[0]->Click();
    EXPECT_EQ(text->GetText(), "1.235K");
    EXPECT_EQ(fakes.preferences.GetInt("Notation"), 0);
    EXPECT_TRUE(switches[0]->IsOn());
    // Choosing one notation turns the previous switch off, so the buttons behave as a single
    // choice.
    EXPECT_FALSE(switches[2]->IsOn());

    hud.SetActive(false);
    buttons[1]->Click();
    EXPECT_EQ(text->GetText(), "1.235K");  // hidden: not touched
    // Becoming active again makes the display catch up with the notation chosen while it was
    // hidden.
    hud.SetActive(true);
    EXPECT_EQ(text->GetText(), "1.235e6");
}

TEST_F(NumberNotationSelectorTest, TheStoredChoiceIsAppliedAtStartAndADamagedOneReadsAsTheDefault) {
    // Stored before the selector is built, because the selector reads the preference when it
    // starts.
    fakes.preferences.SetInt("Notation", 1);
    BuildSelector();
    EXPECT_EQ(CurrentNumberNotation(), NumberNotation::Scientific);
    EXPECT_TRUE(switches[1]->IsOn());

    // 7 matches none of the three choices, so loading falls back to the short scale, the same
    // result as with nothing stored.
    fakes.preferences.SetInt("Notation", 7);
    EXPECT_EQ(UI::LoadNumberNotation(&fakes.preferences), NumberNotation::ShortScale);
    // Loading above just returns a value; this call changes the current notation. The selector's
    // switch follows without a click.
    UI::ApplyStoredNumberNotation(&fakes.preferences);
    EXPECT_EQ(CurrentNumberNotation(), NumberNotation::ShortScale);
    EXPECT_TRUE(switches[2]->IsOn());
    // Without a preference store the default is returned, so callers may pass null.
    EXPECT_EQ(UI::LoadNumberNotation(nullptr), NumberNotation::ShortScale);
    // A player who chose the classic display keeps it.
    fakes.preferences.SetInt("Notation", 0);
    // A stored 0 is a real choice and must not be mistaken for a missing value, which would give
    // the short scale.
    UI::ApplyStoredNumberNotation(&fakes.preferences);
    EXPECT_EQ(CurrentNumberNotation(), NumberNotation::Game);
    EXPECT_TRUE(switches[0]->IsOn());
}

}  // namespace
}  // namespace Game
