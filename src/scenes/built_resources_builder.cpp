// The list of the player's built factories, newest resource first, each with its stock.

#include "scenes/built_resources_builder.h"

#include "app/game_info.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "localization/live/multi_value_localized_text.h"
#include "platform/services.h"
#include "scenes/game_screens.h"
#include "scenes/owned_template.h"
#include "scenes/scene_file.h"
#include "screens/built_resources/purchased_resource_item.h"
#include "screens/built_resources/purchased_resource_window.h"
#include "screens/map/factory_resource_window_creator.h"
#include "ui/window_animations.h"
#include "ui/window_openers.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;
using engine::HorizontalAlignment;
using QuelLibrary::LocalizationSpace::MultiValueLocalizedText;

constexpr float WindowHeight = 1500.0f;
// The body is the window's width less a margin on either side. The list below takes a further
// RowInset off both sides, and the width passed to VerticalList has to shrink by the same amount.
constexpr float BodyWidth = Look::WindowWidth - 2 * Look::Margin;

// The lambda holds its own copies of content and rowWidth, so the template does not depend on the
// builder's local content, which is gone once BuildBuiltResourcesWindow returns.
engine::ObjectTemplate EntryTemplate(const BuiltResourcesContent& content, float rowWidth) {
    return engine::ObjectTemplate("BuiltEntry", [content, rowWidth](GameObject& root) {
        root.AddComponent<engine::RectTransform>(
            Layout{{0, 1}, {0, 1}, {0, 1}, {}, {rowWidth, content.EntryHeight}});
        // The row's own panel catches the tap: the whole entry is the button.
        root.AddComponent<engine::Image>("panel", Look::SectionTint, true)->SetBorder(Look::PanelBorder);
        auto* button = root.AddComponent<engine::Button>();
        // The icon is a square that leaves one gap above and below it: a height of 170 gives 170
        // less two gaps. Its offset adds half its size to the margin because it is placed by its
        // centre.
        const float iconSize = content.EntryHeight - 2 * Look::Gap;
        engine::Image& icon =
            Picture(root, "Icon", At({0, 0.5f}, {iconSize, iconSize}, {Look::Margin + iconSize / 2, 0}),
                    "resource_wood");
        // Where the texts start: a margin, the icon, and another margin. It follows the icon's
        // size, so a taller entry also pushes the texts to the right.
        const float left = Look::Margin + iconSize + Look::Margin;
        // The upgrade button on the right, with the next level's price and a dot when affordable.
        // Narrow enough that the income beside the level keeps its room in a row inset from
        // the window's frame.
        constexpr float buttonWidth = 268.0f;
        // The strip kept free for the upgrade button: its 268 and a margin on both sides. The
        // name, the income and the stock take it off their widths so that they end before the
        // button.
        const float right = buttonWidth + 2 * Look::Margin;
        ButtonParts upgrade = BuyButton(root, "BuiltUpgradeButton",
                                        At({1, 0.5f}, {buttonWidth, Look::ButtonHeight}, {-Look::Margin, 0}, {1, 0.5f}),
                                        {}, "coins");
        engine::Text* price = upgrade.label;
        // Anchored and pivoted at the button's top right corner, then moved by 6 both ways, so the
        // dot sticks out a little over the corner.
        engine::GameObject& dot =
            Picture(*upgrade.object, "AffordableDot", At({1, 1}, {40, 40}, {6, 6}, {1, 1}), "button_round")
                .GameObject();
        dot.GetComponent<engine::Image>()->SetColor(Look::Warn);
        // The anchors span the row's width, so the size given here is a difference: the text gets
        // the row's width less left and right, and follows rowWidth.
        engine::Text& nameText = Label(
            root, "Name", Layout{{0, 1}, {1, 1}, {0, 1}, {left, -Look::Gap}, {-left - right, 70}},
            Look::Heading());
        auto* name = nameText.GameObject().AddComponent<QuelLibrary::LocalizationSpace::LocalizedText>(
            std::string(), &nameText);
        // The level, then the income beside it.
        constexpr float levelWidth = 190.0f;
        engine::Text& levelText = Label(
            root, "Level", Layout{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {left, -10}, {levelWidth, 56}},
            Look::Style(Look::SmallSize + 2, HorizontalAlignment::Left), Look::Ink);
        // Shares the level's height of -10 and starts a gap after its 190 wide column. Whatever is
        // added to the start must also come off the width, or the text runs under the upgrade
        // button.
        engine::Text& incomeText = Label(
            root, "Income",
            Layout{{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {left + levelWidth + Look::Gap, -10},
                   {-left - levelWidth - Look::Gap - right, 56}},
            Look::Style(Look::SmallSize + 2, HorizontalAlignment::Left), Look::BuyOn);
        engine::Text& stockText = Label(
            root, "Stock", Layout{{0, 0}, {1, 0}, {0, 0}, {left, Look::Gap}, {-left - right, 56}},
            Look::Style(Look::SmallSize + 2, HorizontalAlignment::Left), Look::InkSoft);
        auto* stock = stockText.GameObject().AddComponent<MultiValueLocalizedText>(
            std::vector<MultiValueLocalizedText::ValueData>{
                {MultiValueLocalizedText::TypeValue::Key, content.StockLabel}},
            &stockText);
        // The braces fill the first four fields by position, so their order matters; the rest are
        // set by name. The pointers are to parts of this same row.
        UI::PurchasedResourceItem::Fields fields{&icon, name, stock, button};
        fields.level = &levelText;
        fields.income = &incomeText;
        fields.upgradeButton = upgrade.button;
        fields.upgradeSwitch = BuySwitch(upgrade);
        fields.price = price;
        fields.affordableDot = &dot;
        // Added last, since it takes pointers to the widgets made above.
        root.AddComponent<UI::PurchasedResourceItem>(fields);
    });
}

}  // namespace

