// The language window: a button per shipped language, each in its own name.

#include "scenes/language_window_builder.h"

#include <set>

#include "engine/game_object.h"
#include "localization/language.h"
#include "localization/translation_table.h"
#include "platform/assets.h"
#include "platform/services.h"
#include "scenes/game_screens.h"
#include "scenes/scene_file.h"
#include "screens/language/language_item.h"
#include "screens/language/language_window.h"
#include "ui/switch.h"
#include "ui/switchers.h"

namespace Game::Scenes {

namespace {

// Narrower than the 1000 of Look::WindowWidth, which has the same name but is always written with
// its namespace here.
constexpr float WindowWidth = 800.0f;
// 130 + 2 * 16 = 162: a button with one gap above it and one below.
constexpr float RowPitch = Look::ButtonHeight + 2 * Look::Gap;

}  // namespace

// Reads and checks the whole list before anything is built from it. The checks count on Fail not
// returning: the table, for one, is dereferenced right after its check.
LanguagesContent LoadLanguagesContent(const Platform::IAssets& assets) {
    const SceneFile file(assets, "Scenes/Languages.json");
    const SceneField root = file.Root();
    LanguagesContent content;
    content.Title = root["Title"].String();
    const SceneField languages = root["Languages"];
    // An empty list would pass the loop below untouched and give a window without a single choice.
    if (languages.Size() == 0) languages.Fail("no language is listed");
    std::set<int> seen;
    for (std::size_t i = 0; i < languages.Size(); ++i) {
        const SceneField code = languages[i]["Code"];
        LanguageButtonContent button;
        // The range follows the size of the name list, so it moves by itself when a language is
        // added there. The size is cast before the subtraction, which keeps the sum in signed int.
        button.Code = code.Int(0, static_cast<int>(QuelLibrary::LocalizationSpace::LanguageNames.size()) - 2);
        const std::string name = QuelLibrary::LocalizationSpace::LanguageName(button.Code);
        const std::optional<std::string> table = assets.LoadText("Localization/" + name);
        if (!table) code.Fail("the language " + name + " has no translation table");
        // A table cut short or broken would let the game play with raw keys (and schedule
        // reminders titled with them): it stops the start like any broken content file.
        if (const auto problem = QuelLibrary::LocalizationSpace::FindTranslationTableProblem(*table))
            throw SceneContentError("Localization/" + name + ".json", problem->Field, problem->What);
        // insert reports false in second when the code is already in the set. A repeated code
        // would also give two buttons the same "Language.<code>" name.
        if (!seen.insert(button.Code).second) code.Fail("the language " + name + " is listed twice");
        button.Label = languages[i]["Label"].String();
        content.Languages.push_back(button);
    }
    return content;
}

// The content is loaded before the shell is made, so a broken file stops the build with no
// half-made window left behind. The platform's assets and screens.windows must be set by then.
LanguageWindowParts BuildLanguageWindow(GameScreens& screens) {
    const LanguagesContent content = LoadLanguagesContent(*screens.services.platform->assets);
    LanguageWindowParts parts;
    // Grows by one row pitch per language: three give 150 + 48 + 3 * 162 = 684.
    const float height = 150.0f + 2 * Look::Margin + RowPitch * static_cast<float>(content.Languages.size());
    parts.window = WindowShell(*screens.windows, "LanguageWindow", {WindowWidth, height}, content.Title);
    AddPopAnimation(parts.window);

    std::vector<UI::LanguageItem*> items;
    for (std::size_t i = 0; i < content.Languages.size(); ++i) {
        // Rows keep the order of the content file. The first button spans 16 to 146 from the top
        // and the second 178 to 308, which leaves two gaps, 32, between neighbours.
        const LanguageButtonContent& language = content.Languages[i];
        ButtonParts button =
            TextButton(*parts.window.body, "Language." + std::to_string(language.Code),
                       Row(RowPitch * static_cast<float>(i) + Look::Gap, Look::ButtonHeight, 60, 60),
                       language.Label, "button");
        // The language shown is the highlighted one.
        auto* current = button.object->AddComponent<QuelLibrary::UI::Switch>(false);
        // The colour hangs on the switch, and the item below is given that same switch, so the
        // highlight needs no handling of its own.
        button.object->AddComponent<QuelLibrary::UI::GraphicColorSwitcher>(current, button.background,
                                                                           Look::Accent, Look::BuyOff);
        items.push_back(button.object->AddComponent<UI::LanguageItem>(language.Code, button.button, current));
    }
    // Added last because it takes the finished items. They are plain pointers to components that
    // live on the buttons inside this same window.
    parts.presenter = parts.window.root->AddComponent<UI::LanguageWindow>(items);
    return parts;
}

}  // namespace Game::Scenes
