#include "app/device_clock_watcher.h"

#include "app/game_info.h"

namespace Game {

void DeviceClockWatcher::Update(float) {
    if (_gameInfo != nullptr) _gameInfo->WatchClock();
}

void DeviceClockWatcher::OnApplicationPause(bool paused) {
    if (!paused && _gameInfo != nullptr) _gameInfo->ResumeClock();
}

}  // namespace Game
