/*
 * Checks that on-screen texts and pictures follow the values behind them: wallet amounts, the
 * multiplier, a timer and the application version. A test builds a few objects in an engine
 * application over fake services, attaches a display to a widget, changes the source and reads the
 * widget back. Value changes must arrive in the same call, while time moves with the fake clock
 * and reaches the widgets when a frame runs. Hiding, showing and destroying objects matter too,
 * since they decide whether a display is subscribed.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/currency.h"
#include "core/game_currency.h"
#include "localization/live/time_converter.h"
#include "core/timer.h"
#include "ui/frame_timer.h"
#include "engine/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "screens/currency_display.h"
#include "screens/multiplier_display.h"
#include "screens/timer_displays.h"
#include "screens/value_display.h"
#include "support/fake_services.h"
#include "ui/multiplier.h"
#include "ui/switch_two_entities.h"

namespace {

using namespace Game::UI;
using Game::ScientificNotation;
using namespace std::chrono_literals;

// A text that counts its renders.
class CountingText final : public engine::Text {
public:
    // The call is counted even when the text is unchanged, because a display subscribed twice
    // would write the same text twice and still look right.
    void SetText(std::string text) override {
        ++Renders;
        engine::Text::SetText(std::move(text));
    }
    int Renders = 0;
};

// Writes the seconds it is given, so a test sees which number reached it.
class EchoConverter final : public Game::ITimeConverter {
public:
    std::string GetStringTime(int seconds) const override { return "left " + std::to_string(seconds); }
};

class DisplaysTest : public ::testing::Test {
protected:
    // The application already exists when this body runs, so the translations have to be read
    // later than that. The timer test asks for "ready" and expects this READY entry, so the lookup
    // cannot depend on letter case.
    DisplaysTest() {
        fakes.assets.Texts["Localization/English.json"] = R"({"Data":[{"Key":"READY","Value":"Ready!"}]})";
    }
    engine::GameObject& Object(const std::string& name) { return app.CreateObject(name); }

    // Declared before the application, because members are built in this order and the application
    // takes its services from the fakes.
    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
};

TEST_F(DisplaysTest, ACoinsDisplayFollowsTheWalletOnlyWhileShown) {
    Game::GameCurrency wallet(Game::Data::GameCurrencySavedData{7, {1.5, 3}, {2.0, 0}});
    auto& hud = Object("Hud");
    auto* coinsText = hud.CreateChild("Coins").AddComponent<engine::Text>();
    auto* gemsText = hud.CreateChild("Gems").AddComponent<engine::Text>();
    auto* kpText = hud.CreateChild("Knowledge").AddComponent<engine::Text>();
    auto* coins = hud.Child(0).AddComponent<ScnValueDisplay>(coinsText);
    auto* gems = hud.Child(1).AddComponent<IntValueDisplay>(gemsText);
    auto* kp = hud.Child(2).AddComponent<ScnValueDisplay>(kpText);
    hud.AddComponent<CurrencyDisplay>(coins, gems, kp)->Construct(wallet);
    EXPECT_EQ(wallet.Coins().Value().ToString(), coinsText->GetText());
    EXPECT_EQ("7", gemsText->GetText());
    EXPECT_EQ(ScientificNotation(2.0).ToString(), kpText->GetText());

    wallet.Coins().Add(ScientificNotation(500.0));
    EXPECT_EQ(wallet.Coins().Value().ToString(), coinsText->GetText());  // in the same call
    wallet.Gems().Add(5);
    EXPECT_EQ("12", gemsText->GetText());

    // The displays sit on children, so hiding the parent has to silence them too. The 30 gems
    // added meanwhile appear on showing, when the current value is read again: 12 + 30 = 42.
    hud.SetActive(false);
    wallet.Gems().Add(30);
    EXPECT_EQ("12", gemsText->GetText());
    hud.SetActive(true);
    EXPECT_EQ("42", gemsText->GetText());
}

TEST_F(DisplaysTest, RepeatedShowHideAndInitKeepExactlyOneSubscription) {
    Game::Currency gems(3);
    auto& object = Object("Gems");
    auto* text = object.AddComponent<CountingText>();
    auto* display = object.AddComponent<IntValueDisplay>(text);
    display->Init(gems);
    // A second Init with the same source has to replace the first subscription, not add to it.
    display->Init(gems);
    for (int i = 0; i < 3; ++i) {
        object.SetActive(false);
        object.SetActive(true);
    }
    // Init and showing write the text themselves, so the count restarts here and the next Add is
    // measured alone.
    text->Renders = 0;
    gems.Add(1);
    EXPECT_EQ(1, text->Renders);
    object.SetActive(false);
    gems.Add(1);
    EXPECT_EQ(1, text->Renders);
    EXPECT_FALSE(gems.ValueChanged.HasSubscribers());
}

TEST_F(DisplaysTest, WithoutASourceADisplayKeepsItsAuthoredTextAndMissingPartsAreSceneErrors) {
    auto& object = Object("Coins");
    auto* text = object.AddComponent<engine::Text>("0");
    object.AddComponent<ScnValueDisplay>(text);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ("0", text->GetText());
    try {
        // A display without its text widget is refused as it is added, and the error quotes the
        // object's name so the scene entry can be found.
        Object("Label").AddComponent<IntValueDisplay>(nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'Label'"), std::string::npos);
    }
}

TEST_F(DisplaysTest, CurrencyScnDisplayFollowsFromInitEvenWhenHidden) {
    Game::ScnCurrency coins(ScientificNotation(10.0));
    auto& object = Object("Coins");
    auto* text = object.AddComponent<engine::Text>();
    auto* display = object.AddComponent<CurrencyScnDisplay>(text);
    object.SetActive(false);
    // Init subscribes whatever the object's state, unlike the value displays above, which let go
    // when hidden. The hidden text therefore goes from 10 to 15 at once.
    display->Init(coins);
    coins.Add(ScientificNotation(5.0));
    EXPECT_EQ(ScientificNotation(15.0).ToString(), text->GetText());
    // The object is really removed by ApplyPending, so the check for leftover subscribers has to
    // come after it.
    object.Destroy();
    app.ApplyPending();
    EXPECT_FALSE(coins.ValueChanged.HasSubscribers());
}

TEST_F(DisplaysTest, MultiplierLabelCyclesWithItsButton) {
    auto& object = Object("Multiplier");
    auto* button = object.AddComponent<engine::Button>();
    auto* multiplier = object.AddComponent<QuelLibrary::UI::Multiplier>(button);
    auto* text = object.AddComponent<engine::Text>();
    object.AddComponent<MultiplierDisplay>(multiplier, text);
    EXPECT_EQ("×1", text->GetText());
    // Seven clicks over six steps: the label wraps from ×100 to ×1, and the last click shows that
    // the cycle starts over.
    for (const char* expected : {"×5", "×10", "×25", "×50", "×100", "×1", "×5"}) {
        button->Click();
        EXPECT_EQ(expected, text->GetText());
    }
}

TEST_F(DisplaysTest, TimerWidgetsShowTimeLeftProgressAndPictureAndEmptyOnStop) {
    auto& object = Object("Booster");
    Game::Timer* timer = &object.AddComponent<QuelLibrary::UI::FrameTimer>()->Timer();
    auto* label = object.CreateChild("Label").AddComponent<engine::Text>();
    auto* bar = object.CreateChild("Bar").AddComponent<engine::Image>("bar");
    auto* icon = object.CreateChild("Icon").AddComponent<engine::Image>("idle");
    auto* pictures = icon->GameObject().AddComponent<QuelLibrary::UI::SwitchTwoImages>(icon, "idle", "running");
    EchoConverter converter;
    // The object stays hidden while the parts are wired, so the displays first become active with
    // the converter already set and the stopped timer's state is what they show.
    object.SetActive(false);
    auto* display = object.AddComponent<TimerDisplay>(timer, label, "ready");
    display->Init(converter);
    object.AddComponent<TimerProgressDisplay>(timer, bar);
    object.AddComponent<TimerImageDisplay>(pictures, timer);
    object.SetActive(true);
    EXPECT_EQ("Ready!", label->GetText());
    EXPECT_EQ("idle", icon->Sprite());

    timer->StartTimer(fakes.clock.Now() + 60s);
    EXPECT_EQ("running", icon->Sprite());
    EXPECT_FLOAT_EQ(0.0f, bar->FillAmount());
    fakes.clock.Advance(15s);
    // The frame makes the widgets catch up; the time itself comes from the clock, not from the
    // frame length. After 15 of 60 seconds the bar is at 15 / 60 = 0.25 and 45 seconds are left.
    app.Frame(0.016f);
    EXPECT_FLOAT_EQ(0.25f, bar->FillAmount());
    EXPECT_EQ("left 45", label->GetText());
    // 15 + 14.1 seconds have passed, and the remaining 30.9 must be cut to 30, not rounded to 31.
    fakes.clock.Advance(std::chrono::milliseconds(14100));  // 30.9 s left
    app.Frame(0.016f);
    EXPECT_EQ("left 30", label->GetText());

    timer->Stop();
    EXPECT_EQ("Ready!", label->GetText());
    EXPECT_FLOAT_EQ(0.0f, bar->FillAmount());
    EXPECT_EQ("idle", icon->Sprite());
}

TEST_F(DisplaysTest, VersionLabelReadsTheApplicationVersion) {
    auto& object = Object("Version");
    auto* text = object.AddComponent<engine::Text>();
    // The component is given no text, so it has to find the one on its own object, which is why
    // that is added first.
    object.AddComponent<VersionApplication>();
    EXPECT_EQ("Version " + fakes.device.Version, text->GetText());
}

}  // namespace
