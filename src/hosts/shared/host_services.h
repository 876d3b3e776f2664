#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/analytics_service.h"
#include "analytics/json_lines_analytics_sdk.h"
#include "platform/data_folder_lock.h"
#include "platform/directory_assets.h"
#include "platform/files.h"
#include "platform/host_device.h"
#include "platform/json_preferences.h"
#include "platform/scripted_clock.h"
#include "platform/services.h"
#include "platform/standard_random.h"
#include "platform/stderr_log.h"
#include "platform/system_clock.h"

namespace Game::Hosts {

// How a host wants its services.
struct HostStart {
    // The data folder: the save, the preferences, the analytics log.
    std::string dataPath;
    // The content folder (the game's data, scenes, art, sounds, fonts).
    std::string contentPath;
    // A scripted run owns the clock: every time the game reads (the frame, "now" for saves, offers,
    // boosters and reminders, the tap timer) moves only as the script plays. It starts at
    // `clockStart` ("2026-03-10T17:00:00Z") or, when that is empty, at the real time.
    bool scriptedClock = false;
    std::optional<std::string> clockStart;
    // Hold the data folder's lock for the whole run. A browser holds a lock of its own (one game
    // per origin) before the game starts, so it asks for none here.
    bool lockDataFolder = true;
    // Wraps the data folder's files, for a host whose storage must hear of every change (the
    // browser's IndexedDB). Empty: the files on disk as they are.
    std::function<std::unique_ptr<Platform::IFiles>(std::unique_ptr<Platform::IFiles> disk)> wrapFiles;
};

// The start of a host whose data folder is on disk: the folder given (or the default one), the
// default content, and for a script its own clock from `clockStart` (or the real time).
HostStart HostStartOnDisk(const std::optional<std::string>& dataDir, bool scripted,
                          const std::optional<std::string>& clockStart);

// The platform services every host starts the same way: the clock (real or scripted), the random
// source, the data folder's files and its lock, the preferences, the content, the device, the
// analytics log and the bundle the game is given. A host adds what only it has (sound, links,
// the clipboard, reminders) to Services() before it builds the application.
class HostServices {
public:
    // The services, or null with `problem` set to one line: the save cipher's settings cannot key
    // the saves (which would stop the game at its first save or load), or another game holds the
    // data folder. Checked before anything is read, so a refused start changes nothing.
    static std::unique_ptr<HostServices> Start(const HostStart& start, std::string& problem);

    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;
    ~HostServices();

    Platform::Services& Services() { return _services; }
    Game::Platform::IClock& Clock() { return *_services.clock; }
    // The scripted run's clock, or null on the real clock.
    Platform::ScriptedClock* ScriptedClock() { return _scriptedClock ? &*_scriptedClock : nullptr; }
    Platform::IFiles& Files() { return *_files; }
    std::string DataPath() const { return _files->DataPath(); }
    Platform::ILog& Log() { return _log; }
    Platform::IAssets& Assets() { return *_assets; }
    const std::string& ContentPath() const { return _contentPath; }

private:
    HostServices() = default;

    std::string _contentPath;
    Platform::StderrLog _log;
    Platform::SystemClock _systemClock;
    std::optional<Platform::ScriptedClock> _scriptedClock;
    Platform::StandardRandom _random;
    std::unique_ptr<Platform::IFiles> _files;
    // Held until the services go: a second game on this folder would overwrite this one's saves.
    std::optional<Platform::DataFolderLock> _lock;
    std::optional<Platform::JsonPreferences> _preferences;
    std::optional<Platform::DirectoryAssets> _assets;
    Platform::HostDevice _device;
    // The game's analytics events go to "analytics.jsonl" in the data folder.
    std::optional<Analytics::JsonLinesAnalyticsSdk> _analytics;
    std::optional<Analytics::ScopedAnalyticsSdk> _analyticsInUse;
    Platform::Services _services;
};

}  // namespace Game::Hosts
