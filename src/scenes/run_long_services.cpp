#include "scenes/run_long_services.h"

#include <string>

#include "engine/application.h"
#include "engine/dont_destroy_on_load.h"
#include "localization/live/localization.h"
#include "scenes/ads_services.h"
#include "notifications/notification.h"
#include "scenes/sound_content.h"

namespace Game::Scenes {

namespace {

// One persistent object carrying the service T, unless one is alive. `make` gives the
// service's content and runs only when the service is created.
template <typename T, typename... Make>
void KeepAlive(engine::Application& app, const std::string& name, Make... make) {
    if (!app.FindObjectsOfType<T>().empty()) return;
    engine::GameObject& host = app.CreateObject(name);
    host.AddComponent<engine::DontDestroyOnLoad>();
    host.AddComponent<T>(make()...);
}

}  // namespace

PurchaseProcessor* PurchaseProcessorHost::Find(const engine::Application& app) {
    const auto hosts = app.FindObjectsOfType<PurchaseProcessorHost>();
    return hosts.empty() ? nullptr : &hosts.front()->Processor();
}

// One line per service; the order is the order they start in. The translation table comes
// first: the others render texts through it.
void CreateRunLongServices(engine::Application& app) {
    KeepAlive<QuelLibrary::LocalizationSpace::Localization>(app, "Localization");
    KeepAlive<QuelLibrary::Audio::Audio>(app, "Audio", [&app] { return LoadSoundContent(app.Services().assets); });
    KeepAdvertisementsAlive(app);
    KeepTestStoreAlive(app);
    KeepAlive<PurchaseProcessorHost>(app, "PurchaseProcessor");
    KeepAlive<QuelLibrary::Notification::Notification>(app, "Notification");
}

}  // namespace Game::Scenes
