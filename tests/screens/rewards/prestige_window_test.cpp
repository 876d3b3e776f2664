/*
 * Drives a prestige window assembled from bare scene objects and checks what it shows and what it
 * asks of the game. The fixture wires texts, buttons, a loading window and an ad event into the
 * window, then constructs it with the live state and the earned prestige. Clicks and the ad event
 * go in; results are read from the recorded prestige resets, the gem balance, the analytics names
 * and the scene load counter.
 */
#include "screens/rewards/prestige_window.h"

#include "economy/earned_prestige.h"
#include "screens/rewards/rewards_fixture.h"
#include "ui/loading_window.h"

namespace Game::Testing {
namespace {

class PrestigeWindowTest : public RewardsTest {
protected:
    PrestigeWindowTest() {
        engine::GameObject& loadingRoot = WindowRoot("LoadingWindow");
        loading = loadingRoot.AddComponent<QuelLibrary::UI::LoadingWindow>();
        engine::GameObject& root = Object("PrestigeWindow");
        current = TextOn(root, "Current");
        next = TextOn(root, "New");
        fivefold = TextOn(root, "Fivefold");
        receive = ButtonOn(root, "Receive");
        gems = ButtonOn(root, "Gems");
        window = root.AddComponent<UI::PrestigeWindow>(UI::PrestigeWindow::Fields{
            loading, &watched, current, next, fivefold, TextOn(root, "Price"), receive, gems, 50});
        window->Construct(state, earned);
    }

    // Tests raise this by hand in place of a watched ad, so no ad service takes part.
    Event<> watched;
    // Factory 1 is open: 0.1 earned in a first run.
    EarnedPrestige earned{1.0, economy.factories};
    QuelLibrary::UI::LoadingWindow* loading = nullptr;
    engine::Text* current = nullptr;
    engine::Text* next = nullptr;
    engine::Text* fivefold = nullptr;
    engine::Button* receive = nullptr;
    engine::Button* gems = nullptr;
    UI::PrestigeWindow* window = nullptr;
};

TEST_F(PrestigeWindowTest, ShowsTheMultiplierNowAndAfterEachConversion) {
    EXPECT_EQ(current->GetText(), "1.00");
    EXPECT_EQ(next->GetText(), "1.10");
    EXPECT_EQ(fivefold->GetText(), "1.50");
}

TEST_F(PrestigeWindowTest, ReceivingConvertsOnceAndReloadsTheGameScene) {
    receive->Click();
    receive->Click();  // a double tap
    gems->Click();     // and a late change of mind
    watched.Invoke();
    ASSERT_EQ(prestigeResets.size(), 1u);
    EXPECT_DOUBLE_EQ(prestigeResets[0], 1.1);
    EXPECT_EQ(currency.Gems().Value(), 0);
    // The load is counted once pending work has been applied, so the counter is read after this
    // call.
    app.ApplyPending();
    EXPECT_EQ(sceneLoads, 1);
}

// Twice the earned 0.1 on top of 1.0 gives 1.2.
TEST_F(PrestigeWindowTest, AnAdDoublesTheEarnedPrestige) {
    watched.Invoke();
    ASSERT_EQ(prestigeResets.size(), 1u);
    EXPECT_DOUBLE_EQ(prestigeResets[0], 1.2);
}

// The price is 50. With 49 gems nothing is taken or converted; 11 more make 60, and paying leaves
// 10. The analytics list holds a single name, so the refused click logged no purchase.
TEST_F(PrestigeWindowTest, GemsMakeItFivefoldAndAShortfallDoesNothing) {
    currency.Gems().Add(49);
    gems->Click();
    EXPECT_TRUE(prestigeResets.empty());
    EXPECT_EQ(currency.Gems().Value(), 49);
    currency.Gems().Add(11);
    gems->Click();
    ASSERT_EQ(prestigeResets.size(), 1u);
    EXPECT_DOUBLE_EQ(prestigeResets[0], 1.5);
    EXPECT_EQ(currency.Gems().Value(), 10);
    EXPECT_EQ(analyticsSdk.Names(), (std::vector<std::string>{"Purchase_InGame_Prestige"}));
}

}  // namespace
}  // namespace Game::Testing
