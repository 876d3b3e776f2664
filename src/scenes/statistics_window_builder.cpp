// The statistics page of the settings: one row per figure, label on the left, value on the right.

#include "app/game_info.h"
#include "engine/game_object.h"
#include "engine/widgets/text.h"
#include "scenes/game_screens.h"
#include "scenes/settings_window_builder.h"
#include "screens/settings/statistics_window.h"

namespace Game::Scenes {

namespace {

constexpr float RowHeight = 110.0f;
// Row height plus a gap of 16, so row 5 starts at 630 and ends at 740.
constexpr float RowStep = RowHeight + 16.0f;

// Returns the value text for the window to fill in; the name is localized by its key. The name
// ends 330 before the right edge and the value starts at 640, so they do not overlap while the row
// is at most 970 wide.
engine::Text& StatisticRow(engine::GameObject& body, const std::string& name, int index, const std::string& labelKey) {
    engine::GameObject& row = Node(body, name, Row(index * RowStep, RowHeight));
    Panel(row, "Back", Fill(), "panel", Look::SectionTint);
    KeyLabel(row, "Name", Inset(30, 0, 330, 0), Look::Body(), labelKey);
    return Label(row, "Value", Inset(640, 0, 30, 0), Look::BodyRight(), Look::Ink);
}

}  // namespace

WindowParts BuildStatisticsWindow(GameScreens& screens) {
    // The 6 is the number of rows below and has to grow with them. The height comes to 1016; the
    // shell takes 150 at the top and Look::Margin at the bottom, which leaves room for rows ending
    // at 740.
    WindowParts window = WindowShell(*screens.windows, "StatisticsWindow", {Look::WindowWidth, 6 * RowStep + 260},
                                     "STATISTICS.TITLE");
    AddPopAnimation(window);
    engine::GameObject& body = *window.body;
    UI::StatisticsWindow::Fields fields;
    fields.timePlayed = &StatisticRow(body, "TimePlayed", 0, "STATISTICS.TIME.PLAYED");
    fields.coinsThisRun = &StatisticRow(body, "CoinsThisRun", 1, "STATISTICS.COINS.RUN");
    fields.coinsInAll = &StatisticRow(body, "CoinsInAll", 2, "STATISTICS.COINS.ALL");
    fields.prestigeResets = &StatisticRow(body, "PrestigeResets", 3, "STATISTICS.PRESTIGE.RESETS");
    fields.factoriesBuilt = &StatisticRow(body, "FactoriesBuilt", 4, "STATISTICS.FACTORIES.BUILT");
    fields.bestIncome = &StatisticRow(body, "BestIncome", 5, "STATISTICS.BEST.INCOME");
    window.root->AddComponent<UI::StatisticsWindow>(fields)->Construct(screens.info->Statistics());
    return window;
}

}  // namespace Game::Scenes
