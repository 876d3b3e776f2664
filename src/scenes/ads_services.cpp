/*
 * Builds the objects that carry advertising and the test store across scene changes. The two Load
 * functions turn a content file into a plain struct and report bad values at the field that holds
 * them. The two Keep functions create one persistent object each, unless one is already there. For
 * advertising, an SDK supplied by the host is preferred and a sponsored-break component takes the
 * place of a missing one; the configured networks are then attached and handed to Advertisements.
 */
#include "scenes/ads_services.h"

#include <memory>

#include "ads/advertisements.h"
#include "ads/video_ad_network.h"
#include "ads/waterfall_ad_network.h"
#include "engine/application.h"
#include "engine/dont_destroy_on_load.h"
#include "platform/main_thread_queue.h"
#include "platform/services.h"
#include "scenes/scene_file.h"

namespace Game::Scenes {

namespace {

// The main-thread dispatch of a host that brought none, installed while it lives.
class MainThreadDispatchHost final : public engine::Component {
public:
    // An existing dispatch wins; the queue fills the slot only when it is null.
    void Awake() override {
        if (Services().dispatch == nullptr) Services().dispatch = &_queue;
    }
    // Clears the slot only if it still points at this queue, which dies with the component. A
    // different dispatch installed since then is left alone.
    void OnDestroy() override {
        if (Services().dispatch == &_queue) Services().dispatch = nullptr;
    }

private:
    Platform::MainThreadQueue _queue;
};

}  // namespace

AdsContent LoadAdsContent(const Platform::IAssets& assets) {
    const SceneFile file(assets, "Scenes/Ads.json");
    const SceneField root = file.Root();
    AdsContent content;
    content.IsTestMode = root["IsTestMode"].Bool();
    const SceneField networks = root["Networks"];
    for (std::size_t i = 0; i < networks.Size(); ++i) {
        std::string name = networks[i].String();
        if (name != "Waterfall" && name != "Video") networks[i].Fail("is not Waterfall or Video");
        // Refuses a repeated name, which would otherwise add a second component for the same
        // network.
        for (const std::string& earlier : content.Networks)
            if (earlier == name) networks[i].Fail("names a network twice");
        content.Networks.push_back(std::move(name));
    }
    const SceneField units = root["RewardAdUnitIds"];
    // Checked before the loop below, which indexes the units by the size of the content's own
    // array.
    if (units.Size() != content.RewardAdUnitIds.size()) units.Fail("needs exactly 3 ad unit ids");
    for (std::size_t i = 0; i < content.RewardAdUnitIds.size(); ++i)
        content.RewardAdUnitIds[i] = units[i].String();
    content.RewardTestId = root["RewardTestId"].String();
    content.GameId = root["GameId"].String();
    content.RewardedPlacementId = root["RewardedPlacementId"].String();
    const SceneField standIn = root["SponsoredBreak"];
    content.SponsoredBreak.LoadSeconds = standIn["LoadSeconds"].Float(0.0f, 60.0f);
    content.SponsoredBreak.FailureRate = standIn["FailureRate"].Float(0.0f, 1.0f);
    content.SponsoredBreak.BreakSeconds = standIn["BreakSeconds"].Float(1.0f, 60.0f);
    return content;
}

TestStoreContent LoadTestStoreContent(const Platform::IAssets& assets) {
    const SceneFile file(assets, "Purchase/TestStore.json");
    const SceneField root = file.Root();
    TestStoreContent content;
    try {
        content.Behaviour = Purchasing::ParseTestStoreBehaviour(root["Behaviour"].String());
    } catch (const std::invalid_argument& error) {
        // Passes the parser's message on at the Behaviour field, so the report points to the place
        // in the content.
        root["Behaviour"].Fail(error.what());
    }
    const SceneField products = root["Products"];
    for (std::size_t i = 0; i < products.Size(); ++i) {
        Platform::StoreProduct product{products[i]["Id"].String(), products[i]["Title"].String(),
                                       products[i]["DisplayPrice"].String()};
        for (const auto& earlier : content.Products)
            if (earlier.Id == product.Id) products[i]["Id"].Fail("is listed twice");
        content.Products.push_back(std::move(product));
    }
    return content;
}

void KeepAdvertisementsAlive(engine::Application& app) {
    // A repeated call does nothing: the object is kept across scene loads, so a second one would
    // sit beside it.
    if (!app.FindObjectsOfType<QuelLibrary::Ads::Advertisements>().empty()) return;
    const AdsContent content = LoadAdsContent(*app.Services().assets);
    engine::GameObject& host = app.CreateObject("Advertisements");
    host.AddComponent<engine::DontDestroyOnLoad>();
    host.AddComponent<MainThreadDispatchHost>();

    Platform::Services& services = app.Services();
    QuelLibrary::Ads::SponsoredBreakAds* standIn = nullptr;
    // One sponsored-break component covers either or both missing SDKs; it is not created when the
    // host supplies the two.
    if (services.rewardedAds == nullptr || services.videoAds == nullptr)
        // Its panel is built with the game scene's screens, over everything else.
        standIn = host.AddComponent<QuelLibrary::Ads::SponsoredBreakAds>(
            content.SponsoredBreak, QuelLibrary::Ads::SponsoredBreakAds::Panel{});
    // Each SDK is chosen separately: with only rewardedAds supplied, the waterfall network uses it
    // and the video network gets the sponsored break.
    Platform::IRewardedAdsSdk* rewarded = services.rewardedAds != nullptr ? services.rewardedAds : standIn;
    Platform::IVideoAdsSdk* video = services.videoAds != nullptr ? services.videoAds : standIn;

    std::vector<QuelLibrary::Ads::AdsNetwork*> networks;
    for (const std::string& name : content.Networks) {
        // LoadAdsContent admits just two names, so the else branch is Video. The networks keep the
        // order of the content list.
        if (name == "Waterfall")
            networks.push_back(host.AddComponent<QuelLibrary::Ads::WaterfallAdNetwork>(
                content.RewardAdUnitIds, rewarded, content.RewardTestId));
        else
            networks.push_back(host.AddComponent<QuelLibrary::Ads::VideoAdNetwork>(
                content.GameId, content.RewardedPlacementId, video));
    }
    host.AddComponent<QuelLibrary::Ads::Advertisements>(content.IsTestMode, networks);
}

// Returns before the content is read when the host has its own purchasing service or a TestStore
// already exists.
void KeepTestStoreAlive(engine::Application& app) {
    if (app.Services().purchasing != nullptr || !app.FindObjectsOfType<Purchasing::TestStore>().empty())
        return;
    TestStoreContent content = LoadTestStoreContent(*app.Services().assets);
    engine::GameObject& host = app.CreateObject("TestStore");
    host.AddComponent<engine::DontDestroyOnLoad>();
    host.AddComponent<Purchasing::TestStore>(std::move(content.Products), content.Behaviour);
}

}  // namespace Game::Scenes
