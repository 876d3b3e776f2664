#include "scenes/tutorial_builder.h"

#include <stdexcept>
#include <string>

#include "app/game_info.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "engine/widgets/transform.h"
#include "platform/services.h"
#include "scenes/game_screens.h"
#include "scenes/scene_file.h"
#include "scenes/scene_host.h"
#include "screens/resource_window/craft_resource_window.h"
#include "tutorial/dialog_tutorial.h"
#include "tutorial/first_factory_upgrade.h"
#include "tutorial/merchants_hint.h"
#include "tutorial/switch_group_activity.h"
#include "tutorial/tutorial_initializer.h"
#include "tutorial/tutorial_tap_resource_map.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;

GameObject* FindIn(GameObject* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    if (root->Name() == name && !root->IsDestroyed()) return root;
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        if (GameObject* found = FindIn(&root->Child(i), name)) return found;
    return nullptr;
}

// What the step script is bound to; the scene without it is a builder's mistake, caught by
// the first test that builds the scene rather than by a tutorial that cannot be finished.
GameObject& Require(GameObject* root, const std::string& name, const char* where) {
    GameObject* found = FindIn(root, name);
    if (found == nullptr) throw std::logic_error(std::string("The tutorial needs ") + where + "'s " + name);
    return *found;
}

// A lock on one button, through a group on its own object (one it has, or a new one that
// only the lock uses and may dim).
QuelLibrary::UI::SwitchTwoEntities* Lock(GameObject& button) {
    auto* group = button.GetComponent<engine::CanvasGroup>();
    const bool own = group == nullptr;
    if (own) group = button.AddComponent<engine::CanvasGroup>();
    return button.AddComponent<Tutorial::SwitchGroupActivity>(*group, own);
}

void LockButtonsUnder(GameObject* root, std::vector<QuelLibrary::UI::SwitchTwoEntities*>& locks) {
    if (root == nullptr) return;
    if (root->GetComponent<engine::Button>() != nullptr) locks.push_back(Lock(*root));
    for (std::size_t i = 0; i < root->ChildCount(); ++i) LockButtonsUnder(&root->Child(i), locks);
}

// Every button of the HUD (the counters stay as they are: the player watches the coins), of
// the booster cards under it and of the bottom bar.
std::vector<QuelLibrary::UI::SwitchTwoEntities*> ButtonsBlock(GameScreens& screens) {
    std::vector<QuelLibrary::UI::SwitchTwoEntities*> locks;
    LockButtonsUnder(screens.hud, locks);
    LockButtonsUnder(screens.boostersSlot, locks);
    LockButtonsUnder(screens.bottomBar, locks);
    return locks;
}

// A speech bubble, hidden until its step runs.
GameObject& Dialog(GameObject& layer, const std::string& name, const SceneField& field) {
    const std::string key = field["Key"].String();
    const float top = field["Top"].Float(0.0f, 1900.0f);
    const float height = field["Height"].Float(Look::ButtonHeight, 900.0f);
    GameObject& bubble = Panel(layer, name, Row(top, height, Look::Margin * 2, Look::Margin * 2),
                               "dialog_bubble", engine::Color::White(), Look::PanelBorder)
                             .GameObject();
    Picture(bubble, "Hand", At({0, 0.5f}, {150, 150}, {100, 0}), "tap_hand");
    engine::TextStyle style = Look::Style(Look::BodySize, engine::HorizontalAlignment::Left);
    style.wrap = true;
    engine::Text& text = Label(bubble, "Text", Inset(200, 40, 40, 30), style, Look::Ink);
    bubble.AddComponent<Tutorial::DialogTutorial>(&text, key);
    bubble.SetActive(false);
    return bubble;
}

}  // namespace

void BuildTutorial(GameScreens& screens) {
    GameInfo& info = *screens.info;
    SceneFile file(*screens.services.platform->assets, "Scenes/Tutorial.json", &screens.Content().Sprites);
    const SceneField dialogs = file.Root()["Dialogs"];
    if (dialogs.Size() != Tutorial::FirstFactoryUpgrade::StepCount)
        dialogs.Fail("wants one dialog per tutorial step (" + std::to_string(Tutorial::FirstFactoryUpgrade::StepCount) + ")");

    // Over the windows: a dialog explains the window it lies on. It only speaks: a press or a
    // drag on it reaches what lies under it (the map, the window).
    GameObject& layer = Node(*screens.canvas, "Tutorial", Fill());
    layer.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    Tutorial::FirstFactoryUpgrade::Fields fields;
    for (int step = 1; step <= Tutorial::FirstFactoryUpgrade::StepCount; ++step)
        fields.dialogs[static_cast<std::size_t>(step - 1)] =
            &Dialog(layer, "Dialog" + std::to_string(step), dialogs[static_cast<std::size_t>(step - 1)]);
    fields.waitDialog = &Dialog(layer, "WaitForFirstFactory", file.Root()["WaitForFirstFactory"]);
    GameObject& merchantsBubble = Dialog(layer, "MerchantsHint", file.Root()["MerchantsHint"]);

    if (screens.resourceWindow == nullptr || screens.map == nullptr || screens.tap == nullptr || screens.camera == nullptr)
        throw std::logic_error("The tutorial is built after the map and the resource window");
    GameObject* window = &screens.resourceWindow->GameObject();
    fields.window = &screens.resourceWindow->WindowAnimation();
    fields.closeButtonFactoryWindow = &Require(window, "CloseButton", "the resource window");
    fields.upgradeFactoryButton = Require(window, "UpgradeButton", "the resource window").GetComponent<engine::Transform>();
    // The bar that speeds the cycle up: the tap the player learns here is the one that
    // matters in play.
    fields.resourceIconButton = Require(window, "ProgressBar", "the resource window").GetComponent<engine::Button>();
    fields.firstResourceFromMap =
        Require(&Require(screens.map, "Plot01", "the map"), "Building", "the first plot").GetComponent<engine::Transform>();
    fields.standartTap = screens.tap;
    fields.tutorialTapResourceMap = screens.world->CreateChild("TutorialTapResourceMap")
                                        .AddComponent<Tutorial::TutorialTapResourceMap>(screens.host->Input(), *screens.camera);
    auto* script = layer.AddComponent<Tutorial::FirstFactoryUpgrade>(fields);

    auto* initializer = layer.CreateChild("TutorialInitializer")
                            .AddComponent<Tutorial::TutorialInitializer>(Tutorial::TutorialInitializer::Fields{
                                script, screens.tap, fields.tutorialTapResourceMap, ButtonsBlock(screens)});
    // Subscribed before the tutorial starts: a saved game past it ends at once.
    layer.AddComponent<Tutorial::MerchantsHint>(Tutorial::MerchantsHint::Fields{&merchantsBubble, screens.windows})
        ->Construct(*script, info.AutoTrade());
    initializer->Construct(info.StateTutorial(), info.Factories(), info.Currency().Coins());
}

}  // namespace Game::Scenes
