// The resource window: production, warehouse, and the automation and knowledge tabs, for the
// factory tapped on the map. A centred dialog 1020 x 1680 over the whole screen.

#include "app/game_info.h"
#include "app/game_scope.h"
#include "economy/coin_profit_calculator.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/object_template.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "localization/live/multi_value_localized_text.h"
#include "production/data/craft_resource_config.h"
#include "scenes/game_screens.h"
#include "screens/map/factory_resource_window_creator.h"
#include "screens/multiplier_display.h"
#include "screens/resource_window/automation_displays.h"
#include "screens/resource_window/craft_resource_window.h"
#include "screens/resource_window/knowledge_displays.h"
#include "screens/resource_window/production_item.h"
#include "screens/resource_window/production_progress_display.h"
#include "screens/resource_window/recipe_display.h"
#include "screens/resource_window/warehouse_display.h"
#include "screens/value_display.h"
#include "ui/multiplier.h"
#include "ui/pages.h"
#include "ui/switch.h"
#include "ui/switchers.h"
#include "ui/window_animations.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;
using engine::HorizontalAlignment;
using QuelLibrary::LocalizationSpace::MultiValueLocalizedText;

// Builds the dialog for one factory: a production block, a warehouse block, and a lower area where
// automation and knowledge share the space as tabs. Each part has its own builder that makes the
// widgets, collects pointers to them in a field struct, adds a display component and connects it
// to the run's currency. The public builder then joins the four displays and the title in one
// window component, which it constructs with the automation and knowledge data. At the end it
// publishes that component to the screens and the window creator, so a tap on the map can reach
// it.
constexpr engine::Vector2 WindowSize{1020, 1680};
// The width left inside the shell's side margins. The blocks fill it by anchoring, and the recipe
// row uses it to work out its own size.
constexpr float BodyWidth = WindowSize.x - 2 * Look::Margin;
// The rows of the automation and knowledge pages keep clear of the page's rounded edge.
constexpr float PageMargin = 20.0f;
// A row's title starts this far in, so with the page margin it keeps the heading inset.
constexpr float TitleIndent = Look::HeadingInset - PageMargin;
// A row's title shrinks to fit its box and is left aligned, so a long one (Russian)
// fills the box to its end: the box stops this short of the value beside it, or the two read
// as one word ("Auto-build limit0").
constexpr float TitleGap = 2 * Look::Gap;

// A block of the window, `top` below the body's upper edge.
GameObject& Section(GameObject& body, const std::string& name, float top, float height) {
    // The blocks are placed by absolute tops: production covers 0 to 516, the warehouse 530 to
    // 900, the tabs 915 to 1045, and the pages start at 1060. A height changed in one place moves
    // nothing else by itself.
    return Panel(body, name, Row(top, height), "panel", Look::SectionTint).GameObject();
}

// "Level 5": an authored label with the value after it.
MultiValueLocalizedText* LabelWithValue(GameObject& parent, const std::string& name, const Layout& layout,
                                        const std::string& key, const engine::TextStyle& style) {
    // The text and the component that writes it share one object. The list holds just the key for
    // now; the production display gets the returned pointer and supplies the value.
    engine::Text& text = Label(parent, name, layout, style);
    return text.GameObject().AddComponent<MultiValueLocalizedText>(
        std::vector<MultiValueLocalizedText::ValueData>{{MultiValueLocalizedText::TypeValue::Key, key}}, &text);
}

// A caption over a value, one cell of the warehouse grid.
engine::Text& Stat(GameObject& section, const std::string& name, float left, float top, const std::string& key) {
    // The top is given as a distance downwards, while the layout counts upwards from the top edge,
    // hence the minus sign. The caption's 44 and the value's 56 fill the cell's 100 exactly.
    GameObject& cell = Node(section, name, Layout{{0, 1}, {0, 1}, {0, 1}, {left, -top}, {300, 100}});
    KeyLabel(cell, "Caption", Row(0, 44), Look::Style(Look::SmallSize, HorizontalAlignment::Left), key, Look::InkSoft);
    return Label(cell, "Value", Row(44, 56), Look::Style(Look::BodySize, HorizontalAlignment::Left, true), Look::Ink, "0");
}

