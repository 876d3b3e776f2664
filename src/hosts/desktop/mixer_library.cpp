#include "hosts/desktop/mixer_library.h"

#include <chrono>
#include <future>
#include <mutex>

namespace Game::Desktop {
namespace {

struct Opened {
    std::unique_ptr<MixerLibrary> library;
    std::string error;
};

Opened OpenGameCopy() {
    Opened opened;
    opened.library = OpenMixerLibrary(CHAINWORKS_SDL2_MIXER_FILE, opened.error);
    return opened;
}

// One copy for the process. A worker that is still opening it when the process ends is waited
// for by the future's end, so the library is never unloaded half-made.
struct GameCopy {
    std::mutex mutex;
    std::shared_future<Opened> opening;
};

GameCopy& Copy() {
    static GameCopy copy;
    return copy;
}

}  // namespace

void PrepareMixerLibrary() {
    GameCopy& copy = Copy();
    const std::lock_guard lock(copy.mutex);
    if (copy.opening.valid()) return;
    // Linked, there is nothing to wait for (and the web build has no worker threads).
    copy.opening = std::async(MixerOpenedAtRunTime() ? std::launch::async : std::launch::deferred, OpenGameCopy)
                       .share();
}

bool GameMixerLibraryReady() {
    GameCopy& copy = Copy();
    const std::lock_guard lock(copy.mutex);
    return !copy.opening.valid() ||
           copy.opening.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

const MixerLibrary* GameMixerLibrary(std::string& error) {
    GameCopy& copy = Copy();
    std::shared_future<Opened> opening;
    {
        const std::lock_guard lock(copy.mutex);
        if (!copy.opening.valid()) copy.opening = std::async(std::launch::deferred, OpenGameCopy).share();
        opening = copy.opening;
    }
    const Opened& opened = opening.get();
    if (opened.library == nullptr) error = opened.error;
    return opened.library.get();
}

}  // namespace Game::Desktop
