// The daily-bonus window (the calendar and the claim panel), the window of what a claim paid,
// and the HUD button with its marker.

#include "app/game_info.h"
#include "app/game_initializer.h"
#include "app/initializer.h"
#include "core/timer.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "notifications/reminder_moment.h"
#include "notifications/reminders_content.h"
#include "scenes/game_screens.h"
#include "scenes/owned_template.h"
#include "scenes/reward_windows_builder.h"
#include "screens/rewards/calendar_daily_bonus.h"
#include "screens/rewards/daily_bonus_checker.h"
#include "screens/rewards/daily_bonus_item.h"
#include "screens/rewards/daily_bonus_window.h"
#include "screens/rewards/received_daily_bonus_item.h"
#include "screens/rewards/received_daily_bonus_window.h"
#include "screens/rewards/reward_daily_bonus.h"
#include "screens/rewards/reward_daily_bonus_display.h"
#include "screens/timer_displays.h"
#include "ui/frame_timer.h"
#include "ui/window_openers.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;

// The widest line of the calendar is two middle days and a big one; it has to fit the window's
// body (1000 less the margins): 4.5 cells and two gaps.
constexpr float CellSize = 200.0f;
// Two middle days take 500, the big one 400 and the gap it spans, and two more gaps lie between
// the three: 900 and three gaps in all. A cell or gap too large for the body stops the build here
// instead of spilling out of the window.
static_assert(2 * 1.25f * CellSize + (2 * CellSize + Look::Gap) + 2 * Look::Gap <= Look::WindowWidth - 2 * Look::Margin);
// The day and the count keep off the frame's outline.
constexpr float CaptionInset = 16.0f;
// With the inset of 16, a caption takes up 56 at the top and another 56 at the bottom of a 200
// high cell. That leaves 88, exactly the icon's size, so changing one of these numbers means
// changing the others.
constexpr float CaptionHeight = 40.0f;

// The three cell looks differ in their size; a big day spans two small ones.
// The frame's sprite follows the day's state (taken, on offer, to come), set by the cell.
engine::ObjectTemplate CellTemplate(DailyBonusType type, float width) {
    return engine::ObjectTemplate("DayCell", [type, width](GameObject& root) {
        // Only the width differs between the day types; the height is CellSize for all of them, so
        // the cells of a line are level with each other.
        root.AddComponent<engine::RectTransform>(Layout{{0, 1}, {0, 1}, {0, 1}, {}, {width, CellSize}});
        // Made first, so that the day, the icon, the count and the check mark are drawn over it.
        engine::Image& frame =
            Panel(root, "Frame", Fill(), "calendar_cell_future", engine::Color::White(), Look::PanelBorder);
        engine::Text& day = Label(root, "Day", Row(CaptionInset, CaptionHeight), Look::Small(), Look::Ink);
        engine::Image& icon = Picture(root, "Icon", At({0.5f, 0.5f}, {88, 88}, {0, 0}), "coins");
        engine::Text& count =
            Label(root, "Count", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, CaptionInset}, {0, CaptionHeight}},
                  Look::Small(), Look::Ink);
        // On the icon's lower right, clear of the day above and the count below.
        GameObject& pass =
            Picture(root, "Claimed", At({0.5f, 0.5f}, {60, 60}, {40, -10}), "check").GameObject();
        // The mark made just above is 60 across and centred 10 below the middle, so it reaches 40
        // below it. The count's top edge lies 44 below the middle, which leaves 4 between them.
        root.AddComponent<UI::DailyBonusItem>(
            UI::DailyBonusItem::Fields{type, &icon, nullptr, &pass, &count, &day, &frame});
    });
}

// A line starts empty. The layout group sets the cells put into it side by side, a gap apart, so
// the cells need no positions of their own.
engine::ObjectTemplate LineTemplate(float width) {
    return engine::ObjectTemplate("DayLine", [width](GameObject& root) {
        root.AddComponent<engine::RectTransform>(Layout{{0, 1}, {0, 1}, {0, 1}, {}, {width, CellSize}});
        root.AddComponent<engine::HorizontalLayoutGroup>(
            engine::LayoutGroup::Settings{0, 0, Look::Gap, false});
    });
}

engine::ObjectTemplate ReceivedTemplate(float width) {
    return engine::ObjectTemplate("ReceivedReward", [width](GameObject& root) {
        root.AddComponent<engine::RectTransform>(Layout{{0, 1}, {0, 1}, {0, 1}, {}, {width, 100}});
        // The icon is pivoted on its left edge and covers 20 to 100; the text starts at 120, which
        // keeps the same 20 on both sides of the icon.
        engine::Image& icon = Picture(root, "Icon", At({0, 0.5f}, {80, 80}, {20, 0}, {0, 0.5f}), "coins");
        engine::Text& text = Label(root, "Amount", Inset(120, 0, 0, 0), Look::Body());
        root.AddComponent<UI::ReceivedDailyBonusItem>(&icon, &text);
    });
}