// Fills the production block from top to bottom: icon with level and output, the progress bar, the
// recipe, then the waiting time beside the upgrade button. All of it ends in one item component on
// the block, which the window component later drives.
UI::ProductionItem& BuildProduction(GameScreens& screens, GameObject& body) {
    const SceneContent& content = screens.Content();
    GameObject& section = Section(body, "Production", 0, 516);

    engine::Image& icon = Picture(section, "Icon", Layout{{0, 1}, {0, 1}, {0, 1}, {16, -12}, {120, 120}}, "resource_wood");
    MultiValueLocalizedText* level = LabelWithValue(section, "Level", Layout{{0, 1}, {0, 1}, {0, 1}, {156, -10}, {520, 62}},
                                                    content.Label("ResourceWindow.Level"), Look::Heading());
    MultiValueLocalizedText* production =
        LabelWithValue(section, "Output", Layout{{0, 1}, {0, 1}, {0, 1}, {156, -74}, {520, 56}},
                       content.Label("ResourceWindow.Output"), Look::Body());

    ButtonParts multiplierButton =
        TextButton(section, "MultiplierButton", At({1, 1}, {170, 130}, {-16, -10}, {1, 1}), {}, "multiplier");
    // The multiplier takes the button it reacts to, and its steps and upper limit come from the
    // content. The display added next writes the current step on the button's label, so the label
    // is created without a key.
    auto* multiplier = multiplierButton.object->AddComponent<QuelLibrary::UI::Multiplier>(
        multiplierButton.button, content.Windows.MultiplierSteps, content.Windows.MultiplierMax);
    multiplierButton.object->AddComponent<UI::MultiplierDisplay>(multiplier, multiplierButton.label);

    // The bar is itself the button that speeds the cycle up.
    engine::Image& back = Panel(section, "ProgressBar", Row(150, 130, 16, 16), "bar_back", engine::Color::White(), Look::BarBorder);
    // The button is put on the bar's background, whose 130 units of height make the whole bar a
    // target for the finger.
    auto* speedUp = back.GameObject().AddComponent<engine::Button>();
    engine::Image& fill = Panel(back.GameObject(), "Fill", Inset(8, 8, 8, 8), "bar_fill", Look::Fill, Look::BarBorder);
    // The fill lies over the button, so it must let touches through, or a tap on the filled part
    // would not reach the bar.
    fill.SetRaycastTarget(false);
    fill.SetFillMethod(engine::FillMethod::Horizontal, 0);
    fill.SetFillAmount(0.0f);
    // Light and bold: it lies over the dark groove and over the blue fill alike.
    engine::Text& tapHint = KeyLabel(back.GameObject(), "Hint", Fill(), Look::Style(Look::SmallSize, HorizontalAlignment::Center, true),
             content.Label("ResourceWindow.TapHint"), Look::Paper);
    // The display gets the fill and the button together: one shows how far the cycle is, the other
    // lets the player push it on.
    auto* progress = section.AddComponent<UI::ProductionProgressDisplay>(&fill, speedUp);

    // The recipe: one icon and count per ingredient, left to right.
    engine::Text& recipeCaption = KeyLabel(section, "RecipeCaption", Layout{{0, 1}, {0, 1}, {0, 1}, {16, -296}, {170, 70}},
             Look::Style(Look::SmallSize, HorizontalAlignment::Left), content.Label("ResourceWindow.Recipe"), Look::InkSoft);
    // The row begins at 190 and stops 16 short of the block's right edge, which gives the 206
    // taken off the width.
    GameObject& recipe = Node(section, "Recipe", Layout{{0, 1}, {0, 1}, {0, 1}, {190, -296}, {BodyWidth - 206, 70}});
    // Spaces the ingredients by one gap, so the recipe display can add any number of them without
    // setting positions.
    recipe.AddComponent<engine::HorizontalLayoutGroup>(engine::LayoutGroup::Settings{0, 0, Look::Gap, false});
    // This template captures nothing, so a single static one can serve every build and its address
    // stays valid. A template that needed content values would have to be owned by the window
    // instead.
    static const engine::ObjectTemplate recipeItem("RecipeItem", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>(Layout{{0, 1}, {0, 1}, {0, 1}, {}, {180, 70}});
        // The position is that of the icon's centre: 32 with a width of 64 puts it at 0 to 64, and
        // the count begins at 72.
        engine::Image& picture = Picture(root, "Icon", At({0, 0.5f}, {64, 64}, {32, 0}), "resource_wood");
        engine::Text& count = Label(root, "Count", Inset(72, 0, 0, 0), Look::Style(Look::BodySize, HorizontalAlignment::Left, true));
        root.AddComponent<UI::RecipeDisplayItem>(&picture, &count);
    });
    // The caption's object is passed as well, so a resource without ingredients can go without the
    // heading too.
    auto* recipeDisplay = section.AddComponent<UI::RecipeDisplay>(&recipeItem, &recipe, &recipeCaption.GameObject());

    // Takes the left side of the lowest line, 376 to 506 of the block's 516, level with the
    // upgrade button on the right.
    engine::Text& wait = Label(section, "WaitTime", Layout{{0, 1}, {0, 1}, {0, 1}, {16, -376}, {400, 130}},
                               Look::Style(Look::SmallSize, HorizontalAlignment::Left), Look::InkSoft);
    ButtonParts upgrade =
        BuyButton(section, "UpgradeButton", At({1, 1}, {500, 130}, {-16, -376}, {1, 1}), {}, "coins");
    // The fields are filled by position and must follow the struct's order. The hint's localized
    // component is looked up on its text object, because the helper that made the label returns
    // only the text. Both hint keys go along, so the item can switch between the tap hint and the
    // waiting hint.
    auto* item = section.AddComponent<UI::ProductionItem>(UI::ProductionItem::Fields{progress, recipeDisplay, &icon, level, production,
                                                                             upgrade.label, multiplier, BuySwitch(upgrade),
                                                                             upgrade.button, &wait, &upgrade.icon->GameObject(),
                                                                             tapHint.GameObject().GetComponent<QuelLibrary::LocalizationSpace::LocalizedText>(),
                                                                             content.Label("ResourceWindow.TapHint"),
                                                                             content.Label("ResourceWindow.WaitingHint")});
    // Coins come last, once every widget is known, because the upgrade button depends on what the
    // player can pay.
    item->Construct(screens.info->Currency().Coins());
    return *item;
}

