// The settings window: language, sound and music, and how big numbers are written.

#include "scenes/settings_window_builder.h"

#include <set>

#include "core/scientific_notation.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "platform/services.h"
#include "scenes/audio_settings_builder.h"
#include "scenes/game_screens.h"
#include "scenes/language_window_builder.h"
#include "scenes/scene_file.h"
#include "screens/settings/number_notation_selector.h"
#include "screens/settings/settings_window.h"
#include "ui/switch.h"
#include "ui/switchers.h"
#include "ui/window_openers.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;

// Tall enough for its rows and no taller: an empty lower half reads as something missing.
constexpr float WindowHeight = 1400.0f;
// Each notation button shows this amount written its way, so the player sees what they pick.
constexpr double SampleAmount = 1234567.0;

// These names are both the spelling Settings.json must use and the tail of the "Notation." and
// "Sample." object names, so a change here breaks content files and lookups by name.
const char* NotationName(NumberNotation notation) {
    switch (notation) {
        case NumberNotation::Game:
            return "Game";
        case NumberNotation::Scientific:
            return "Scientific";
        case NumberNotation::ShortScale:
            return "ShortScale";
    }
    return "Game";
}

// Reverses NotationName by trying each value, so the spelling is kept in one place. The match is
// exact, and a new notation has to join this list too or its name is refused.
NumberNotation ReadNotation(const SceneField& field) {
    const std::string name = field.String();
    for (NumberNotation notation :
         {NumberNotation::Game, NumberNotation::Scientific, NumberNotation::ShortScale})
        if (name == NotationName(notation)) return notation;
    // Nothing is returned after this, so the function relies on Fail never coming back.
    field.Fail("\"" + name + "\" is no notation (Game, Scientific or ShortScale)");
}

UI::NumberNotationSelector& BuildNotationChoice(GameObject& body, float top, const SettingsContent& content) {
    KeyLabel(body, "NotationHeading", Row(top, 70, Look::HeadingInset - Look::Margin, 0), Look::Heading(),
             content.NotationHeading);
    // Inset as the heading above it, so no button runs under the window's frame line.
    GameObject& row = Node(body, "NotationChoice", Row(top + 80, Look::ButtonHeight + 60, Look::RowInset, Look::RowInset));
    const float width = (Look::WindowWidth - 2 * Look::Margin - 2 * Look::RowInset - 2 * Look::Gap) / 3.0f;
    std::vector<UI::NumberNotationSelector::Choice> choices;
    for (std::size_t i = 0; i < content.Notations.size(); ++i) {
        const NotationChoiceContent& choice = content.Notations[i];
        const float left = static_cast<float>(i) * (width + Look::Gap);
        ButtonParts button = TextButton(
            row, std::string("Notation.") + NotationName(choice.Notation),
            Layout{{0, 1}, {0, 1}, {0, 1}, {left, 0}, {width, Look::ButtonHeight}}, choice.Label, "button");
        auto* current = button.object->AddComponent<QuelLibrary::UI::Switch>(false);
        button.object->AddComponent<QuelLibrary::UI::GraphicColorSwitcher>(current, button.background,
                                                                           Look::Accent, Look::BuyOff);
        Label(row, std::string("Sample.") + NotationName(choice.Notation),
              Layout{{0, 1}, {0, 1}, {0, 1}, {left, -Look::ButtonHeight - 4}, {width, 56}}, Look::Small(),
              Look::InkSoft, ScientificNotation(SampleAmount).ToString(choice.Notation));
        choices.push_back({choice.Notation, button.button, current});
    }
    return *row.AddComponent<UI::NumberNotationSelector>(choices);
}

}  // namespace