// The start-up steps of the window and of the marker.
class DailyBonusWindowStep final : public IInitializer {
public:
    // Both are held by pointer and must outlive the step. The rewards also own the step, through
    // their list of initializers.
    DailyBonusWindowStep(UI::DailyBonusWindow& window, RewardScreens& rewards)
        : _window(&window), _rewards(&rewards) {}
    // The state and the days are read when the step runs, not when it is made, so they may be
    // filled in after the window is built. The state must be set by then.
    void Init(GameInfo&) override { _window->Init(*_rewards->state, _rewards->dailyBonusDays); }

private:
    UI::DailyBonusWindow* _window;
    RewardScreens* _rewards;
};

// Unlike the window's step, it keeps no game state: the bonus comes from the GameInfo handed to
// Init.
class DailyBonusCheckerStep final : public IInitializer {
public:
    explicit DailyBonusCheckerStep(UI::DailyBonusChecker& checker) : _checker(&checker) {}
    void Init(GameInfo& gameInfo) override { _checker->Init(gameInfo.DailyBonus()); }

private:
    UI::DailyBonusChecker* _checker;
};

// Builds the window that shows what a claim paid and returns its presenter, which the claim panel
// needs. The ads in rewards must be set before this call, as their pointer is copied into the
// presenter.
UI::ReceivedDailyBonusWindow& BuildReceivedWindow(GameScreens& screens, RewardScreens& rewards) {
    WindowParts window = WindowShell(*screens.windows, "ReceivedDailyBonusWindow", {Look::WindowWidth, 1000},
                                     "daily.bonus.received");
    GameObject& body = *window.body;
    engine::Text& day = Label(body, "Day", Row(0, 70, 20, 20), Look::Heading(), Look::Ink);
    const float width = Look::WindowWidth - 2 * Look::Margin;
    // The insets keep 90 free at the top, for the day's 70, and 200 at the bottom, for the buttons
    // that stand 40 above the edge.
    ListParts list = VerticalList(body, "ReceivedRewards", Inset(0, 200, 0, 90), width);
    auto* itemTemplate = window.root->AddComponent<OwnedTemplate>(ReceivedTemplate(list.rowWidth));
    // Two buttons and the gap between them fill the width between the row insets: the second one
    // ends at RowInset + 2 * half + Gap, which is width less RowInset.
    const float half = (width - 2 * Look::RowInset - Look::Gap) / 2;
    ButtonParts next = TextButton(body, "DailyBonusContinueButton",
                                  Layout{{0, 0}, {0, 0}, {0, 0}, {Look::RowInset, 40}, {half, Look::ButtonHeight}},
                                  "daily.bonus.continue");
    ButtonParts watch =
        TextButton(body, "DailyBonusDoubleButton",
                   Layout{{0, 0}, {0, 0}, {0, 0}, {Look::RowInset + half + Look::Gap, 40}, {half, Look::ButtonHeight}},
                   "daily.bonus.double", "button_green");
    return *window.root->AddComponent<UI::ReceivedDailyBonusWindow>(
        QuelLibrary::UI::Window::Fields{"daily.bonus.received", nullptr, window.close.button},
        window.blockPanel, window.group,
        UI::ReceivedDailyBonusWindow::Items{&day, &itemTemplate->Template(), list.content, next.button,
                                           watch.button, rewards.ads.get()});
}

}  // namespace

