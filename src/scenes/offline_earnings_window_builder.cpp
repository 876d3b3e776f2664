// The offline-earnings window: how long the player was away, the cap, what each currency
// earned, and the three ways to take it.

#include "economy/offline_earnings.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "scenes/game_screens.h"
#include "scenes/reward_windows_builder.h"
#include "screens/rewards/offline_earnings_window.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;

// One earned currency: its icon, its name and the amount.
engine::Text& EarnedRow(GameObject& body, const std::string& name, float top, const std::string& icon,
                        const std::string& labelKey) {
    // Rows are 110 high and the callers place them 130 apart, at 170, 300 and 430, which leaves 20
    // between them.
    GameObject& row = Node(body, name, Row(top, 110));
    // Made before the icon and the texts so that it is drawn under them.
    Panel(row, "Back", Fill(), "panel", Look::SectionTint);
    Picture(row, "Icon", At({0, 0.5f}, {90, 90}, {20, 0}, {0, 0.5f}), icon);
    KeyLabel(row, "Name", Inset(130, 0, 420, 0), Look::Body(), labelKey);
    // Only the amount is given back, as the rest of the row never changes its key or picture. Its
    // style doesn't wrap but shrinks to fit, so a long number stays on one line in smaller type.
    return Label(row, "Amount", Inset(500, 0, 30, 0), Look::BodyRight(), Look::Ink);
}

}  // namespace

// Lays the body out from the top down to the time bar, then the buttons from the bottom up, and
// last hands the changing parts to the presenter. rewards.state, screens.windows and the services'
// offline earnings must be ready before the call.
void BuildOfflineEarningsWindow(GameScreens& screens, RewardScreens& rewards) {
    WindowParts window =
        WindowShell(*screens.windows, "OfflineEarningsWindow", {Look::WindowWidth, 1220}, "offline.title");
    AddPopAnimation(window);
    GameObject& body = *window.body;

    // Left without a key: the presenter receives this text along with the amounts.
    engine::Text& explanation = Label(body, "Explanation", Row(0, 150, 20, 20), Look::Paragraph(), Look::InkSoft);
    engine::Text& coins = EarnedRow(body, "CoinsEarned", 170, "coins", "offline.coins.earned");
    engine::Text& knowledge =
        EarnedRow(body, "KnowledgeEarned", 300, "knowledge_points", "offline.knowledge.earned");
    engine::Text& research =
        EarnedRow(body, "ResearchEarned", 430, "research_points", "offline.research.earned");

    // Ends where the amounts above end: the body's edge lies under the window's frame.
    GameObject& time = Node(body, "TimeAway", Row(570, 120, 0, 30));
    Picture(time, "Clock", At({0, 0.5f}, {70, 70}, {0, 0}, {0, 0.5f}), "clock");
    // The 120 of the row splits into three bands of 40: free space, the bar, and the two time
    // labels under it.
    Panel(time, "BarBack", Inset(90, 40, 0, 40), "bar_back", engine::Color::White(), Look::BarBorder);
    // Takes exactly the rectangle of the back and is made after it, so the filled part covers the
    // empty bar.
    engine::Image& bar =
        Panel(time, "BarFill", Inset(90, 40, 0, 40), "bar_fill", Look::Fill, Look::BarBorder);
    // A filled image shows just a share of its picture, here growing sideways, so progress needs
    // no change of its rectangle.
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    engine::Text& current =
        Label(time, "CurrentTime", At({0, 0}, {300, 40}, {90, 0}, {0, 0}),
              Look::Style(Look::SmallSize, engine::HorizontalAlignment::Left, true), Look::Ink);
    engine::Text& maximum =
        Label(time, "MaxTime", At({1, 0}, {300, 40}, {0, 0}, {1, 0}),
              Look::Style(Look::SmallSize, engine::HorizontalAlignment::Right), Look::InkSoft);

    // Three equal columns: (1000 - 48 - 32 - 32) / 3 = 296. They start at 16, 328 and 640, and the
    // last ends at 936, 16 short of the body's width of 952.
    const float buttonWidth = (Look::WindowWidth - 2 * Look::Margin - 2 * Look::RowInset - 2 * Look::Gap) / 3.0f;
    auto column = [buttonWidth](int i, float height) {
        // Raised over the triple button's gem price.
        return Layout{{0, 0}, {0, 0}, {0, 0}, {Look::RowInset + i * (buttonWidth + Look::Gap), 72}, {buttonWidth, height}};
    };
    ButtonParts take = TextButton(body, "OfflineTakeButton", column(0, Look::ButtonHeight), "offline.take");
    WatchAdButton ad =
        AddWatchAdButton(body, "OfflineDoubleButton", column(1, Look::ButtonHeight), "offline.double");
    ButtonParts triple = BuyButton(body, "OfflineTripleButton", column(2, Look::ButtonHeight), "offline.triple");
    // Spans 8 to 64 from the bottom, which fits under the buttons that start at 72.
    GameObject& priceRow =
        Node(body, "TriplePrice",
             Layout{{0, 0}, {0, 0}, {0, 0}, {2 * (buttonWidth + Look::Gap), 8}, {buttonWidth, 56}});
    Picture(priceRow, "Gem", At({0.5f, 0.5f}, {48, 48}, {-50, 0}), "gems");
    // Aligned left, so the number starts beside the gem however many digits it has.
    engine::Text& price =
        Label(priceRow, "Price", At({0.5f, 0.5f}, {100, 56}, {30, 0}),
              Look::Style(Look::BodySize, engine::HorizontalAlignment::Left, true), Look::Ink);

    // The fields go by position, and research stands before knowledge here, the other way round
    // from the rows above. Both are text pointers, so a swap would compile and show each amount in
    // the wrong row. The ad button passes on its watched part, where the other two pass on the
    // button itself.
    rewards.offlineEarningsWindow =
        window.root->AddComponent<UI::OfflineEarningsWindow>(UI::OfflineEarningsWindow::Fields{
            &bar, &current, &maximum, &coins, &research, &knowledge, &explanation, &price, ad.watched,
            triple.button, take.button, rewards.content.OfflineEarningsTriplePrice, BuySwitch(triple)});
    rewards.offlineEarningsWindow->Construct(*rewards.state);

    // The start-up offer of the time away now opens this window, before any sales offer.
    screens.services.showOfflineEarningsIn(*rewards.offlineEarningsWindow);
    // Inserted at the front instead of appended, so it leads the list whether the other makers
    // were added before or are appended later.
    rewards.startingOfferMakers.insert(rewards.startingOfferMakers.begin(), screens.services.offlineEarnings);
}

}  // namespace Game::Scenes
