// The research window: the research level with its speed and price, and the list of the
// resources still to research and build, each with its progress, time left, price and build
// button.

#include "scenes/research_window_builder.h"

#include <string>

#include "app/game_info.h"
#include "app/game_scope.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "localization/live/multi_value_localized_text.h"
#include "platform/services.h"
#include "research/research_resource_selector.h"
#include "scenes/game_screens.h"
#include "scenes/owned_template.h"
#include "scenes/scene_file.h"
#include "screens/research_window/research_build_pulse.h"
#include "screens/research_window/research_level_item.h"
#include "screens/research_window/research_resource_item.h"
#include "screens/research_window/research_resource_progress_display.h"
#include "screens/research_window/research_resource_window.h"
#include "screens/research_window/research_time_left_display.h"
#include "ui/switch.h"
#include "ui/switchers.h"
#include "ui/window_openers.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;
using engine::HorizontalAlignment;
using QuelLibrary::LocalizationSpace::MultiValueLocalizedText;

// Builds the research dialog from labels and sizes read out of a scene file. The level block is
// made first, then a scrolling list whose entries are created from a template owned by the
// window's root. The list presenter is constructed with the run's factories, researches, coins and
// research speed, and only then can its entries be renamed by factory id. The same run data feeds
// the level block and the pulse on the button that opens the window, so all three work from one
// state.
constexpr float WindowHeight = 1560.0f;
// The width inside the shell's side margins; the list is given this and reports back the row width
// that the entries have to use.
constexpr float BodyWidth = Look::WindowWidth - 2 * Look::Margin;
constexpr float LevelBlockHeight = 330.0f;

// An authored label with a value after it ("Research level 3").
MultiValueLocalizedText* LabelWithValue(GameObject& parent, const std::string& name, const Layout& layout,
                                        const std::string& key, const engine::TextStyle& style) {
    // The localized component goes on the text's own object and keeps the text's address, so the
    // two live and die together. Only the key is set here; the presenter that gets the returned
    // pointer adds the value.
    engine::Text& text = Label(parent, name, layout, style);
    return text.GameObject().AddComponent<MultiValueLocalizedText>(
        std::vector<MultiValueLocalizedText::ValueData>{{MultiValueLocalizedText::TypeValue::Key, key}},
        &text);
}

// The block hangs its level and speed lines from the top edge and its price and button from the
// bottom edge. The presenter sits on the block itself, so it goes away with the widgets it points
// to.
UI::ResearchLevelItem& BuildLevelBlock(GameScreens& screens, GameObject& body,
                                       const ResearchWindowContent& content) {
    GameObject& block =
        Panel(body, "ResearchLevel", Row(0, LevelBlockHeight), "panel", Look::SectionTint).GameObject();
    auto* level = LabelWithValue(block, "Level", Row(16, 80, Look::HeadingInset, 24), content.LevelLabel, Look::Heading());
    auto* speed = LabelWithValue(block, "Speed", Row(100, 70, 24, 24), content.SpeedLabel, Look::Body());
    // The icon covers 40 to 120 from the bottom and the price 30 to 130, so both centre on 80. The
    // icon ends at 104 across and the price starts at 116.
    Picture(block, "CoinIcon", Layout{{0, 0}, {0, 0}, {0, 0}, {24, 40}, {80, 80}}, "coins");
    engine::Text& price = Label(block, "Price", Layout{{0, 0}, {0, 0}, {0, 0}, {116, 30}, {360, 100}},
                                Look::Style(Look::HeadingSize, HorizontalAlignment::Left, true));
    ButtonParts upgrade = BuyButton(block, "ResearchLevelUpgradeButton",
                                    At({1, 0}, {420, Look::ButtonHeight}, {-24, 24}, {1, 0}), content.UpgradeLabel);
    auto* item = block.AddComponent<UI::ResearchLevelItem>(
        UI::ResearchLevelItem::Fields{level, speed, &price, BuySwitch(upgrade), upgrade.button});
    // Done after the fields are in place, since this call connects the widgets to the live
    // research level, speed and coins.
    item->Construct(screens.info->Researches().ResearchLevel(), screens.scope->ResearchSpeed(),
                    screens.info->Currency().Coins());
    return *item;
}

