// The rate prompt and the observer that brings it up.

#include "app/game_info.h"
#include "engine/game_object.h"
#include "scenes/game_screens.h"
#include "scenes/reward_windows_builder.h"
#include "screens/rewards/rate_game_observer.h"
#include "screens/rewards/rate_game_window.h"

namespace Game::Scenes {

// Builds the rate prompt with its text and one button, and an observer that gets the presenter,
// the window parent and a threshold of built factories from the content. The presenter is made
// first because the observer keeps a pointer to it, and the observer is then constructed with the
// run's factories and prestige.
void BuildRateGameWindow(GameScreens& screens, RewardScreens& rewards) {
    WindowParts window =
        WindowShell(*screens.windows, "RateGameWindow", {Look::WindowWidth, 800}, "rate.title");
    AddPopAnimation(window);
    engine::GameObject& body = *window.body;
    KeyLabel(body, "Text", Row(20, 200, 20, 20), Look::Body(), "rate.text", Look::InkSoft);
    ButtonParts rate = TextButton(body, "RateGameButton",
                                  Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {600, Look::ButtonHeight}},
                                  "rate.button", "button_green");
    auto* presenter = window.root->AddComponent<UI::RateGameWindow>(rate.button, rewards.content.StoreUrl);
    // The observer gets a canvas child of its own instead of sitting on the prompt, so it does not
    // depend on the prompt's object being active.
    auto* observer = screens.canvas->CreateChild("RateGameObserver")
                         .AddComponent<UI::RateGameObserver>(presenter, screens.windows, rewards.content.RateGameFactoriesBuilt);
    observer->Construct(screens.info->Factories(), screens.info->Prestige().Value());
}

}  // namespace Game::Scenes
