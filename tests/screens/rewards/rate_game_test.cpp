/*
 * Checks when a rating prompt opens, what pressing its button leaves behind, and which addresses
 * an opener accepts. The fixture builds a second application on the shared fakes, with a recording
 * opener added to the services. An observer watches the first upgrades of listed factories and
 * opens the window, and the fake clock decides whether enough time has passed for another prompt.
 * The IsRateGame preference carries the outcome from one observer to the next.
 */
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
        // The opener has to be in the services before an application is built from them. The base
        // fixture's application already exists by now, so this one gets its own.
        services.urlOpener = &opener;
        app2 = std::make_unique<engine::Application>(services);
        engine::GameObject& root = app2->CreateObject("RateGameWindow");
        auto* close = root.CreateChild("Close").AddComponent<engine::Button>();
        root.AddComponent<QuelLibrary::UI::InstantWindowAnimation>(close);
        rateButton = root.CreateChild("Rate").AddComponent<engine::Button>();
        window = root.AddComponent<UI::RateGameWindow>(rateButton, StoreUrl);
        // Starts hidden, so IsOpen turns true only when something opens the window.
        root.SetActive(false);
        observer = app2->CreateObject("RateGameObserver")
                       .AddComponent<UI::RateGameObserver>(window, std::vector<int>{1, 2});
    }
    bool IsOpen() const { return window->GameObject().ActiveSelf(); }

    Platform::RecordingUrlOpener opener;
    Platform::Services services;
    // Declared after the opener and the services, so it is destroyed before them.
    std::unique_ptr<engine::Application> app2;
    engine::Button* rateButton = nullptr;
    UI::RateGameWindow* window = nullptr;
    UI::RateGameObserver* observer = nullptr;
};

// A fresh economy: no factory is built yet.
TEST_F(RateGameTest, TwoListedFirstUpgradesTenMinutesApartPromptOnce) {
    SmallEconomy fresh;
    // No factory is recorded as upgraded before, so both listed ones are still to be observed.
    observer->Construct(fresh.factories, firstUpgradedFactories);
    EXPECT_EQ(observer->ObservedCount(), 2u);
    fresh.factories.GetItem(1)->Upgrade(1);
    EXPECT_TRUE(IsOpen());
    window->WindowAnimation().Close();
    // Ten minutes are too short for a second prompt, yet the upgrade still uses up its entry: the
    // observed count falls from 2 to 0.
    fakes.clock.Advance(10min);
    fresh.factories.GetItem(2)->Upgrade(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(observer->ObservedCount(), 0u);
}

TEST_F(RateGameTest, ThirtyMinutesLaterTheNextListedFactoryPromptsAgain) {
    SmallEconomy fresh;
    observer->Construct(fresh.factories, firstUpgradedFactories);
    fresh.factories.GetItem(1)->Upgrade(1);
    window->WindowAnimation().Close();
    // Exactly 30 minutes are enough, whereas ten were not.
    fakes.clock.Advance(1800s);
    fresh.factories.GetItem(2)->Upgrade(1);
    EXPECT_TRUE(IsOpen());
}

TEST_F(RateGameTest, RatingOpensTheStoreOnceAndNeverPromptsAgain) {
    SmallEconomy fresh;
    observer->Construct(fresh.factories, firstUpgradedFactories);
    fresh.factories.GetItem(1)->Upgrade(1);
    rateButton->Click();
    rateButton->Click();
    EXPECT_EQ(opener.Opened, (std::vector<std::string>{StoreUrl}));
    EXPECT_EQ(fakes.preferences.GetInt("IsRateGame"), 1);
    EXPECT_FALSE(IsOpen());
    // An hour is well past the 30 minutes that allow a new prompt, so only the given rating can
    // explain the closed window.
    fakes.clock.Advance(1h);
    fresh.factories.GetItem(2)->Upgrade(1);
    EXPECT_FALSE(IsOpen());

    // The next start observes nothing at all.
    auto* later =
        app2->CreateObject("Later").AddComponent<UI::RateGameObserver>(window, std::vector<int>{1, 2, 3});
    SmallEconomy another;
    // Three factories are listed but none is observed: the stored preference decides this, not the
    // state of the earlier observer.
    later->Construct(another.factories, firstUpgradedFactories);
    EXPECT_EQ(later->ObservedCount(), 0u);
}

TEST_F(RateGameTest, AFactoryUpgradedInAnEarlierRunNeverPrompts) {
    SmallEconomy fresh;
    const std::vector<int> upgradedBefore{1};
    observer->Construct(fresh.factories, upgradedBefore);
    fresh.factories.GetItem(1)->Upgrade(1);
    EXPECT_FALSE(IsOpen());
    // The fallback is -1, so reading 0 proves that a 0 was stored although no prompt appeared.
    EXPECT_EQ(fakes.preferences.GetInt("IsRateGame", -1), 0);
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
