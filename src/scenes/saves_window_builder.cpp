// The saves page of the settings: copy the save's code, paste one in (after a confirmation).

#include "app/game_info.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "platform/services.h"
#include "scenes/game_screens.h"
#include "scenes/settings_window_builder.h"
#include "screens/settings/saves_window.h"

namespace Game::Scenes {

// Builds the saves page and hands its widgets and game callbacks to one SavesWindow component. The
// upper part holds the status text and the export and import buttons; the lower part is a separate
// confirmation panel with its own question, confirm and cancel buttons. The fields struct collects
// these widgets and the game struct collects the callbacks, so both must be complete before the
// last step attaches and constructs the component. The builder itself reads or writes no save:
// that happens when the component calls back.
WindowParts BuildSavesWindow(GameScreens& screens) {
    WindowParts window = WindowShell(*screens.windows, "SavesWindow", {Look::WindowWidth, 1100}, "SAVES.TITLE");
    AddPopAnimation(window);
    engine::GameObject& body = *window.body;
    UI::SavesWindow::Fields fields;
    fields.status = &Label(body, "Status", Row(0, 260, 20, 20), Look::Paragraph(), Look::InkSoft);
    fields.exportButton =
        TextButton(body, "SavesExportButton", Row(290, Look::ButtonHeight, 60, 60), "SAVES.EXPORT", "button").button;
    fields.importButton =
        TextButton(body, "SavesImportButton", Row(290 + Look::ButtonHeight + 2 * Look::Gap, Look::ButtonHeight, 60, 60),
                   "SAVES.IMPORT", "button")
            .button;

    // The second, deliberate step: it names the game that is replaced.
    engine::GameObject& confirm = Node(body, "SavesConfirm", Row(620, 420));
    Panel(confirm, "Back", Fill(), "panel", Look::SectionTint);
    fields.confirmPanel = &confirm;
    fields.confirmText = &Label(confirm, "Question", Inset(30, Look::ButtonHeight + 40, 30, 20), Look::Paragraph(), Look::Ink);
    // The panel's two buttons share what is left after three gaps: left edge, middle and right
    // edge. Cancel therefore starts at 2 * Gap + half, one gap past the end of confirm.
    const float half = (Look::WindowWidth - 2 * Look::Margin - 3 * Look::Gap) / 2.0f;
    fields.confirmButton = TextButton(confirm, "SavesConfirmImportButton",
                                      Layout{{0, 0}, {0, 0}, {0, 0}, {Look::Gap, 20}, {half, Look::ButtonHeight}},
                                      "SAVES.REPLACE", "button")
                               .button;
    fields.cancelButton =
        TextButton(confirm, "SavesCancelImportButton",
                   Layout{{0, 0}, {0, 0}, {0, 0}, {2 * Look::Gap + half, 20}, {half, Look::ButtonHeight}}, "SAVES.CANCEL",
                   "button")
            .button;

    // The callbacks outlive this function, so they capture a copy of the pointer, not the local
    // screens reference. The GameInfo must live as long as the window can call them.
    GameInfo* info = screens.info;
    UI::SavesWindow::Game game;
    game.exportCode = [info] { return info->ExportSaveCode(); };
    game.importCode = [info](const std::string& code) { return info->ImportSaveCode(code); };
    game.current = [info] { return info->GetData(); };
    // The scene is built again from the installed save, as after a prestige reset.
    game.restart = screens.services.reload;
    window.root->AddComponent<UI::SavesWindow>(fields)->Construct(std::move(game),
                                                                  screens.services.platform->clipboard);
    return window;
}

}  // namespace Game::Scenes