// Lays seven figures in a grid of three columns, with the sell button at the lower right. The
// columns start at 16, 332 and 648, a step of 316 for a cell of 300 and a space of 16.
UI::WarehouseDisplay& BuildWarehouse(GameScreens& screens, GameObject& body) {
    const SceneContent& content = screens.Content();
    GameObject& section = Section(body, "Warehouse", 530, 370);
    // The fields are set by name, which matters here: six of the seven texts could trade places
    // without the compiler noticing.
    UI::WarehouseDisplay::Fields fields;
    fields.unitPriceText = &Stat(section, "PriceOnce", 16, 10, content.Label("Warehouse.PriceOnce"));
    fields.inStockText = &Stat(section, "InStock", 332, 10, content.Label("Warehouse.InStock"));
    fields.productionText = &Stat(section, "Made", 648, 10, content.Label("Warehouse.Made"));
    fields.consumptionText = &Stat(section, "Used", 16, 115, content.Label("Warehouse.Used"));
    fields.merchantsText = &Stat(section, "Merchants", 332, 115, content.Label("Warehouse.Merchants"));
    fields.surplusText = &Stat(section, "Surplus", 648, 115, content.Label("Warehouse.Surplus"));
    fields.stockValueText = &Stat(section, "Total", 16, 228, content.Label("Warehouse.Total"));
    // Covers 226 to 356 from the top, beside the total, whose cell covers 228 to 328. Both stay
    // inside the block's 370.
    ButtonParts sell = TextButton(section, "SellButton", At({1, 1}, {380, 130}, {-16, -226}, {1, 1}),
                                  content.Label("Warehouse.Sell"), "button");
    fields.sellButton = sell.button;
    auto* warehouse = section.AddComponent<UI::WarehouseDisplay>(fields);
    warehouse->Construct(screens.info->Currency().Coins());
    return *warehouse;
}

