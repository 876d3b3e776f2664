#pragma once

#include "platform/services.h"
#include "support/fake_clock.h"
#include "support/fake_device.h"
#include "support/memory_assets.h"
#include "support/memory_files.h"
#include "support/memory_log.h"
#include "support/memory_preferences.h"
#include "support/scripted_random.h"

namespace Game::Testing {

// Every platform service as a fake, bundled; `Services()` hands them to the code under test.
struct FakeServices {
    FakeClock clock;
    ScriptedRandom random;
    MemoryFiles files;
    MemoryPreferences preferences;
    MemoryAssets assets;
    MemoryLog log;
    FakeDevice device;
    // The stand-in ad network's draws, apart from the game's.
    ScriptedRandom standInRandom;

    Platform::Services Services() {
        Platform::Services services{&clock, &random, &files, &preferences, &assets, &log, &device};
        services.standInRandom = &standInRandom;
        return services;
    }
};

}  // namespace Game::Testing
