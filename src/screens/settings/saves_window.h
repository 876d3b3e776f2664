#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "engine/component.h"
#include "persistence/records/saved_data.h"
#include "persistence/save_transfer.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Game::Platform {
class IClipboard;
}

namespace Game::UI {

// The saves page: copies the save's code (the one `chainworks-tools save export` prints) to
// the clipboard, and installs a pasted code once the player has confirmed, in a second step
// that names the game being replaced; the replaced save stays beside it as the backup, and
// the game then starts again from the installed one.
class SavesWindow final : public engine::Component {
public:
    struct Fields {
        engine::Button* exportButton = nullptr;
        engine::Button* importButton = nullptr;
        engine::Text* status = nullptr;
        engine::GameObject* confirmPanel = nullptr;
        engine::Text* confirmText = nullptr;
        engine::Button* confirmButton = nullptr;
        engine::Button* cancelButton = nullptr;
    };
    // What the page asks of the game: the code of a fresh save, the installation of a pasted
    // one (the reason when it fails), the record of the game being played (to name it), and
    // the start from the installed save.
    struct Game {
        std::function<SaveCode()> exportCode;
        std::function<std::optional<std::string>(const std::string& code)> importCode;
        std::function<Data::SavedData()> current;
        std::function<void()> restart;
    };
    explicit SavesWindow(Fields fields) : _fields(fields) {}

    // `clipboard` may be null: a host without one copies nothing and pastes nothing.
    void Construct(Game game, Platform::IClipboard* clipboard) {
        _game = std::move(game);
        _clipboard = clipboard;
    }

    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;

    void Export();
    void AskToImport();
    void ConfirmImport();
    void CancelImport();

private:
    void SetStatus(const std::string& key, const std::string& detail = {});
    void Pasted(const std::optional<std::string>& pasted);

    Fields _fields;
    Game _game;
    Platform::IClipboard* _clipboard = nullptr;
    std::optional<std::string> _pendingCode;
    // Expires with the page: a clipboard answer that comes later finds it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Subscription _exportClicked;
    Subscription _importClicked;
    Subscription _confirmClicked;
    Subscription _cancelClicked;
};

}  // namespace Game::UI
