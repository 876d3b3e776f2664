#pragma once

#include "platform/assets.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace Game::Platform {

// The platform facilities one running game uses. The host owns the implementations; the
// game reaches them through this bundle (the engine's application hands it to components).
struct Services {
    IClock* clock = nullptr;
    IRandom* random = nullptr;
    IFiles* files = nullptr;
    IPreferences* preferences = nullptr;
    IAssets* assets = nullptr;
    ILog* log = nullptr;
    IDevice* device = nullptr;
};

}  // namespace Game::Platform
