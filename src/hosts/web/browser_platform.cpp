#include "hosts/web/browser_platform.h"

#include <emscripten.h>

#include <utility>

namespace Game::Web {

// The page (page.js) owns the syncing: one at a time, the next one queued.
EM_JS(void, chainworks_sync_data_folder, (), { if (Module.chainworksSync) Module.chainworksSync(); });

EM_JS(int, chainworks_open_tab, (const char* url), {
    // With "noopener" the browser returns null even when the tab opened; only an exception
    // (a page that may not open windows) is a failure.
    try {
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (error) {
        return 0;
    }
});

// The page's clipboard glue answers through chainworks_clipboard_answer.
EM_JS(void, chainworks_clipboard_write, (int id, const char* text), {
    Module.chainworksClipboard.write(id, UTF8ToString(text));
});
EM_JS(void, chainworks_clipboard_read, (int id), { Module.chainworksClipboard.read(id); });

void SyncDataFolder() { chainworks_sync_data_folder(); }

BrowserClipboard*& PageClipboard() {
    static BrowserClipboard* clipboard = nullptr;
    return clipboard;
}

void BrowserClipboard::SetTextThen(const std::string& text, std::function<void(bool placed)> done) {
    const int id = ++_next;
    _placing[id] = std::move(done);
    chainworks_clipboard_write(id, text.c_str());
}

void BrowserClipboard::GetTextThen(std::function<void(std::optional<std::string> text)> done) {
    const int id = ++_next;
    _reading[id] = std::move(done);
    chainworks_clipboard_read(id);
}

void BrowserClipboard::Answered(int id, bool ok, std::optional<std::string> text) {
    _answers.push_back({id, ok, std::move(text)});
}

void BrowserClipboard::Deliver() {
    // An answer may ask again (a new request): those answers wait for the next frame.
    const std::vector<Answer> answers = std::exchange(_answers, {});
    for (const Answer& answer : answers) {
        if (auto placing = _placing.find(answer.id); placing != _placing.end()) {
            auto done = std::move(placing->second);
            _placing.erase(placing);
            done(answer.ok);
        } else if (auto reading = _reading.find(answer.id); reading != _reading.end()) {
            auto done = std::move(reading->second);
            _reading.erase(reading);
            done(answer.ok ? answer.text : std::nullopt);
        }
    }
}

IndexedDbFiles::IndexedDbFiles(std::unique_ptr<Platform::IFiles> folder) : _folder(std::move(folder)) {}

bool IndexedDbFiles::Synced(bool ok) {
    if (ok) {
        ++_syncs;
        SyncDataFolder();
    }
    return ok;
}

bool IndexedDbFiles::WriteAll(const std::string& path, const std::string& content) {
    return Synced(_folder->WriteAll(path, content));
}
bool IndexedDbFiles::WriteAllAtomic(const std::string& path, const std::string& content) {
    return Synced(_folder->WriteAllAtomic(path, content));
}
bool IndexedDbFiles::Append(const std::string& path, const std::string& content) {
    return Synced(_folder->Append(path, content));
}
bool IndexedDbFiles::Rename(const std::string& from, const std::string& to) { return Synced(_folder->Rename(from, to)); }
bool IndexedDbFiles::RenameWithoutFlush(const std::string& from, const std::string& to) {
    return Synced(_folder->RenameWithoutFlush(from, to));
}
bool IndexedDbFiles::Remove(const std::string& path) { return Synced(_folder->Remove(path)); }

bool NewTabUrlOpener::Open(const std::string& url) {
    if (!Platform::IsWebAddress(url)) return false;
    return chainworks_open_tab(url.c_str()) != 0;
}

int NoReminders::SendNotification(const Platform::LocalNotification& notification) {
    if (!_told) {
        _told = true;
        _log.Write("reminders: a browser shows none while the game's page is closed; \"" + notification.Title +
                   "\" and the later ones are not scheduled");
    }
    return ++_next;
}

}  // namespace Game::Web

// What the page calls with the clipboard's answer: `ok` and, for a read, the text (which may
// be null when there is none).
extern "C" EMSCRIPTEN_KEEPALIVE void chainworks_clipboard_answer(int id, int ok, const char* text) {
    if (Game::Web::PageClipboard() == nullptr) return;
    Game::Web::PageClipboard()->Answered(id, ok != 0, text != nullptr ? std::optional<std::string>(text) : std::nullopt);
}
