#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/game_info.h"
#include "scenes/screens_world.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/resource_window/craft_resource_window.h"
#include "ui/pages.h"
#include "ui/window_animation.h"

namespace Game::Testing {

// Opens every window under the windows layer one after the other and runs `check` with each
// open, and once more for every further page of its tabs. The resource window opens on the
// first factory.
inline void ForEachOpenWindow(ScreensWorld& world, const std::function<void(const std::string& window)>& check) {
    engine::GameObject& layer = *world.Screens().windows;
    std::vector<engine::GameObject*> roots;
    for (std::size_t i = 0; i < layer.ChildCount(); ++i) roots.push_back(&layer.Child(i));
    engine::GameObject* resourceWindow = &world.Screens().resourceWindow->GameObject();
    for (engine::GameObject* root : roots) {
        auto* animation = root->GetComponent<QuelLibrary::UI::IWindowAnimation>();
        if (animation == nullptr) continue;
        if (root == resourceWindow || resourceWindow->Parent() == root)
            world.Scene().WindowCreator().OpenWindow(*world.Scene().Info().Factories().GetItem(1));
        else
            animation->Open();
        world.Settle();
        ASSERT_TRUE(root->ActiveInHierarchy()) << root->Name() << " did not open";
        check(root->Name());
        for (auto* pages : world.app->FindObjectsOfType<QuelLibrary::UI::PageSwitcher>(false)) {
            for (int page = 1; page < 6; ++page) {
                QuelLibrary::UI::SwitchablePage* before = pages->ActivePage();
                pages->TrySwitch(page);
                if (pages->ActivePage() == before) break;
                check(root->Name() + " page " + std::to_string(page));
            }
        }
        animation->Close();
        world.Settle();
    }
}

// A game under way, so every list has entries and the resource window has a factory; prices,
// stocks' worth and incomes all pass 100,000, so each is a number the notation writes its way.
inline void StartAGameUnderWay(ScreensWorld& world) {
    GameInfo& info = world.Scene().Info();
    info.Currency().Coins().Add(ScientificNotation(1.5, 40));
    info.Currency().KnowledgePoints().Add(ScientificNotation(2.5, 30));
    info.Factories().GetItem(1)->Upgrade(400);
    info.Factories().GetItem(2)->Upgrade(300);
    for (int i = 0; i < 120; ++i) info.Researches().ResearchLevel().Upgrade();
    info.Researches().GetItem(3)->Add(ScientificNotation(3.0));
    world.Settle();
}

}  // namespace Game::Testing
