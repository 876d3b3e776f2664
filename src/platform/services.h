#pragma once

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/main_thread_dispatch.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/purchasing.h"
#include "platform/random.h"
#include "platform/rewarded_ads.h"
#include "platform/url_opener.h"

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
    // The sound output; null plays nothing (a host with no audio device).
    IAudio* audio = nullptr;
    // Opens store and web pages; null in a host that has none.
    IUrlOpener* urlOpener = nullptr;
    // Work posted from other threads, run by the frame loop; null runs nothing posted.
    IMainThreadDispatch* dispatch = nullptr;
    // The in-app store; null in a host that sells nothing.
    IPurchaseService* purchasing = nullptr;
    // The SDKs of the two rewarded-ad networks; null when a network is absent.
    IRewardedAdsSdk* rewardedAds = nullptr;
    IVideoAdsSdk* videoAds = nullptr;
    // Local reminders shown while the game is closed; null in a host that shows none.
    INotificationService* notifications = nullptr;
    // The system clipboard, for the save code; null in a host that has none.
    IClipboard* clipboard = nullptr;
    // The draws of the stand-ins for outside services (the sponsored break's failed loads),
    // kept apart from `random`: a real ad network's answers never move the game's factory
    // cycles, so a stand-in's must not either. Null: a stand-in seeds a source of its own.
    IRandom* standInRandom = nullptr;
};

}  // namespace Game::Platform
