/*
 * Runs the export and import of a save as a text code through the clipboard. Export asks the game
 * for a code and copies it. Import takes two steps: a pasted code that decodes is held as pending
 * while the confirmation panel names both games, then ConfirmImport installs it and restarts, or
 * CancelImport drops it. Clipboard answers arrive through callbacks that first check the page
 * still exists.
 */
#include "screens/settings/saves_window.h"

#include <memory>
#include <utility>

#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "localization/live/translate.h"
#include "localization/live/plural.h"
#include "platform/clipboard.h"
#include "ui/required.h"

namespace Game::UI {

namespace {

using QuelLibrary::LocalizationSpace::FormatTranslated;
using QuelLibrary::LocalizationSpace::Translate;

// "1.50M coins, 3 factories": what tells one game from another at a glance.
std::string DescribeGame(const Data::SavedData& game) {
    // The formatted text is both shown and used to choose the noun's form, so "1.50M" and its noun
    // agree.
    const std::string coins = game.Currency.Coins.ToScn().ToString();
    // Counts factories above level 0 only: levels 3, 0 and 1 give 2.
    int built = 0;
    for (const auto& factory : game.Factories.FactoryCollection)
        if (factory.Level > 0) ++built;
    const std::string factories = std::to_string(built);
    using QuelLibrary::LocalizationSpace::PluralNoun;
    return FormatTranslated("saves.game", coins, PluralNoun("coins", coins), factories, PluralNoun("factories", factories));
}

}  // namespace

void SavesWindow::Awake() {
    using QuelLibrary::UI::Required;
    Required(_fields.exportButton, *this, "SavesWindow", "export button");
    Required(_fields.importButton, *this, "SavesWindow", "import button");
    Required(_fields.status, *this, "SavesWindow", "status text");
    Required(_fields.confirmPanel, *this, "SavesWindow", "confirmation panel");
    Required(_fields.confirmText, *this, "SavesWindow", "confirmation text");
    Required(_fields.confirmButton, *this, "SavesWindow", "confirm button");
    Required(_fields.cancelButton, *this, "SavesWindow", "cancel button");
    _exportClicked = _fields.exportButton->OnClick.Subscribe([this] { Export(); });
    _importClicked = _fields.importButton->OnClick.Subscribe([this] { AskToImport(); });
    _confirmClicked = _fields.confirmButton->OnClick.Subscribe([this] { ConfirmImport(); });
    _cancelClicked = _fields.cancelButton->OnClick.Subscribe([this] { CancelImport(); });
}

void SavesWindow::OnShow() {
    // A code left pending from an earlier visit is dropped, so the page opens with no confirmation
    // waiting.
    CancelImport();
    SetStatus("saves.explanation");
}

void SavesWindow::OnDestroy() {
    // The page holds the only strong reference, callbacks hold weak ones, so this reset makes
    // every outstanding clipboard answer return without touching the page.
    _alive.reset();
    _exportClicked.Reset();
    _importClicked.Reset();
    _confirmClicked.Reset();
    _cancelClicked.Reset();
}

void SavesWindow::SetStatus(const std::string& key, const std::string& detail) {
    _fields.status->SetText(FormatTranslated(key, detail));
}

void SavesWindow::Export() {
    if (!_game.exportCode) return;
    const SaveCode code = _game.exportCode();
    if (!code.Code) {
        SetStatus("saves.export.failed", code.Problem);
        return;
    }
    if (_clipboard == nullptr) {
        SetStatus("saves.no.clipboard");
        return;
    }
    // The answer may come in a later frame; a page destroyed by then hears nothing.
    _clipboard->SetTextThen(*code.Code, [this, alive = std::weak_ptr<bool>(_alive)](bool placed) {
        if (alive.expired()) return;
        // A refused copy gets the same message as a host with no clipboard.
        SetStatus(placed ? "saves.copied" : "saves.no.clipboard");
    });
}

void SavesWindow::AskToImport() {
    if (_clipboard == nullptr) {
        // With no clipboard, the import takes the same path as an empty paste and shows the same
        // message.
        Pasted(std::nullopt);
        return;
    }
    _clipboard->GetTextThen([this, alive = std::weak_ptr<bool>(_alive)](std::optional<std::string> pasted) {
        if (!alive.expired()) Pasted(pasted);
    });
}

void SavesWindow::Pasted(const std::optional<std::string>& pasted) {
    if (!pasted || TrimSaveCode(*pasted).empty()) {
        SetStatus("saves.clipboard.empty");
        return;
    }
    // Decoded here to reject a bad code before asking, and to describe the incoming game in the
    // question.
    const std::optional<Data::SavedData> incoming = DecodeSaveCode(*pasted);
    if (!incoming) {
        SetStatus("saves.not.a.code");
        return;
    }
    // Holds the trimmed text rather than the decoded record, because importCode takes the text. A
    // later valid paste replaces it.
    _pendingCode = TrimSaveCode(*pasted);
    const std::string replaced = _game.current ? DescribeGame(_game.current()) : std::string();
    _fields.confirmText->SetText(FormatTranslated("saves.confirm", replaced, DescribeGame(*incoming)));
    _fields.confirmPanel->SetActive(true);
}

void SavesWindow::ConfirmImport() {
    if (!_pendingCode || !_game.importCode) return;
    // Emptied before the import runs, so a second press of confirm finds nothing pending and can't
    // install twice.
    const std::string code = *std::exchange(_pendingCode, std::nullopt);
    _fields.confirmPanel->SetActive(false);
    // A returned value is the reason for failure: it is shown, and the running game carries on
    // without a restart. The player must paste again to retry, as the pending code is already
    // gone.
    if (const std::optional<std::string> problem = _game.importCode(code)) {
        SetStatus("saves.import.failed", *problem);
        return;
    }
    if (_game.restart) _game.restart();
}

void SavesWindow::CancelImport() {
    // Clearing the code along with the panel keeps a later ConfirmImport from installing a
    // cancelled one.
    _pendingCode.reset();
    _fields.confirmPanel->SetActive(false);
}

}  // namespace Game::UI
