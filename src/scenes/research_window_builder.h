#pragma once

#include <set>
#include <string>

#include "scenes/widgets.h"

namespace Game::Platform {
class IAssets;
}
namespace Game::UI {
class ResearchLevelItem;
class ResearchResourceWindow;
}  // namespace Game::UI

namespace Game::Scenes {

struct GameScreens;

// content/Scenes/ResearchWindow.json
struct ResearchWindowContent {
    std::string Title;
    std::string LevelLabel;
    std::string SpeedLabel;
    std::string UpgradeLabel;
    std::string BuildLabel;
    float EntryHeight = 300.0f;
};
ResearchWindowContent LoadResearchWindowContent(const Platform::IAssets& assets);

struct ResearchWindowParts {
    WindowParts window;
    UI::ResearchResourceWindow* list = nullptr;
    UI::ResearchLevelItem* level = nullptr;
};

// The research window, opened by the bottom bar's research button: the research level block
// on top, then one entry per unbuilt factory ("ResearchEntry.<id>", its build button
// "ResearchBuild.<id>"). It takes over offering the unbuilt factories to the research queue.
ResearchWindowParts BuildResearchWindow(GameScreens& screens);

}  // namespace Game::Scenes
