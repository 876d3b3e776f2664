// The daily offer: the small and the big offer window, the HUD button that reopens the offer,
// and the offer as a start-up offer.

#include "app/game_info.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "platform/services.h"
#include "rewards/daily_offer_selector.h"
#include "scenes/game_screens.h"
#include "scenes/owned_template.h"
#include "scenes/reward_windows_builder.h"
#include "screens/rewards/daily_offer_checker.h"
#include "screens/rewards/daily_offer_maker.h"
#include "screens/rewards/offer_window.h"
#include "screens/rewards/popup_selector.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;

// Keeps the daily offer's selector as long as the scene.
class OwnedDailyOfferSelector final : public engine::Component {
public:
    // Takes over the selector; the maker and the checker only borrow it by reference.
    explicit OwnedDailyOfferSelector(std::unique_ptr<DailyOfferSelector> selector)
        : _selector(std::move(selector)) {}
    DailyOfferSelector& Selector() { return *_selector; }

private:
    std::unique_ptr<DailyOfferSelector> _selector;
};

// Builds one offer window; the small and the big one differ only in name and height. The body is
// laid out from both ends, picture and name from the top, price and button from the bottom, so the
// extra height goes to the reward list.
UI::OfferWindow& BuildOfferWindow(GameScreens& screens, RewardScreens& rewards, const std::string& name,
                                  float height) {
    WindowParts window =
        WindowShell(*screens.windows, name, {Look::WindowWidth, height}, "offer.daily.title");
    AddPopAnimation(window);
    GameObject& body = *window.body;
    // One picture: the pack's own (a daily pack's is the offer ribbon; a second, smaller
    // ribbon in the corner read as a stray copy of it).
    engine::Image& icon = Picture(body, "Icon", At({0.5f, 1}, {200, 200}, {0, 0}, {0.5f, 1}), "offer_badge");
    // The pack's own title replaces the window's when it opens.
    engine::Text& title = KeyLabel(body, "PackName", Row(210, 80, Look::HeadingInset - Look::Margin, 0), Look::Heading(), "offer.daily.title");
    // The presenter gets the label's localized text component here, while for the price it gets
    // the plain text.
    auto* packName = title.GameObject().GetComponent<QuelLibrary::LocalizationSpace::LocalizedText>();
    const float width = Look::WindowWidth - 2 * Look::Margin;
    // The insets of 260 and 310 clear the neighbours: the price reaches 186 + 64 = 250 up from the
    // bottom, and the name row 210 + 80 = 290 down from the top.
    ListParts list = VerticalList(body, "PackRewards", Inset(0, 260, 0, 310), width);
    // The template is owned by a component on the window's root, because the presenter keeps
    // working from it after this function has returned.
    auto* line = window.root->AddComponent<OwnedTemplate>(RewardLineTemplate(list.rowWidth));
    engine::Text& price = Label(body, "Price", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 186}, {0, 64}},
                                Look::Style(Look::HeadingSize, engine::HorizontalAlignment::Center, true), Look::Ink);
    // The window's name is part of the button's, so the two windows' buy buttons can be told apart
    // by name, as in "SmallOfferWindowBuyButton". The button spans 40 to 170 from the bottom, 16
    // under the price.
    ButtonParts buy = TextButton(body, name + "BuyButton",
                                 Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {600, Look::ButtonHeight}},
                                 "offer.buy", "button_green");
    auto* presenter = window.root->AddComponent<UI::OfferWindow>(
        UI::OfferWindow::Fields{&line->Template(), list.content, packName, &icon, buy.button, &price,
                                window.titleText, "offer.daily.title"});
    // rewards.state must be set before this, as it is dereferenced here.
    presenter->Construct(*rewards.state, rewards.storeListener, rewards.processor);
    return *presenter;
}

}  // namespace

// The windows come first because the popup selector below takes both. rewards.rewardButtons and
// screens.info must exist already.
void BuildOfferWindows(GameScreens& screens, RewardScreens& rewards) {
    UI::OfferWindow& small = BuildOfferWindow(screens, rewards, "SmallOfferWindow", 1100);
    UI::OfferWindow& big = BuildOfferWindow(screens, rewards, "BigOfferWindow", 1400);
    screens.bigOfferWindow = &big;
    GameInfo& info = *screens.info;

    // Its top edge lies 160 below the top of the reward buttons' node and its bottom edge at 300.
    GameObject& holder =
        Node(*rewards.rewardButtons, "DailyOfferHolder", At({0.5f, 1}, {140, 140}, {0, -160}, {0.5f, 1}));
    ButtonParts open = IconButton(holder, "DailyOfferButton", Fill(), "offer_badge");
    // The selector, maker and checker sit on the holder, not on the button, so they stay on an
    // active object even when the button's own is switched off.
    auto* selector = holder.AddComponent<OwnedDailyOfferSelector>(std::make_unique<DailyOfferSelector>(
        info.Session(), info.DailyOffer(), rewards.dailyOffers, *screens.services.platform->random));
    auto* popup = holder.AddComponent<UI::PopupSelector>(&small, &big);
    auto* maker = holder.AddComponent<UI::DailyOfferMaker>(popup, open.button);
    // The maker and the checker share one selector, so the button and the window answer for the
    // same offer.
    maker->Construct(info.DailyOffer(), selector->Selector());
    holder.AddComponent<UI::DailyOfferChecker>(open.object)
        ->Construct(info.Session(), info.DailyOffer(), selector->Selector());
    // Appended, so it comes after the makers already in the list.
    rewards.startingOfferMakers.push_back(maker);
}

}  // namespace Game::Scenes