// One entry: icon and name, the research bar with "current/target" and the time left, then
// the build price and button.
engine::ObjectTemplate EntryTemplate(const ResearchWindowContent& content, float rowWidth) {
    // The content and width are captured by value: the template stays with the window, while the
    // content it was made from is a local of the builder and is gone when that returns.
    return engine::ObjectTemplate("ResearchEntry", [content, rowWidth](GameObject& root) {
        // The upper widgets are placed from the top edge and the lower line from the bottom edge,
        // so a different entry height changes only the space between the two groups.
        root.AddComponent<engine::RectTransform>(
            Layout{{0, 1}, {0, 1}, {0, 1}, {}, {rowWidth, content.EntryHeight}});
        Panel(root, "Background", Fill(), "panel", Look::SectionTint);
        // The icon takes 20 to 160 across, and the name and bar begin at 180. The wood picture is
        // a placeholder until the item, which gets the icon's address, sets the right one.
        engine::Image& icon =
            Picture(root, "Icon", Layout{{0, 1}, {0, 1}, {0, 1}, {20, -20}, {140, 140}}, "resource_wood");
        engine::Text& nameText =
            Label(root, "Name", Layout{{0, 1}, {1, 1}, {0, 1}, {180, -20}, {-200, 70}}, Look::Heading());
        auto* name = nameText.GameObject().AddComponent<QuelLibrary::LocalizationSpace::LocalizedText>(
            std::string(), &nameText);

        // A size of -200 means the parent's width less 200: starting at 180, the bar ends 20 short
        // of the right edge. It begins at 100 from the top, 10 below the name, which covers 20 to
        // 90.
        engine::Image& back =
            Panel(root, "ProgressBar", Layout{{0, 1}, {1, 1}, {0, 1}, {180, -100}, {-200, 64}}, "bar_back",
                  engine::Color::White(), Look::BarBorder);
        engine::Image& fill =
            Panel(back.GameObject(), "Fill", Inset(6, 6, 6, 6), "bar_fill", Look::Fill, Look::BarBorder);
        fill.SetRaycastTarget(false);
        // Progress shows by revealing a share of the picture from one side instead of resizing it,
        // so the rounded ends keep their shape. It starts empty until the display sets an amount.
        fill.SetFillMethod(engine::FillMethod::Horizontal, 0);
        fill.SetFillAmount(0.0f);
        // Light and bold: it lies over the dark groove and the blue fill alike.
        engine::Text& progressText = Label(back.GameObject(), "Progress", Fill(),
                                           Look::Style(Look::SmallSize, HorizontalAlignment::Center, true), Look::Paper);
        auto* progress =
            back.GameObject().AddComponent<UI::ResearchResourceProgressDisplay>(&fill, &progressText);

        // The lower line, level with the build button: the price, then the time left.
        engine::Image& clockIcon =
            Picture(root, "ClockIcon", Layout{{0, 0}, {0, 0}, {0, 0}, {290, 53}, {56, 56}}, "clock");
        engine::Text& timeLeftText =
            Label(root, "TimeLeft", Layout{{0, 0}, {0, 0}, {0, 0}, {354, 49}, {200, 64}},
                  Look::Style(Look::SmallSize, HorizontalAlignment::Left), Look::InkSoft);
        // The display also gets the clock's object, so that the icon can go along with the text
        // when there is no time to show.
        auto* timeLeft = timeLeftText.GameObject().AddComponent<UI::ResearchTimeLeftDisplay>(
            &timeLeftText, &clockIcon.GameObject());

        Picture(root, "CoinIcon", Layout{{0, 0}, {0, 0}, {0, 0}, {20, 45}, {72, 72}}, "coins");
        engine::Text& price = Label(root, "Price", Layout{{0, 0}, {0, 0}, {0, 0}, {104, 36}, {176, 90}},
                                    Look::Style(Look::BodySize, HorizontalAlignment::Left, true));
        ButtonParts build =
            BuyButton(root, "BuildButton", At({1, 0}, {360, Look::ButtonHeight}, {-20, 16}, {1, 0}),
                      content.BuildLabel);
        // Added last because its fields point to the widgets made above. They are filled by
        // position, so the order must match the struct.
        root.AddComponent<UI::ResearchResourceItem>(UI::ResearchResourceItem::Fields{
            progress, &icon, name, &price, BuySwitch(build), build.button, timeLeft});
    });
}

}  // namespace

