/*
 * Checks the panel that keeps prestige behind a number of open factories. The fixture builds the
 * objects and the counter label, then Construct picks the multiplier, which sets the target. From
 * there tests upgrade factories in the shared economy and read the result from the label and from
 * which objects are active, with no frame run in between.
 */
#include "screens/rewards/closed_obtain_prestige.h"

#include <memory>

#include "economy/earned_prestige.h"
#include "localization/live/multi_value_localized_text.h"
#include "screens/rewards/rewards_fixture.h"

namespace Game::Testing {
namespace {

using QuelLibrary::LocalizationSpace::MultiValueLocalizedText;

// Three factories, the first open.
class ClosedObtainPrestigeTest : public RewardsTest {
protected:
    ClosedObtainPrestigeTest() {
        // The label shows this value followed by current/target, which gives texts such as
        // "Factories open 1/3".
        fakes.assets.Texts["Localization/English.json"] =
            R"({"Data":[{"Key":"prestige.factories","Value":"Factories open"}]})";
        engine::GameObject& root = Object("PrestigeWindow");
        closed = &root.CreateChild("Closed");
        buttons = &root.CreateChild("Buttons");
        gemsButton = &root.CreateChild("GemsButton");
        count = TextOn(*closed, "Count");
        auto* label = count->GameObject().AddComponent<MultiValueLocalizedText>(
            std::vector<MultiValueLocalizedText::ValueData>{
                {MultiValueLocalizedText::TypeValue::Key, "prestige.factories"}},
            count);
        panel = root.AddComponent<UI::ClosedObtainPrestige>(
            UI::ClosedObtainPrestige::Fields{closed, buttons, gemsButton, label});
    }
    void Construct(double prestige) {
        // Held in a member because the panel is given a reference to it, so it has to outlive this
        // call.
        earned = std::make_unique<EarnedPrestige>(prestige, economy.factories);
        panel->Construct(*earned, economy.factories);
    }
    bool ButtonsShown() const {
        // Both buttons must agree and be the opposite of the closed block, so a half-switched
        // panel fails here whichever state the caller expects.
        EXPECT_EQ(buttons->ActiveSelf(), gemsButton->ActiveSelf());
        EXPECT_NE(buttons->ActiveSelf(), closed->ActiveSelf());
        return buttons->ActiveSelf();
    }

    std::unique_ptr<EarnedPrestige> earned;
    engine::GameObject* closed = nullptr;
    engine::GameObject* buttons = nullptr;
    engine::GameObject* gemsButton = nullptr;
    engine::Text* count = nullptr;
    UI::ClosedObtainPrestige* panel = nullptr;
};

TEST_F(ClosedObtainPrestigeTest, AFirstRunNeedsOneOpenFactory) {
    Construct(1.0);
    // The factory open from the start already meets a target of 1, so no upgrade is needed.
    EXPECT_EQ(panel->Target(), 1);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(count->GetText(), "Factories open 1/1");
}

// At a multiplier of 10 the full gain starts after six factories, so three must be open.
TEST_F(ClosedObtainPrestigeTest, AHighMultiplierWaitsForHalfTheLimitAndCountsEachFactoryOnce) {
    Construct(10.0);
    EXPECT_EQ(earned->GetLimitedFactory(), 6);
    EXPECT_EQ(panel->Target(), 3);
    EXPECT_FALSE(ButtonsShown());
    EXPECT_EQ(count->GetText(), "Factories open 1/3");

    // Three upgrades raise the count by one, from 1 to 2, because just one of them opens a closed
    // factory.
    economy.factories.GetItem(2)->Upgrade(1);
    economy.factories.GetItem(2)->Upgrade(4);  // a second upgrade of the same factory
    economy.factories.GetItem(1)->Upgrade(1);  // and one of a factory open from the start
    EXPECT_EQ(count->GetText(), "Factories open 2/3");
    EXPECT_FALSE(ButtonsShown());

    economy.factories.GetItem(3)->Upgrade(1);
    EXPECT_EQ(panel->Current(), 3);
    EXPECT_EQ(count->GetText(), "Factories open 3/3");
    EXPECT_TRUE(ButtonsShown());
}

}  // namespace
}  // namespace Game::Testing