// A row of a counted buy block: title and counts above, then [-] [+] and the buy button.
UI::CountedBuyFields CountedRow(GameObject& page, const std::string& prefix, float top, const std::string& titleKey,
                            const std::string& activeKey) {
    // The prefix names the row and its buttons, giving for instance "MerchantAddButton", so two
    // rows on one page stay distinguishable by name.
    GameObject& row = Node(page, prefix, Row(top, 200, PageMargin, PageMargin));
    UI::CountedBuyFields fields;
    // The box starts at the title indent and ends two gaps before 450, where the bought count
    // begins. Both the indent and the space come off the width, so moving the count means changing
    // 450 in both places.
    KeyLabel(row, "Title", Layout{{0, 1}, {0, 1}, {0, 1}, {TitleIndent, 0}, {450 - TitleIndent - TitleGap, 56}}, Look::Heading(),
             titleKey);
    // The upper line runs from the count at 450 to 540, through the caption at 550 to 800, to the
    // active number at 810 to 920.
    fields.boughtText = &Label(row, "Bought", Layout{{0, 1}, {0, 1}, {0, 1}, {450, 0}, {90, 56}},
                              Look::Style(Look::HeadingSize, HorizontalAlignment::Left, true));
    KeyLabel(row, "ActiveCaption", Layout{{0, 1}, {0, 1}, {0, 1}, {550, 0}, {250, 56}}, Look::BodyRight(), activeKey,
             Look::InkSoft);
    fields.activeText = &Label(row, "Active", Layout{{0, 1}, {0, 1}, {0, 1}, {810, 0}, {110, 56}},
                              Look::Style(Look::HeadingSize, HorizontalAlignment::Center, true));
    // The lower line starts 64 down and is 130 tall, so it ends at 194 of the row's 200. This text
    // covers 0 to 150, the minus 160 to 290 and the plus 305 to 435, while the buy button is
    // placed from the right edge.
    fields.activeOfBoughtText = &Label(row, "Scale", Layout{{0, 1}, {0, 1}, {0, 1}, {0, -64}, {150, 130}},
                             Look::Style(Look::HeadingSize, HorizontalAlignment::Center, true));
    ButtonParts sub = IconButton(row, prefix + "SubButton", Layout{{0, 1}, {0, 1}, {0, 1}, {160, -64}, {130, 130}}, "minus", {}, "button");
    ButtonParts add = IconButton(row, prefix + "AddButton", Layout{{0, 1}, {0, 1}, {0, 1}, {305, -64}, {130, 130}}, "plus", {}, "button");
    ButtonParts buy = BuyButton(row, prefix + "BuyButton", At({1, 1}, {420, 130}, {0, -64}, {1, 1}), {}, "coins");
    fields.addButton = add.button;
    fields.subButton = sub.button;
    // Groups what a purchase needs: the label for the price, the switch for the button's look, and
    // the button to press.
    fields.buy = UI::BuyFields{buy.label, BuySwitch(buy), buy.button};
    return fields;
}

// The two rows share one layout and differ in their keys and display type. They cover 20 to 220
// and 235 to 435, which fits the page's 446. The returned page component points to both displays
// and sits on the same object.
UI::AutomationPage& BuildAutomation(GameScreens& screens, GameObject& page) {
    const SceneContent& content = screens.Content();
    auto* trade = page.AddComponent<UI::AutoTradeDisplay>(
        CountedRow(page, "Merchant", 20, content.Label("Automation.Merchants"), content.Label("Automation.Working")));
    auto* building = page.AddComponent<UI::AutoBuildingDisplay>(
        CountedRow(page, "AutoBuilding", 235, content.Label("Automation.AutoBuilding"), content.Label("Automation.Target")));
    // Both displays get the same coins, so spending in one row is reflected in what the other can
    // afford.
    trade->Construct(screens.info->Currency().Coins());
    building->Construct(screens.info->Currency().Coins());
    return *page.AddComponent<UI::AutomationPage>(trade, building);
}

