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

    Platform::Services Services() {
        return Platform::Services{&clock, &random, &files, &preferences, &assets, &log, &device};
    }
};

}  // namespace Game::Testing