// Builds from the inside out: templates, calendar, received window and claim panel come first,
// since the window's presenter takes pointers to what they make. The HUD must be built already,
// because the opening button goes into its dailyBonusSlot.
void BuildDailyBonusWindow(GameScreens& screens, RewardScreens& rewards) {
    WindowParts window =
        WindowShell(*screens.windows, "DailyBonusWindow", {Look::WindowWidth, 1300}, "daily.bonus.title");
    GameObject& body = *window.body;
    const float width = Look::WindowWidth - 2 * Look::Margin;

    // The calendar: rows of cells, a big day twice as wide as a small one.
    GameObject& rows = Node(body, "Calendar", Row(0, 3 * CellSize + 2 * Look::Gap));
    // Stacks the lines with the same gap that separates cells within a line. The node is 600 and
    // two gaps high, room for three lines; a fourth would run out of it towards the claim panel.
    rows.AddComponent<engine::VerticalLayoutGroup>(engine::LayoutGroup::Settings{0, 0, Look::Gap, false});
    // The templates belong to components on the window's root, so the pointers the calendar gets
    // last as long as the window.
    auto* small = window.root->AddComponent<OwnedTemplate>(
        CellTemplate(DailyBonusType::Small, CellSize));
    auto* middle = window.root->AddComponent<OwnedTemplate>(
        CellTemplate(DailyBonusType::Middle, CellSize * 1.25f));
    // Two small cells and the gap between them, so a big day lines up with the edges of two small
    // ones above or below it.
    auto* big = window.root->AddComponent<OwnedTemplate>(
        CellTemplate(DailyBonusType::Big, 2 * CellSize + Look::Gap));
    auto* line = window.root->AddComponent<OwnedTemplate>(LineTemplate(width));
    auto* calendar = rows.AddComponent<UI::CalendarDailyBonus>(
        UI::CalendarDailyBonus::Fields{{{DailyBonusType::Small, &small->Template()},
                                        {DailyBonusType::Middle, &middle->Template()},
                                        {DailyBonusType::Big, &big->Template()}},
                                       &line->Template(),
                                       &rows});

    // The claim panel: the day on offer and its button, or the wait until it.
    UI::ReceivedDailyBonusWindow& received = BuildReceivedWindow(screens, rewards);
    GameObject& claim = Node(body, "ClaimPanel", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 420}});
    Panel(claim, "Back", Fill(), "panel", Look::SectionTint);
    // RewardPanel and TimerPanel both fill the claim panel and lie over each other, so they are
    // meant to be shown in turn. The display below gets both.
    GameObject& rewardPanel = Node(claim, "RewardPanel", Fill());
    // Hangs 20 below the top and is 140 high, so it ends at 160; the count starts at 170.
    engine::Image& icon =
        Picture(rewardPanel, "Icon", At({0.5f, 1}, {140, 140}, {0, -20}, {0.5f, 1}), "coins");
    // Under the icon it counts, as in the calendar's cells.
    engine::Text& count = Label(rewardPanel, "Count", Row(170, 60),
                                Look::Style(Look::HeadingSize, engine::HorizontalAlignment::Center, true), Look::Ink);
    ButtonParts claimButton =
        TextButton(rewardPanel, "ClaimButton",
                   Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {500, Look::ButtonHeight}},
                   "daily.bonus.claim", "button_green");
    GameObject& timerPanel = Node(claim, "TimerPanel", Fill());
    KeyLabel(timerPanel, "Next", Row(60, 70, 20, 20), Look::Style(Look::BodySize), "daily.bonus.next", Look::InkSoft);
    engine::Text& left = Label(timerPanel, "TimeLeft", Row(150, 100), Look::Title(), Look::Ink);
    // One timer shared by the time text and the display. It sits on the claim panel and not on
    // TimerPanel, so that it does not hang on whether that panel is shown.
    Timer* timer = &claim.AddComponent<QuelLibrary::UI::FrameTimer>()->Timer();
    auto* timerDisplay = timerPanel.AddComponent<UI::TimerDisplay>(timer, &left, "daily.bonus.ready");
    auto* display = claim.AddComponent<UI::RewardDailyBonusDisplay>(
        UI::RewardDailyBonusDisplay::Fields{&rewardPanel, &timerPanel, &icon, &count, timer, timerDisplay});
    // Ties the claim together: the button starts it, the display shows the offer or the wait, and
    // the received window shows what was paid. All three must exist by now.
    auto* claimPresenter = claim.AddComponent<UI::RewardDailyBonus>(
        UI::RewardDailyBonus::Fields{&received, display, claimButton.button});

    auto* presenter = window.root->AddComponent<UI::DailyBonusWindow>(
        QuelLibrary::UI::Window::Fields{"daily.bonus.title", window.title, window.close.button},
        claimPresenter, calendar);

    // The HUD button, with the marker that says a day can be claimed.
    ButtonParts open = IconButton(*screens.dailyBonusSlot, "DailyBonusButton", Fill(), "daily_bonus");
    GameObject& marker =
        Picture(*open.object, "Exclamation", At({1, 1}, {50, 50}, {0, 0}, {1, 1}), "offer_badge")
            .GameObject();
    auto* checker = open.object->AddComponent<UI::DailyBonusChecker>(&marker, nullptr);
    // This opener takes the window's presenter, where the WindowOpener of other screens takes the
    // window's root object.
    open.object->AddComponent<QuelLibrary::UI::CenteredWindowCreator>(
        std::vector<QuelLibrary::UI::CenteredWindowCreator::WindowData>{{presenter, open.button}});

    // The rewards own the step and the game's initializer gets a plain pointer to it. Growing the
    // list moves the owning pointers, not the steps, so that pointer stays good; but back() has to
    // be read before the next step is added.
    rewards.initializers.push_back(std::make_unique<DailyBonusWindowStep>(*presenter, rewards));
    screens.services.initializer->Windows().SetDailyBonusWindow(rewards.initializers.back().get(),
                                                                &rewards.dailyBonusDays);
    rewards.initializers.push_back(std::make_unique<DailyBonusCheckerStep>(*checker));
    screens.services.initializer->Displays().SetDailyBonusChecker(rewards.initializers.back().get());

    // The daily-bonus reminder comes when the bonus can really be claimed.
    DailyBonusCollection& bonus = screens.info->DailyBonus();
    // The function holds the collection by reference and asks it for the date at each call, so it
    // sees the date as it is then. The GameInfo that owns the collection must outlive this button.
    auto* moment = open.object->AddComponent<QuelLibrary::Notification::ReminderMoment>(
        std::string(QuelLibrary::Notification::DailyBonusMoment),
        [&bonus] { return std::optional<DateTime>(bonus.DateNextReceive()); });
    // The handler holds a plain pointer to moment, so the subscription is handed to moment itself
    // to keep the two together.
    moment->Keep(bonus.Changed.Subscribe([moment](DailyBonusCollection&) { moment->Moved(); }));
}

}  // namespace Game::Scenes