BuiltResourcesContent LoadBuiltResourcesContent(const Platform::IAssets& assets) {
    const SceneFile file(assets, "Scenes/BuiltResources.json");
    const SceneField root = file.Root();
    BuiltResourcesContent content;
    content.Title = root["Title"].String();
    content.StockLabel = root["StockLabel"].String();
    content.EntryHeight = root["EntryHeight"].Float(Look::ButtonHeight, 400.0f);
    return content;
}

BuiltResourcesParts BuildBuiltResourcesWindow(GameScreens& screens) {
    const BuiltResourcesContent content = LoadBuiltResourcesContent(*screens.services.platform->assets);
    BuiltResourcesParts parts;
    parts.window = WindowShell(*screens.windows, "BuiltResourcesWindow", {Look::WindowWidth, WindowHeight},
                               content.Title);
    // The row's tap handler below captures this pointer, so the animation has to be added before
    // the presenter is made.
    QuelLibrary::UI::IWindowAnimation* animation = &AddPopAnimation(parts.window);

    ListParts list = VerticalList(*parts.window.body, "Entries", Inset(Look::RowInset, 0, Look::RowInset, 0),
                                  BodyWidth - 2 * Look::RowInset);
    // The template is kept in a component of the window's root, so the pointer handed to the
    // presenter stays good after this function returns.
    auto* entryTemplate =
        parts.window.root->AddComponent<OwnedTemplate>(EntryTemplate(content, list.rowWidth));
    // Read once, here: the handler keeps a copy of this pointer, so the services must already hold
    // the creator when the window is built.
    Game::UI::FactoryResourceWindowCreator* creator = screens.services.windowCreator;
    // The resource window lies under this list, so the list gets out of its way first.
    parts.presenter = parts.window.root->AddComponent<UI::PurchasedResourceWindow>(
        [animation, creator](FactoryResource& factory) {
            animation->Close();
            creator->OpenWindow(factory);
        },
        &entryTemplate->Template(), list.content);
    // Has to come before the two loops: they walk the presenter's items and read the factory of
    // each one.
    parts.presenter->Construct(screens.info->Factories());
    for (UI::PurchasedResourceItem* item : parts.presenter->Items()) item->SetCoins(screens.info->Currency().Coins());
    // A factory with id 3 gives the row "BuiltEntry.3", so a row can be found by its factory
    // whatever its place in the list.
    for (UI::PurchasedResourceItem* item : parts.presenter->Items())
        item->GameObject().SetName("BuiltEntry." + std::to_string(item->Factory()->Id()));

    // The opener sits on the bottom bar's button, so BuildBottomBar must have run before this.
    screens.builtResourcesButton.object->AddComponent<QuelLibrary::UI::WindowOpener>(
        std::vector<QuelLibrary::UI::WindowOpener::WindowData>{
            {parts.window.root, screens.builtResourcesButton.button}});
    // BuildGameScreens drops this result. The window lives on in the object tree under
    // screens.windows; the parts only point into it.
    return parts;
}

}  // namespace Game::Scenes
