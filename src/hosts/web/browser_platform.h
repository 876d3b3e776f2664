#pragma once

// The platform services that differ in a browser: the data folder kept in IndexedDB, links in
// a new tab, reminders the browser cannot show while the page is closed, and the clipboard.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/url_opener.h"

namespace Game::Web {

// The data folder in the browser: files in emscripten's file system, in a folder that the page
// mounted from IndexedDB before the game started. Every change is handed to IndexedDB
// (asynchronously; changes that come while one is on its way go in the next), so the storage
// holds what the folder holds a moment later; the page waits for that on leaving.
class IndexedDbFiles final : public Platform::IFiles {
public:
    explicit IndexedDbFiles(std::unique_ptr<Platform::IFiles> folder);

    std::string DataPath() const override { return _folder->DataPath(); }
    bool Exists(const std::string& path) const override { return _folder->Exists(path); }
    std::optional<std::string> ReadAll(const std::string& path) const override { return _folder->ReadAll(path); }
    bool WriteAll(const std::string& path, const std::string& content) override;
    bool WriteAllAtomic(const std::string& path, const std::string& content) override;
    bool Append(const std::string& path, const std::string& content) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool RenameWithoutFlush(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    int LastError() const override { return _folder->LastError(); }

    // How many changes were handed to IndexedDB.
    int Syncs() const { return _syncs; }

private:
    bool Synced(bool ok);
    std::unique_ptr<Platform::IFiles> _folder;
    int _syncs = 0;
};

// Opens a web address in a new tab (the game's page stays).
class NewTabUrlOpener final : public Platform::IUrlOpener {
public:
    bool Open(const std::string& url) override;
};

// A browser shows no reminder while its page is closed: the game's reminders go nowhere, and
// the log says so once.
class NoReminders final : public Platform::INotificationService {
public:
    explicit NoReminders(Platform::ILog& log) : _log(log) {}
    void CancelAllNotifications() override {}
    void RegisterNotificationChannel(const Platform::NotificationChannel&) override {}
    int SendNotification(const Platform::LocalNotification& notification) override;
    void CancelNotification(int) override {}
    void SetNotificationReceived(std::function<void(int)>) override {}

private:
    Platform::ILog& _log;
    bool _told = false;
    int _next = 0;
};

// The browser's clipboard, through the page (page.js): navigator.clipboard where the browser
// allows it, else a prompt where the player copies the code or pastes one. Both answer later
// (a promise, a player); the answers wait for the next frame, which hands them to the game.
class BrowserClipboard final : public Platform::IClipboard {
public:
    // Only the answers that come later exist here: the immediate forms have none to give.
    bool SetText(const std::string&) override { return false; }
    std::optional<std::string> GetText() override { return std::nullopt; }
    void SetTextThen(const std::string& text, std::function<void(bool placed)> done) override;
    void GetTextThen(std::function<void(std::optional<std::string> text)> done) override;

    // The page's answer to request `id` (called from the page, between frames).
    void Answered(int id, bool ok, std::optional<std::string> text);
    // Runs the answers that came since the last frame (called from the frame).
    void Deliver();

private:
    struct Answer {
        int id = 0;
        bool ok = false;
        std::optional<std::string> text;
    };
    int _next = 0;
    std::map<int, std::function<void(bool)>> _placing;
    std::map<int, std::function<void(std::optional<std::string>)>> _reading;
    std::vector<Answer> _answers;
};

// The clipboard the page answers to (chainworks_clipboard_answer); null before the game starts.
BrowserClipboard*& PageClipboard();

// Tells the page to hand the data folder to IndexedDB now (also when nothing changed).
void SyncDataFolder();

}  // namespace Game::Web