// The order of the list in the file becomes the order of the buttons from left to right.
SettingsContent LoadSettingsContent(const Platform::IAssets& assets) {
    const SceneFile file(assets, "Scenes/Settings.json");
    const SceneField root = file.Root();
    SettingsContent content;
    content.Title = root["Title"].String();
    content.LanguageButton = root["LanguageButton"].String();
    content.NotationHeading = root["NotationHeading"].String();
    const SceneField notations = root["Notations"];
    // Three is the number of columns BuildNotationChoice lays out; a fourth button would fall past
    // the row's right edge.
    if (notations.Size() == 0 || notations.Size() > 3) notations.Fail("list one to three notations");
    std::set<NumberNotation> seen;
    for (std::size_t i = 0; i < notations.Size(); ++i) {
        NotationChoiceContent choice;
        choice.Notation = ReadNotation(notations[i]["Notation"]);
        // insert reports false for a value already in the set: Game, Scientific, Game fails at the
        // third entry. Two entries alike would give two buttons the same object name.
        if (!seen.insert(choice.Notation).second)
            notations[i]["Notation"].Fail("the notation is listed twice");
        choice.Label = notations[i]["Label"].String();
        content.Notations.push_back(choice);
    }
    return content;
}

SettingsWindowParts BuildSettingsWindow(GameScreens& screens) {
    const SettingsContent content = LoadSettingsContent(*screens.services.platform->assets);
    SettingsWindowParts parts;
    parts.window =
        WindowShell(*screens.windows, "SettingsWindow", {Look::WindowWidth, WindowHeight}, content.Title);
    AddPopAnimation(parts.window);
    GameObject& body = *parts.window.body;

    float top = Look::Gap;
    parts.languageButton = TextButton(body, "SettingsLanguageButton", Row(top, Look::ButtonHeight, 60, 60),
                                      content.LanguageButton, "button");
    top += Look::ButtonHeight + 2 * Look::Gap;

    // Audio: the sound and music switches, as the audio folder builds them.
    parts.audioSlot = &Node(body, "AudioSettingsSlot", Row(top, AudioSettingsPanelHeight, 60, 60));
    BuildAudioSettingsPanel(*parts.audioSlot, Fill());
    top += AudioSettingsPanelHeight + 3 * Look::Gap;

    parts.notation = &BuildNotationChoice(body, top, content);
    top += 80 + Look::ButtonHeight + 60 + 2 * Look::Gap;

    // The statistics and saves pages, side by side, inset as the choice above.
    const float half = (Look::WindowWidth - 2 * Look::Margin - 2 * Look::RowInset - Look::Gap) / 2.0f;
    parts.statisticsButton = TextButton(body, "SettingsStatisticsButton",
                                        Layout{{0, 1}, {0, 1}, {0, 1}, {Look::RowInset, -top}, {half, Look::ButtonHeight}},
                                        "SETTINGS.STATISTICS", "button");
    parts.savesButton = TextButton(
        body, "SettingsSavesButton",
        Layout{{0, 1}, {0, 1}, {0, 1}, {Look::RowInset + half + Look::Gap, -top}, {half, Look::ButtonHeight}},
        "SETTINGS.SAVES", "button");
    top += Look::ButtonHeight + 2 * Look::Gap;
    // The desktop's keys, for a player at a keyboard. Inset as the heading above, or its lines
    // start on the window's frame; tall enough for a fourth line at full size.
    KeyLabel(body, "Keys", Row(top, 200, Look::HeadingInset - Look::Margin, Look::HeadingInset - Look::Margin),
             Look::Paragraph(engine::HorizontalAlignment::Left), "SETTINGS.KEYS",
             Look::InkSoft);

    // Built after the settings window, so it is drawn over it.
    LanguageWindowParts language = BuildLanguageWindow(screens);
    parts.presenter =
        parts.window.root->AddComponent<UI::SettingsWindow>(language.presenter, parts.languageButton.button);

    // Built after the settings window, so they are drawn over it.
    WindowParts statistics = BuildStatisticsWindow(screens);
    WindowParts saves = BuildSavesWindow(screens);
    parts.window.root->AddComponent<QuelLibrary::UI::WindowOpener>(std::vector<QuelLibrary::UI::WindowOpener::WindowData>{
        {statistics.root, parts.statisticsButton.button}, {saves.root, parts.savesButton.button}});

    screens.settingsButton.object->AddComponent<QuelLibrary::UI::WindowOpener>(
        std::vector<QuelLibrary::UI::WindowOpener::WindowData>{
            {parts.window.root, screens.settingsButton.button}});
    return parts;
}

}  // namespace Game::Scenes
