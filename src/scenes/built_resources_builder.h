#pragma once

#include <string>

#include "scenes/widgets.h"

namespace Game::Platform {
class IAssets;
}
namespace Game::UI {
class PurchasedResourceWindow;
}

namespace Game::Scenes {

struct GameScreens;

// content/Scenes/BuiltResources.json
struct BuiltResourcesContent {
    std::string Title;
    std::string StockLabel;
    float EntryHeight = 170.0f;
};
BuiltResourcesContent LoadBuiltResourcesContent(const Platform::IAssets& assets);

struct BuiltResourcesParts {
    WindowParts window;
    UI::PurchasedResourceWindow* presenter = nullptr;
};

// The list of built factories, opened by the bottom bar's built-resources button. Each entry
// ("BuiltEntry.<id>", the whole row is its button) closes the list and opens the resource
// window of its factory.
BuiltResourcesParts BuildBuiltResourcesWindow(GameScreens& screens);

}  // namespace Game::Scenes
