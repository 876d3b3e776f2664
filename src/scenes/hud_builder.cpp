// The head-up bar at the top: coins with the income per minute, gems, knowledge points, the
// daily-bonus marker's place and the auto-building switch.

#include "app/game_info.h"
#include "app/game_initializer.h"
#include "app/game_scope.h"
#include "economy/sales_income_calculator.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "scenes/game_screens.h"
#include "screens/hud/coins_per_minute_display.h"
#include "screens/resource_window/auto_building_active_item.h"
#include "screens/value_display.h"
#include "ui/switch.h"
#include "ui/switchers.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;
using engine::HorizontalAlignment;

// An icon and its amount, left to right, starting `left` from the bar's left edge.
engine::Text& Counter(GameObject& bar, const std::string& name, float left, float width, const std::string& icon) {
    GameObject& block = Node(bar, name, Layout{{0, 1}, {0, 1}, {0, 1}, {left, -Look::Margin}, {width, 96}});
    Picture(block, "Icon", At({0, 0.5f}, {84, 84}, {42, 0}), icon);
    return Label(block, "Value", Inset(96, 0, 0, 0), Look::Style(Look::HudSize, HorizontalAlignment::Left, true),
                 Look::Paper, "0");
}

}  // namespace

void BuildHud(GameScreens& screens) {
    GameInfo& info = *screens.info;
    GameObject& hud = Panel(*screens.canvas, "Hud", Row(0, Look::HudHeight), Look::BarSprite, Look::BarTint).GameObject();
    screens.hud = &hud;

    engine::Text& coins = Counter(hud, "Coins", Look::Margin, 320, "coins");
    // Wide enough for the hint to hire merchants; it ends before the daily-bonus marker.
    engine::Text& perMinute = Label(hud, "CoinsPerMinute", Layout{{0, 1}, {0, 1}, {0, 1}, {Look::Margin + 96, -124}, {620, 50}},
                                    Look::Style(Look::SmallSize, HorizontalAlignment::Left, true), Look::AccentOnBar);
    engine::Text& gems = Counter(hud, "Gems", 356, 180, "gems");
    // It ends before the daily-bonus marker (at 770).
    engine::Text& knowledge = Counter(hud, "KnowledgePoints", 544, 220, "knowledge_points");

    auto* coinsDisplay = coins.GameObject().AddComponent<UI::ScnValueDisplay>(&coins);
    auto* gemsDisplay = gems.GameObject().AddComponent<UI::IntValueDisplay>(&gems);
    auto* knowledgeDisplay = knowledge.GameObject().AddComponent<UI::ScnValueDisplay>(&knowledge);
    knowledgeDisplay->Init(info.Currency().KnowledgePoints());
    screens.services.initializer->Displays().SetDisplays(coinsDisplay, gemsDisplay);
    screens.salesIncome = std::make_unique<SalesIncomeCalculator>(screens.scope->ConsumptionResources());
    perMinute.GameObject()
        .AddComponent<Game::UI::CoinsPerMinuteDisplay>(&perMinute, screens.Content().Label("Hud.PerMinute"))
        ->Construct(info.Factories(), *screens.salesIncome);

    // The daily-bonus marker's builder puts its button here.
    screens.dailyBonusSlot = &Node(hud, "DailyBonusSlot", At({1, 0.5f}, {130, 130}, {-180, 0}, {1, 0.5f}));

    ButtonParts autoBuilding =
        IconButton(hud, "AutoBuildingButton", At({1, 0.5f}, {140, 140}, {-Look::Margin, 0}, {1, 0.5f}), "auto_building");
    auto* state = autoBuilding.object->AddComponent<QuelLibrary::UI::Switch>(false);
    autoBuilding.object->AddComponent<QuelLibrary::UI::GraphicColorSwitcher>(state, autoBuilding.background,
                                                                             Look::BuyOn, Look::BuyOff);
    auto* item = autoBuilding.object->AddComponent<Game::UI::AutoBuildingActiveItem>(Game::UI::AutoBuildingActiveItem::Fields{
        &screens.scope->AutoBuilding(), "auto_building", autoBuilding.icon, state, autoBuilding.button});
    item->Construct(info.AutoBuilding());

    // Booster cards and other panels that hang under the bar.
    screens.boostersSlot = &Node(*screens.canvas, "BoostersSlot", Row(Look::HudHeight + Look::Gap, 150, Look::Margin, Look::Margin));
}

}  // namespace Game::Scenes
