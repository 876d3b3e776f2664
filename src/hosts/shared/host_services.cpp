#include "hosts/shared/host_services.h"

#include <exception>

#include "persistence/aes_encryption.h"
#include "platform/data_path.h"
#include "platform/disk_files.h"

namespace Game::Hosts {

HostStart HostStartOnDisk(const std::optional<std::string>& dataDir, bool scripted,
                          const std::optional<std::string>& clockStart) {
    HostStart start;
    start.dataPath = Platform::DefaultDataPath(dataDir);
    start.contentPath = Platform::DefaultContentPath();
    start.scriptedClock = scripted;
    start.clockStart = clockStart;
    return start;
}

std::unique_ptr<HostServices> HostServices::Start(const HostStart& start, std::string& problem) {
    try {
        (void)AesEncryption::Settings();
    } catch (const std::exception& error) {
        problem = std::string("the save cipher settings cannot be used: ") + error.what();
        return nullptr;
    }
    std::unique_ptr<HostServices> host(new HostServices());
    // The disk files make the folder, so the lock file has a place.
    std::unique_ptr<Platform::IFiles> disk = std::make_unique<Platform::DiskFiles>(start.dataPath);
    if (start.lockDataFolder) {
        // Before the preferences or anything else is read: another game may be writing them.
        host->_lock = Platform::DataFolderLock::TryAcquire(disk->DataPath(), &problem);
        if (!host->_lock) return nullptr;
    }
    host->_files = start.wrapFiles ? start.wrapFiles(std::move(disk)) : std::move(disk);
    host->_contentPath = start.contentPath;
    if (start.scriptedClock)
        host->_scriptedClock.emplace(start.clockStart
                                         ? Platform::ParseUtcTime(*start.clockStart).value_or(host->_systemClock.Now())
                                         : host->_systemClock.Now());
    host->_preferences.emplace(*host->_files, host->_log);
    host->_assets.emplace(start.contentPath);
    Game::Platform::IClock& clock = host->_scriptedClock ? static_cast<Game::Platform::IClock&>(*host->_scriptedClock)
                                                   : host->_systemClock;
    host->_services = Platform::Services{&clock,           &host->_random, host->_files.get(), &*host->_preferences,
                                         &*host->_assets, &host->_log,    &host->_device};
    host->_analytics.emplace(*host->_files, clock);
    host->_analyticsInUse.emplace(*host->_analytics);
    return host;
}

// Members go in reverse order: the analytics and the preferences (which may write on the way out)
// before the lock is let go, and all of them before the files.
HostServices::~HostServices() = default;

}  // namespace Game::Hosts
