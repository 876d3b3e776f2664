#pragma once

#include <string>
#include <vector>

#include "scenes/widgets.h"

namespace Game::Platform {
class IAssets;
}
namespace Game::UI {
class LanguageWindow;
}

namespace Game::Scenes {

struct GameScreens;

// content/Scenes/Languages.json
struct LanguageButtonContent {
    int Code = 0;
    std::string Label;  // translation key
};
struct LanguagesContent {
    std::string Title;
    std::vector<LanguageButtonContent> Languages;
};
// Every code must be a language of the platform's list with a translation table.
LanguagesContent LoadLanguagesContent(const Platform::IAssets& assets);

struct LanguageWindowParts {
    WindowParts window;
    UI::LanguageWindow* presenter = nullptr;
};

// The language window: one button per language of the content ("Language.<code>"), the one
// shown highlighted; any choice closes it. Opened from the settings window.
LanguageWindowParts BuildLanguageWindow(GameScreens& screens);

}  // namespace Game::Scenes
