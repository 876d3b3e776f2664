#include "scenes/stand_in_panels_builder.h"

#include "ads/sponsored_break_ads.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "scenes/game_screens.h"
#include "shop/test_store.h"
#include "shop/test_store_window.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;
using engine::HorizontalAlignment;

// Takes the panel back from the run-long stand-in when the scene that drew it goes away.
class SponsoredBreakPanelLease final : public engine::Component {
public:
    explicit SponsoredBreakPanelLease(QuelLibrary::Ads::SponsoredBreakAds* standIn) : _standIn(standIn) {}
    void OnDestroy() override {
        if (!_standIn->IsDestroyed()) _standIn->SetPanel({});
    }

private:
    QuelLibrary::Ads::SponsoredBreakAds* _standIn;
};

void BuildSponsoredBreak(GameScreens& screens, QuelLibrary::Ads::SponsoredBreakAds& standIn) {
    GameObject& root =
        Panel(*screens.windows, "SponsoredBreak", Fill(), "white", Look::BarTint, {}).GameObject();
    KeyLabel(root, "Title", At({0.5f, 0.7f}, {1000, 120}), Look::Title(), "ads.sponsored.break",
             Look::Accent);
    engine::TextStyle note = Look::Style(Look::BodySize);
    note.wrap = true;
    KeyLabel(root, "Note", At({0.5f, 0.6f}, {900, 160}), note, "ads.sponsored.break.note", Look::Paper);
    engine::Text& countdown = Label(root, "Countdown", At({0.5f, 0.45f}, {400, 200}),
                                    Look::Style(160.0f, HorizontalAlignment::Center, true), Look::Paper);
    ButtonParts close =
        TextButton(root, "SponsoredBreakCloseButton", At({0.5f, 0.3f}, {600, Look::ButtonHeight}),
                   "ads.sponsored.break.close", "button_green");
    root.AddComponent<SponsoredBreakPanelLease>(&standIn);
    standIn.SetPanel({&root, &countdown, close.object, close.button});
}

void BuildTestStoreWindow(GameScreens& screens, Purchasing::TestStore& store) {
    GameObject& root = Node(*screens.windows, "TestStoreWindow", Fill());
    // Hidden before the window component is added, so the window is not shown before Construct has
    // given it the store.
    root.SetActive(false);
    Panel(root, "Shade", Fill(), "white", Look::Shade, {});
    GameObject& frame = Panel(root, "MainPanel", At({0.5f, 0.5f}, {900, 900}), "window_frame",
                              Look::PanelTint, Look::FrameBorder)
                            .GameObject();
    Panel(frame, "Header", Row(0, 130), "window_header", Look::Warn, Look::PanelBorder);
    KeyLabel(frame, "Title", Row(10, 110, 40, 40), Look::Title(), "shop.test.store", Look::Paper);
    engine::TextStyle note = Look::Style(Look::BodySize);
    note.wrap = true;
    KeyLabel(frame, "Note", Row(170, 150, 60, 60), note, "shop.test.store.note", Look::InkSoft);
    engine::Text& product = Label(frame, "Product", Row(350, 90, 40, 40),
                                  Look::Style(Look::HeadingSize, HorizontalAlignment::Center, true));
    engine::Text& price =
        Label(frame, "Price", Row(450, 90, 40, 40),
              Look::Style(Look::HeadingSize, HorizontalAlignment::Center, true), Look::Accent);
    // Both buttons are measured up from the frame's bottom edge, cancel from 50 and confirm from
    // 200, so they stay apart only while ButtonHeight is below 150.
    ButtonParts confirm = TextButton(frame, "TestStoreConfirmButton",
                                     At({0.5f, 0}, {600, Look::ButtonHeight}, {0, 200}, {0.5f, 0}),
                                     "shop.test.store.confirm", "button_green");
    ButtonParts cancel = TextButton(frame, "TestStoreCancelButton",
                                    At({0.5f, 0}, {600, Look::ButtonHeight}, {0, 50}, {0.5f, 0}),
                                    "shop.test.store.cancel", "button_grey");
    root.AddComponent<Purchasing::TestStoreWindow>(
            Purchasing::TestStoreWindow::Fields{&product, &price, confirm.button, cancel.button})
        ->Construct(store);
}

}  // namespace

void BuildStandInPanels(GameScreens& screens) {
    engine::Application& app = *screens.services.app;
    auto standIns = app.FindObjectsOfType<QuelLibrary::Ads::SponsoredBreakAds>();
    if (!standIns.empty()) BuildSponsoredBreak(screens, *standIns.front());
    auto stores = app.FindObjectsOfType<Purchasing::TestStore>();
    // Finding a TestStore is not enough: it must also be the purchasing service in use. If the
    // host put another service there, the window would confirm purchases for a store that nobody
    // asks.
    if (!stores.empty() && app.Services().purchasing == stores.front())
        BuildTestStoreWindow(screens, *stores.front());
}

}  // namespace Game::Scenes
