// The free daily chest: the chest on the game screen, its window (opened by watching an ad)
// and the automatic offer on the first session of a day.

#include "app/game_initializer.h"
#include "app/game_scope.h"
#include "app/initializer.h"
#include "engine/game_object.h"
#include "platform/services.h"
#include "scenes/game_screens.h"
#include "scenes/owned_template.h"
#include "scenes/reward_windows_builder.h"
#include "screens/rewards/free_chest_offer_first_daily_session.h"
#include "screens/rewards/free_daily_chest_checker.h"
#include "screens/rewards/free_daily_chest_selector.h"
#include "screens/rewards/free_daily_chest_window.h"
#include "ui/window_openers.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;

// Holds the selector and the rewards by pointer and reads the state and the chests only when Init
// runs, so they may be filled in after the screens are built.
class FreeDailyChestStep final : public IInitializer {
public:
    FreeDailyChestStep(UI::FreeDailyChestSelector& selector, RewardScreens& rewards)
        : _selector(&selector), _rewards(&rewards) {}
    void Init(GameInfo&) override { _selector->Init(*_rewards->state, _rewards->chests); }

private:
    UI::FreeDailyChestSelector* _selector;
    RewardScreens* _rewards;
};

}  // namespace

// Needs the rewards' state and rewardButtons set beforehand. It leaves the window in
// rewards.freeDailyChestWindow for others to use.
void BuildFreeDailyChestWindow(GameScreens& screens, RewardScreens& rewards) {
    WindowParts window =
        WindowShell(*screens.windows, "FreeDailyChestWindow", {Look::WindowWidth, 1250}, "chest.title");
    AddPopAnimation(window);
    GameObject& body = *window.body;
    engine::Image& icon = Picture(body, "Chest", At({0.5f, 1}, {260, 260}, {0, 0}, {0.5f, 1}), "chest");
    KeyLabel(body, "Explanation", Row(270, 110, 20, 20), Look::Paragraph(), "chest.explanation", Look::InkSoft);
    const float width = Look::WindowWidth - 2 * Look::Margin;
    // The top inset of 400 clears the chest, which ends at 260, and the explanation, which runs
    // from 270 to 380. The 200 at the bottom is for the button.
    ListParts list = VerticalList(body, "ChestRewards", Inset(0, 200, 0, 400), width);
    auto* line = window.root->AddComponent<OwnedTemplate>(RewardLineTemplate(list.rowWidth));
    WatchAdButton open = AddWatchAdButton(
        body, "ChestOpenButton", Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {600, Look::ButtonHeight}},
        "chest.open");
    rewards.freeDailyChestWindow = window.root->AddComponent<UI::FreeDailyChestWindow>(
        UI::FreeDailyChestWindow::Fields{&line->Template(), list.content, &icon, open.watched});
    // The state is dereferenced here, while building, and not only in the start-up step, so it
    // must exist already.
    rewards.freeDailyChestWindow->Construct(*rewards.state);

    // The chest on the game screen, there while today's chest has not been taken.
    GameObject& holder =
        Node(*rewards.rewardButtons, "FreeChestHolder", At({0.5f, 1}, {140, 140}, {0, -320}, {0.5f, 1}));
    ButtonParts chest = IconButton(holder, "FreeChestButton", Fill(), "chest");
    chest.object->AddComponent<QuelLibrary::UI::WindowOpener>(
        std::vector<QuelLibrary::UI::WindowOpener::WindowData>{{window.root, chest.button}});
    // The checker sits on the holder and is given the chest button inside it, so it can hide the
    // chest without switching off its own object.
    auto* checker = holder.AddComponent<UI::FreeDailyChestChecker>(chest.object);
    auto* selector = holder.AddComponent<UI::FreeDailyChestSelector>(rewards.freeDailyChestWindow, checker);
    // The rewards own the step; the initializer gets a plain pointer, read from back() before
    // anything else is added to the list.
    rewards.initializers.push_back(std::make_unique<FreeDailyChestStep>(*selector, rewards));
    screens.services.initializer->SetFreeDailyChestSelector(rewards.initializers.back().get());

    Platform::Services& services = *screens.services.platform;
    // The maker is owned by ownedMakers, while startingOfferMakers only lists it by plain pointer,
    // so it must stay in the first as long as the second is in use. It takes the window's
    // animation, which is why the window has to be made before it.
    rewards.ownedMakers.push_back(std::make_unique<UI::FreeChestOfferFirstDailySession>(
        *rewards.state, screens.scope->WindowQueue(), rewards.freeDailyChestWindow->WindowAnimation(),
        *services.preferences, *services.clock));
    rewards.startingOfferMakers.push_back(rewards.ownedMakers.back().get());
}

}  // namespace Game::Scenes