// A knowledge buy row: title and level above, two detail texts, the buy button at the right.
struct KnowledgeRow {
    engine::Text* level;
    engine::Text* detailA;
    // Null when the row was built without a second caption, so check it before use.
    engine::Text* detailB;
    UI::BuyFields buy;
};
// Builds a row with one or two detail lines; an empty second caption leaves out the second line
// altogether. The caller passes the returned pointers to the matching display.
KnowledgeRow KnowledgeBlock(GameObject& page, const std::string& prefix, float top, const std::string& titleKey,
                            const std::string& captionA, const std::string& captionB) {
    GameObject& row = Node(page, prefix, Row(top, 190, PageMargin, PageMargin));
    // The braces set every pointer to null before the fields are filled one by one.
    KnowledgeRow parts{};
    KeyLabel(row, "Title", Layout{{0, 1}, {0, 1}, {0, 1}, {TitleIndent, 0}, {420 - TitleIndent - TitleGap, 56}}, Look::Heading(),
             titleKey);
    parts.level = &Label(row, "Level", Layout{{0, 1}, {0, 1}, {0, 1}, {420, 0}, {100, 56}},
                         Look::Style(Look::HeadingSize, HorizontalAlignment::Left, true));
    // The inner top is counted from the row's upper edge and hides the outer one, which is the
    // row's place on the page. The lambda captures by reference, which is fine because it is used
    // only inside this function.
    auto detail = [&](const std::string& name, float top, const std::string& key) {
        GameObject& line = Node(row, name, Layout{{0, 1}, {0, 1}, {0, 1}, {0, -top}, {500, 56}});
        // The caption and value stretch to the line's height and split its width of 500: the
        // caption has 0 to 340, the value 350 to 500.
        KeyLabel(line, "Caption", Layout{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {340, 0}},
                 Look::Style(Look::SmallSize, HorizontalAlignment::Left), key, Look::InkSoft);
        return &Label(line, "Value", Layout{{0, 0}, {0, 1}, {0, 0.5f}, {350, 0}, {150, 0}},
                      Look::Style(Look::BodySize, HorizontalAlignment::Left, true));
    };
    parts.detailA = detail("DetailA", 66, captionA);
    // An empty caption creates no node at all, so the row has no blank line to hide later.
    parts.detailB = captionB.empty() ? nullptr : detail("DetailB", 126, captionB);
    // Starts 52 down and ends at 182, the same depth as the second detail line at 126 to 182,
    // within the row's 190.
    ButtonParts buy = BuyButton(row, prefix + "BuyButton", At({1, 1}, {420, 130}, {0, -52}, {1, 1}), {}, "knowledge_points");
    parts.buy = UI::BuyFields{buy.label, BuySwitch(buy), buy.button};
    return parts;
}

// Puts the player's points on top and two buy rows below. The first row buys with one detail line,
// the second with two, and each has its own display. The page component joins them with the points
// display and passes on the knowledge points they are paid with.
UI::KnowledgeResourcePage& BuildKnowledge(GameScreens& screens, GameObject& page) {
    const SceneContent& content = screens.Content();
    GameObject& points = Node(page, "Points", Row(8, 60, PageMargin, PageMargin));
    // The centre at 28 puts the 56 wide icon flush with the row's left edge, and the value starts
    // 14 past it at 70.
    Picture(points, "Icon", At({0, 0.5f}, {56, 56}, {28, 0}), "knowledge_points");
    engine::Text& pointsValue =
        Label(points, "Value", Inset(70, 0, 0, 0), Look::Style(Look::HeadingSize, HorizontalAlignment::Left, true));
    auto* pointsDisplay = points.AddComponent<UI::ScnValueDisplay>(&pointsValue);

    // The empty last argument leaves out the second detail, which the display for this row has no
    // field for. The row's button ends at 72 + 182 = 254, just above the next row's start at 258.
    const KnowledgeRow knowledge = KnowledgeBlock(page, "Knowledge", 72, content.Label("Knowledge.Level"),
                                                  content.Label("Knowledge.Yield"), {});
    // Its last line ends inside the page (446 units tall).
    const KnowledgeRow bonus = KnowledgeBlock(page, "Bonus", 258, content.Label("Knowledge.Bonus"),
                                              content.Label("Knowledge.Discount"), content.Label("Knowledge.Profit"));
    // The two display components sit on the page's object and not on their rows, next to the page
    // component that points to them.
    auto* pointsBlock = page.AddComponent<UI::KnowledgePointsDisplay>(
        UI::KnowledgePointsDisplay::Fields{knowledge.level, knowledge.detailA, knowledge.buy});
    auto* levelBlock = page.AddComponent<UI::KnowledgeLevelDisplay>(
        UI::KnowledgeLevelDisplay::Fields{bonus.level, bonus.detailA, bonus.detailB, bonus.buy});
    auto* result = page.AddComponent<UI::KnowledgeResourcePage>(pointsBlock, levelBlock, pointsDisplay);
    // The one connection to the currency on this page; the two displays get no Construct call of
    // their own here.
    result->Construct(screens.info->Currency().KnowledgePoints());
    return *result;
}

}  // namespace

