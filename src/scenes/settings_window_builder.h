#pragma once

#include <string>
#include <vector>

#include "core/number_notation.h"
#include "scenes/widgets.h"

namespace Game::Platform {
class IAssets;
}
namespace Game::UI {
class NumberNotationSelector;
class SettingsWindow;
}  // namespace Game::UI

namespace Game::Scenes {

struct GameScreens;

// content/Scenes/Settings.json
struct NotationChoiceContent {
    NumberNotation Notation = NumberNotation::Game;
    std::string Label;  // translation key
};
struct SettingsContent {
    std::string Title;
    std::string LanguageButton;
    std::string NotationHeading;
    std::vector<NotationChoiceContent> Notations;
};
SettingsContent LoadSettingsContent(const Platform::IAssets& assets);

struct SettingsWindowParts {
    WindowParts window;
    UI::SettingsWindow* presenter = nullptr;
    UI::NumberNotationSelector* notation = nullptr;
    ButtonParts languageButton;
    ButtonParts statisticsButton;
    ButtonParts savesButton;
    // The place of the audio switches.
    engine::GameObject* audioSlot = nullptr;
};

// The settings window, opened by the bottom bar's settings button: the language button
// ("SettingsLanguageButton", opening the language window built with it), the audio switches,
// and the number notation choice ("Notation.Game", "Notation.Scientific", "Notation.ShortScale").
SettingsWindowParts BuildSettingsWindow(GameScreens& screens);

// The settings' further pages, each a window of its own opened from a settings button
// ("SettingsStatisticsButton", "SettingsSavesButton"): "StatisticsWindow" and "SavesWindow".
WindowParts BuildStatisticsWindow(GameScreens& screens);
WindowParts BuildSavesWindow(GameScreens& screens);

}  // namespace Game::Scenes