ResearchWindowContent LoadResearchWindowContent(const Platform::IAssets& assets) {
    const SceneFile file(assets, "Scenes/ResearchWindow.json");
    const SceneField root = file.Root();
    ResearchWindowContent content;
    content.Title = root["Title"].String();
    content.LevelLabel = root["LevelLabel"].String();
    content.SpeedLabel = root["SpeedLabel"].String();
    content.UpgradeLabel = root["UpgradeLabel"].String();
    content.BuildLabel = root["BuildLabel"].String();
    // The height is the one field read with two numeric arguments, and the first follows the
    // button height, since the lower line has to hold that button.
    content.EntryHeight = root["EntryHeight"].Float(Look::ButtonHeight + 100.0f, 600.0f);
    return content;
}

ResearchWindowParts BuildResearchWindow(GameScreens& screens) {
    const ResearchWindowContent content = LoadResearchWindowContent(*screens.services.platform->assets);
    ResearchWindowParts parts;
    parts.window =
        WindowShell(*screens.windows, "ResearchWindow", {Look::WindowWidth, WindowHeight}, content.Title);
    AddPopAnimation(parts.window);
    GameObject& body = *parts.window.body;

    parts.level = &BuildLevelBlock(screens, body, content);

    // The top inset keeps the list clear of the level block plus one gap; the rest of the body,
    // down to its bottom edge, is the list's.
    ListParts list = VerticalList(body, "Entries", Inset(0, 0, 0, LevelBlockHeight + Look::Gap), BodyWidth);
    // Must come before the list presenter, which takes the template's address. Keeping it as a
    // component of the same root ties its lifetime to the window's.
    auto* entryTemplate =
        parts.window.root->AddComponent<OwnedTemplate>(EntryTemplate(content, list.rowWidth));
    parts.list = parts.window.root->AddComponent<UI::ResearchResourceWindow>(
        &screens.scope->Selector(), &entryTemplate->Template(), list.content);
    // The window offers the unbuilt factories to the research queue from now on.
    screens.services.claimResearchQueue();
    // The entries are read just below, so this call has to come first.
    parts.list->Construct(screens.info->Factories(), screens.info->Researches(),
                          screens.info->Currency().Coins(), screens.scope->ResearchSpeed());
    // Names a finger-driven player (the autoplayer through the screens) finds each entry by.
    for (UI::ResearchResourceItem* item : parts.list->Items()) {
        // The factory's id keeps the names distinct: factory 7 gives "ResearchEntry.7" and
        // "ResearchBuild.7".
        const std::string id = std::to_string(item->Factory()->Id());
        item->GameObject().SetName("ResearchEntry." + id);
        // Looks only at direct children, which is enough because the template puts the build
        // button straight under the entry's root. Wrapping the button in another node would leave
        // it with its old name. The other half of the match is the name "BuildButton" in the
        // template, so the two must change together.
        for (std::size_t i = 0; i < item->GameObject().ChildCount(); ++i)
            if (GameObject& child = item->GameObject().Child(i); child.Name() == "BuildButton")
                child.SetName("ResearchBuild." + id);
    }

    // The opener sits on the bottom bar's button and not in the window, so it can react while the
    // window is closed.
    screens.researchButton.object->AddComponent<QuelLibrary::UI::WindowOpener>(
        std::vector<QuelLibrary::UI::WindowOpener::WindowData>{
            {parts.window.root, screens.researchButton.button}});
    // The button's icon pulses while a researched factory waits to be built and the coins cover
    // it; the icon rather than the whole button, so the button at the screen's edge stays on it.
    screens.researchButton.object
        ->AddComponent<UI::ResearchBuildPulse>(*screens.researchButton.icon->GameObject().GetComponent<engine::RectTransform>())
        ->Construct(screens.info->Factories(), screens.info->Researches(), screens.info->Currency().Coins());
    // The returned pointers own nothing: the components belong to objects inside the window and
    // stay valid as long as those do.
    return parts;
}

}  // namespace Game::Scenes
