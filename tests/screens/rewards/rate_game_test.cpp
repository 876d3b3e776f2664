#include <chrono>

#include "screens/rewards/rate_game_observer.h"
#include "screens/rewards/rate_game_window.h"
#include "screens/rewards/rewards_fixture.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* StoreUrl = "https://store.example/chainworks";

class RateGameTest : public RewardsTest {
protected:
    void SetUp() override {
        services = fakes.Services();
        services.urlOpener = &opener;
        app2 = std::make_unique<engine::Application>(services);
        windows = &app2->CreateObject("Windows");
        other = &windows->CreateChild("OtherWindow");
        other->SetActive(false);
        engine::GameObject& root = windows->CreateChild("RateGameWindow");
        auto* close = root.CreateChild("Close").AddComponent<engine::Button>();
        root.AddComponent<QuelLibrary::UI::InstantWindowAnimation>(close);
        rateButton = root.CreateChild("Rate").AddComponent<engine::Button>();
        window = root.AddComponent<UI::RateGameWindow>(rateButton, StoreUrl);
        root.SetActive(false);
    }
    // An observer of a start of the game: two factories built bring the prompt up.
    UI::RateGameObserver& Start(FactoryResourceCollection& factories, double prestige = 1.0) {
        auto* observer = app2->CreateObject("RateGameObserver").AddComponent<UI::RateGameObserver>(window, windows, 2);
        observer->Construct(factories, prestige);
        return *observer;
    }
    // Long enough for the screen to count as free (two seconds).
    void Frames(int count = 130) {
        for (int i = 0; i < count; ++i) app2->Frame(0.016f);
    }
    bool IsOpen() const { return window->GameObject().ActiveSelf(); }

    Platform::RecordingUrlOpener opener;
    Platform::Services services;
    std::unique_ptr<engine::Application> app2;
    engine::GameObject* windows = nullptr;
    engine::GameObject* other = nullptr;
    engine::Button* rateButton = nullptr;
    UI::RateGameWindow* window = nullptr;
};

// A fresh economy: no factory is built yet. The first upgrade is no milestone; the second
// factory built is.
TEST_F(RateGameTest, TheMilestoneBringsThePromptUpAndNothingBefore) {
    SmallEconomy fresh;
    Start(fresh.factories);
    fresh.factories.GetItem(1)->Upgrade(1);
    fresh.factories.GetItem(1)->Upgrade(4);
    Frames();
    EXPECT_FALSE(IsOpen());
    fresh.factories.GetItem(2)->Upgrade(1);
    Frames();
    EXPECT_TRUE(IsOpen());
}

// Reached while another window is open, the prompt waits for it to close.
TEST_F(RateGameTest, ThePromptNeverOpensOverAnotherWindow) {
    SmallEconomy fresh;
    UI::RateGameObserver& observer = Start(fresh.factories);
    other->SetActive(true);
    fresh.factories.GetItem(1)->Upgrade(1);
    fresh.factories.GetItem(2)->Upgrade(1);
    Frames(60);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(observer.IsPending());
    other->SetActive(false);
    Frames(60);  // a second: not yet
    EXPECT_FALSE(IsOpen());
    Frames(70);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(observer.IsPending());
}

// Asked once in a version: a later start of the same version does not ask again, whatever the
// milestone; a new version asks once more.
TEST_F(RateGameTest, ThePromptAsksOncePerVersionOfTheGame) {
    SmallEconomy first;
    Start(first.factories);
    first.factories.GetItem(1)->Upgrade(1);
    first.factories.GetItem(2)->Upgrade(1);
    Frames();
    ASSERT_TRUE(IsOpen());
    window->WindowAnimation().Close();
    EXPECT_EQ(fakes.preferences.GetString(UI::RateGameObserver::KeyAskedVersion), "1.2.3");

    SmallEconomy built{{{1, 1}, {2, 1}}};
    Start(built.factories);
    Start(built.factories, 2.0);
    Frames();
    EXPECT_FALSE(IsOpen());

    fakes.device.Version = "1.3.0";
    Start(built.factories);
    Frames();
    EXPECT_TRUE(IsOpen());
}

// A game that has been through a prestige has reached a milestone, whatever it has built.
TEST_F(RateGameTest, APrestigedGameIsAMilestone) {
    SmallEconomy fresh;
    Start(fresh.factories, 1.5);
    Frames();
    EXPECT_TRUE(IsOpen());
}

TEST_F(RateGameTest, RatingOpensTheStoreOnceAndNeverPromptsAgain) {
    SmallEconomy fresh;
    Start(fresh.factories);
    fresh.factories.GetItem(1)->Upgrade(1);
    fresh.factories.GetItem(2)->Upgrade(1);
    Frames();
    ASSERT_TRUE(IsOpen());
    rateButton->Click();
    rateButton->Click();
    EXPECT_EQ(opener.Opened, (std::vector<std::string>{StoreUrl}));
    EXPECT_EQ(fakes.preferences.GetInt("IsRateGame"), 1);
    EXPECT_FALSE(IsOpen());

    // Not even in a new version, after a prestige.
    fakes.device.Version = "2.0.0";
    SmallEconomy another;
    UI::RateGameObserver& later = Start(another.factories, 3.0);
    Frames();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(later.IsPending());
}

TEST_F(RateGameTest, TheSettingsButtonOnlyOpensTheStorePage) {
    engine::GameObject& settings = app2->CreateObject("Settings");
    auto* button = settings.CreateChild("Rate").AddComponent<engine::Button>();
    settings.AddComponent<UI::GameRating>(button, StoreUrl);
    button->Click();
    EXPECT_EQ(opener.Opened, (std::vector<std::string>{StoreUrl}));
    // The key stays absent, so opening the page from settings does not count as an answer to the
    // prompt.
    EXPECT_FALSE(fakes.preferences.HasKey("IsRateGame"));
}

// Puts every address to both the checker and the opener, which must agree. The scheme may be in
// capitals, a host is required, and a space or line break spoils an otherwise valid address.
TEST(WebAddressTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool isWeb;
    };
    for (const Case& c :
         {Case{"https://play.google.com/store/apps/details?id=x", true}, Case{"HTTP://host", true},
          Case{"http://", false}, Case{"https:///path", false}, Case{"file:///etc/passwd", false},
          Case{"--help", false}, Case{"https://host/a b", false}, Case{"javascript:alert(1)", false},
          Case{"", false}, Case{"https://host/\n-x", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Platform::IsWebAddress(c.url), c.isWeb);
        Platform::RecordingUrlOpener opener;
        EXPECT_EQ(opener.Open(c.url), c.isWeb);
    }
}

}  // namespace
}  // namespace Game::Testing