// The order matters: the four blocks come first because the window component points to all of
// them, and it is constructed before anyone outside gets its address.
void BuildResourceWindow(GameScreens& screens) {
    const SceneContent& content = screens.Content();
    // The title is the shown resource's name; until a factory is opened, the first one's.
    const std::string firstName = screens.scope->Configs().empty() ? std::string("RESOURCE.WOOD")
                                                                   : screens.scope->Configs().front().Name();
    // The fallback name avoids reading the first of an empty list of configs. The window component
    // gets the title text below, so it can put in the name of the factory shown.
    WindowParts window = WindowShell(*screens.windows, "ResourceWindow", WindowSize, firstName);
    GameObject& body = *window.body;

    Game::UI::ProductionItem& production = BuildProduction(screens, body);
    // The waiting time of the upgrade is measured against the income the HUD shows.
    screens.coinIncome = std::make_unique<CoinProfitCalculator>(screens.info->Factories());
    production.SetIncome(screens.salesIncome.get());
    Game::UI::WarehouseDisplay& warehouse = BuildWarehouse(screens, body);

    // Automation and knowledge share the lower part as two tabs.
    GameObject& tabs = Node(body, "Tabs", Row(915, 130, Look::RowInset, Look::RowInset));
    // Each tab is half the row wide less 16. The first is shifted 8 to the left and the second 8
    // to the right, so the outer edges stay flush and 32 is left between them.
    ButtonParts automationTab = TextButton(tabs, "AutomationTab", Layout{{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {-8, 0}, {-16, 0}},
                                           content.Label("ResourceWindow.Automation"), "button");
    ButtonParts knowledgeTab = TextButton(tabs, "KnowledgeTab", Layout{{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {8, 0}, {-16, 0}},
                                          content.Label("ResourceWindow.Knowledge"), "button");
    // The top inset of 1060 leaves 15 below the tabs, which end at 1045. Both pages fill this same
    // area, so one at a time is meant to show.
    GameObject& pages = Node(body, "Pages", Inset(0, 0, 0, 1060));
    GameObject& automationObject = Panel(pages, "AutomationPage", Fill(), "panel", Look::SectionTint).GameObject();
    GameObject& knowledgeObject = Panel(pages, "KnowledgePage", Fill(), "panel", Look::SectionTint).GameObject();
    // The displays are put on the page objects themselves, so they are switched together with the
    // page they belong to.
    Game::UI::AutomationPage& automation = BuildAutomation(screens, automationObject);
    Game::UI::KnowledgeResourcePage& knowledge = BuildKnowledge(screens, knowledgeObject);
    auto* automationPage = automationObject.AddComponent<QuelLibrary::UI::SwitchablePage>();
    auto* knowledgePage = knowledgeObject.AddComponent<QuelLibrary::UI::SwitchablePage>();
    // Each entry pairs a page with the button that brings it up; a crossed pair would open the
    // wrong page. The switcher belongs to the node that holds both pages.
    auto* switcher = pages.AddComponent<QuelLibrary::UI::PageSwitcher>(std::vector<QuelLibrary::UI::PageSwitcher::SwitchingData>{
        {automationPage, automationTab.button}, {knowledgePage, knowledgeTab.button}});
    (void)switcher;
    // The tab of the page shown is lit.
    for (auto [tab, page] : {std::pair{automationTab, automationPage}, std::pair{knowledgeTab, knowledgePage}}) {
        // Each tab gets its own switch, starting off. The colour component reads it to choose
        // between the two tints, and the last component ties it to the tab's page, so the colour
        // follows the page rather than the tap. The parts are copied into the pairs, but they hold
        // pointers, so the real tabs are changed.
        auto* lit = tab.object->AddComponent<QuelLibrary::UI::Switch>(false);
        tab.object->AddComponent<QuelLibrary::UI::GraphicColorSwitcher>(lit, tab.background, Look::Accent, Look::BuyOff);
        tab.object->AddComponent<QuelLibrary::UI::ActiveImagePageSwitcher>(lit, page);
    }

    AddPopAnimation(window);
    // Gathers the title and the four displays by position. It sits on the window's root, so it
    // shares the lifetime of the widgets it points to.
    auto* craftWindow = window.root->AddComponent<Game::UI::CraftResourceWindow>(
        Game::UI::CraftResourceWindow::Fields{window.titleText, &production, &warehouse, &automation, &knowledge});
    // Comes before the two lines that publish the window, so whoever opens it finds the automation
    // and knowledge data in place.
    craftWindow->Construct(screens.info->AutoTrade(), screens.info->AutoBuilding(), screens.info->Knowledges());
    screens.resourceWindow = craftWindow;
    // The creator and the screens now hold the same pointer and own nothing; the window's root
    // keeps the component, so it has to outlive their use of it.
    screens.services.windowCreator->SetCraftResourceWindow(craftWindow);
}

}  // namespace Game::Scenes
