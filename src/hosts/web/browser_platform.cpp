#include "hosts/web/browser_platform.h"

#include <emscripten.h>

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

void SyncDataFolder() { chainworks_sync_data_folder(); }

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
