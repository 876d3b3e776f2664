// The boosters panel under the HUD bar: one card per booster type. A card is one large button:
// a press plays a rewarded ad for the card's minutes of booster time, and the card then shows
// the time left and stays locked until the boost ends.

#include "scenes/boosters_panel_builder.h"

#include "ads/ads_mono_analytics.h"
#include "ads/ads_reward_activator.h"
#include "ads/ads_temporary_booster_builder.h"
#include "ads/block_button_temporary_booster.h"
#include "ads/timer_temporary_booster.h"
#include "app/game_info.h"
#include "core/enums.h"
#include "core/timer.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/services.h"
#include "scenes/game_screens.h"
#include "scenes/scene_file.h"
#include "screens/timer_displays.h"
#include "ui/frame_timer.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;
using engine::HorizontalAlignment;

// The multiplier label of each booster.
std::string MultiplierKey(BoosterType type) {
    switch (type) {
        case BoosterType::Coin:
            return "boosters.panel.coins";
        case BoosterType::Research:
            return "boosters.panel.research";
        case BoosterType::AutoTrade:
            return "boosters.panel.auto.trade";
        case BoosterType::Knowledge:
            return "boosters.panel.knowledge";
        default:
            // Null ends up here, but LoadBoosterCards refuses a Null card, so the cards it loads
            // have a multiplier key of their own.
            return "booster.watch";
    }
}

}  // namespace

std::vector<BoosterCardContent> LoadBoosterCards(const Platform::IAssets& assets,
                                                 const std::set<std::string>& sprites) {
    const SceneFile file(assets, "Scenes/BoosterCards.json", &sprites);
    const SceneField cards = file.Root()["Cards"];
    std::vector<BoosterCardContent> result;
    for (std::size_t i = 0; i < cards.Size(); ++i) {
        BoosterCardContent card;
        const std::string name = cards[i]["Booster"].String();
        card.Booster = Enums::GetType<BoosterType>(name);
        // Null doubles as the mark of an unusable name, so a card that names it outright is
        // refused as well.
        if (card.Booster == BoosterType::Null)
            cards[i]["Booster"].Fail("is not Coin, Research, AutoTrade or Knowledge");
        // Only the cards already accepted are compared, so the later duplicate is the one
        // reported: with Coin, Research, Coin the failure names index 2.
        for (const BoosterCardContent& earlier : result)
            if (earlier.Booster == card.Booster) cards[i]["Booster"].Fail("has a card already");
        // The bounds are 1 and 1440 minutes, which is one full day per watched ad.
        card.Minutes = cards[i]["Minutes"].Int(1, 24 * 60);
        card.Icon = cards[i]["Icon"].Sprite();
        result.push_back(std::move(card));
    }
    // BuildBoostersPanel divides the slot's width by the number of cards, so an empty list must
    // not reach it.
    if (result.empty()) cards.Fail("has no cards");
    return result;
}

// The boosters slot, the platform services and the game info are dereferenced unchecked, so all of
// them must be set before this call.
void BuildBoostersPanel(GameScreens& screens) {
    const std::vector<BoosterCardContent> cards =
        LoadBoosterCards(*screens.services.platform->assets, screens.Content().Sprites);
    GameObject& slot = *screens.boostersSlot;
    // Each card takes an equal fraction of the slot: four cards get 0.25 each, with left edges at
    // 0, 0.25, 0.5 and 0.75.
    const float width = 1.0f / static_cast<float>(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const BoosterCardContent& card = cards[i];
        const std::string name = "BoosterCard." + std::string(BoosterTypeName(card.Booster));
        const float left = width * static_cast<float>(i);
        // The negative width leaves the card one gap narrower than its share; with the centred
        // pivot, half a gap stays free on either side.
        GameObject& root =
            Panel(slot, name, Layout{{left, 0}, {left + width, 1}, {0.5f, 0.5f}, {}, {-Look::Gap, 0}},
                  Look::BarSprite, Look::BarTint)
                .GameObject();
        auto* button = root.AddComponent<engine::Button>();
        // Above: the booster's icon with the ad badge on its corner, and "Watch" or the time left
        // beside it; below, across the whole card, what the booster does ("x2 coins").
        Picture(root, "Icon", At({0, 1}, {84, 84}, {Look::Gap, -12}, {0, 1}), card.Icon);
        // The icon ends 84 units right of the gap and 96 below the top, the badge at 100 and 104,
        // so it overhangs the corner by 16 and 8.
        Picture(root, "WatchAd", At({0, 1}, {40, 40}, {Look::Gap + 60, -64}, {0, 1}), "watch_ad");
        KeyLabel(root, "Multiplier", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-2 * 12.0f, 46}},
                 Look::Style(25.0f, HorizontalAlignment::Center, true), MultiplierKey(card.Booster), Look::AccentOnBar);
        // Starts 112 units in, clear of the icon and its badge, and stops 10 short of the card's
        // right edge.
        engine::Text& time =
            Label(root, "Time", Layout{{0, 1}, {1, 1}, {0, 1}, {112, -12}, {-112 - 10, 84}},
                  Look::Style(Look::SmallSize, HorizontalAlignment::Center, true), Look::Paper);

        // The booster binding, the time label and the button lock below all receive this one
        // timer, so they follow the same countdown.
        Timer* timer = &root.AddComponent<QuelLibrary::UI::FrameTimer>()->Timer();
        auto* binding = root.AddComponent<QuelLibrary::Ads::TimerTemporaryBooster>();
        binding->SetTimer(*timer);
        auto* display = time.GameObject().AddComponent<UI::TimerDisplay>(timer, &time, "booster.watch");
        // Created before the analytics and the booster builder, since both are handed this
        // activator.
        auto* activator = root.AddComponent<QuelLibrary::Ads::AdsRewardActivator>(button);
        root.AddComponent<QuelLibrary::Ads::AdsMonoAnalytics>(activator);
        root.AddComponent<QuelLibrary::Ads::BlockButtonTemporaryBooster>(button, timer);
        // Comes last because its fields point at the activator, binding and display made above;
        // Construct then connects the card to the game's boosters.
        root.AddComponent<QuelLibrary::Ads::AdsTemporaryBoosterBuilder>(
                QuelLibrary::Ads::AdsTemporaryBoosterBuilder::Fields{activator, binding, display, card.Minutes, card.Booster})
            ->Construct(screens.info->Boosters());
    }
}

}  // namespace Game::Scenes
