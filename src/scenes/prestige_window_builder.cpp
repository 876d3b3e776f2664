// The prestige window, opened from the HUD, and the loading screen that covers the reload
// of a conversion.

#include "app/game_info.h"
#include "app/game_scope.h"
#include "engine/game_object.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "localization/live/multi_value_localized_text.h"
#include "scenes/game_screens.h"
#include "scenes/reward_windows_builder.h"
#include "screens/rewards/closed_obtain_prestige.h"
#include "screens/rewards/prestige_window.h"
#include "ui/loading_window.h"
#include "ui/window_animations.h"
#include "ui/window_openers.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;

// Builds the prestige dialog and a loading screen as trees of game objects, hands their widgets to
// presenter components, and adds the button that opens the dialog. Small local helpers make the
// repeated rows and blocks. The public builder lays out the body, the first question, the
// confirmation and the loading screen before it creates the main presenter, because that presenter
// takes pointers into all of them. A second component on the same window root gets the lock panel
// and the panels it stands in for, and both components are constructed with the same earned
// prestige.
QuelLibrary::UI::LoadingWindow& BuildLoadingWindow(GameScreens& screens) {
    GameObject& root = Node(*screens.windows, "LoadingWindow", Fill());
    // Inactive before anything is added, so the screen does not show while the scene is being put
    // together.
    root.SetActive(false);
    auto* group = root.AddComponent<engine::CanvasGroup>();
    Panel(root, "Back", Fill(), "white", Look::BarTint, {});
    Picture(root, "Logo", At({0.5f, 0.5f}, {700, 350}), "logo");
    GameObject& block = Panel(root, "BlockPanel", Fill(), "white", Look::Clear, {}).GameObject();
    block.SetActive(false);
    // The animation takes the group, through which the whole tree can fade as one, and the address
    // of the block panel, so both have to exist by now.
    root.AddComponent<QuelLibrary::UI::EmergenceWindowAnimation>(
        QuelLibrary::UI::EmergenceWindowAnimation::Fields{group, &block, nullptr});
    return *root.AddComponent<QuelLibrary::UI::LoadingWindow>();
}

// Makes one fixed row and returns only its value text, which the presenter fills in later. The
// name comes from a localization key and needs no further handling.
engine::Text& ValueRow(GameObject& body, const std::string& name, float top, const std::string& labelKey) {
    GameObject& row = Node(body, name, Row(top, 110));
    Panel(row, "Back", Fill(), "panel", Look::SectionTint);
    KeyLabel(row, "Name", Inset(30, 0, 400, 0), Look::Body(), labelKey);
    return Label(row, "Value", Inset(560, 0, 30, 0), Look::BodyRight(), Look::Ink);
}

// A caption over a wrapped line of text: what a restart takes and what it leaves.
void ListBlock(GameObject& body, const std::string& name, float top, const std::string& captionKey,
               const std::string& listKey) {
    // Both lines have to fit the fixed height of 200: the caption takes 10 to 70 and the list 76
    // to 190, which leaves 10 at the bottom. A longer list needs a taller block, and then the tops
    // passed by the caller must move too.
    GameObject& block = Node(body, name, Row(top, 200));
    Panel(block, "Back", Fill(), "panel", Look::SectionTint);
    KeyLabel(block, "Caption", Row(10, 60, 30, 30), Look::Style(Look::BodySize, engine::HorizontalAlignment::Left, true),
             captionKey);
    engine::TextStyle list = Look::Style(Look::SmallSize, engine::HorizontalAlignment::Left);
    list.wrap = true;
    KeyLabel(block, "List", Row(76, 114, 30, 30), list, listKey, Look::InkSoft);
}

}  // namespace

void BuildPrestigeWindow(GameScreens& screens, RewardScreens& rewards) {
    WindowParts window =
        WindowShell(*screens.windows, "PrestigeWindow", {Look::WindowWidth, 1500}, "prestige.title");
    AddPopAnimation(window);
    GameObject& body = *window.body;
    // Wrapped at the body size: the explanation is read, not squeezed onto one line.
    engine::TextStyle explanation = Look::Style(Look::BodySize, engine::HorizontalAlignment::Left);
    explanation.wrap = true;
    KeyLabel(body, "Explanation", Row(0, 170, 20, 20), explanation, "prestige.explanation", Look::InkSoft);
    // The tops are absolute and have to be kept in step by hand: this block covers 180 to 380, the
    // next 395 to 595, and the value rows 615 to 725 and 740 to 850.
    ListBlock(body, "ResetList", 180, "prestige.reset.caption", "prestige.reset.list");
    ListBlock(body, "KeptList", 395, "prestige.kept.caption", "prestige.kept.list");
    engine::Text& current = ValueRow(body, "CurrentPrestige", 615, "prestige.current");
    engine::Text& next = ValueRow(body, "NewPrestige", 740, "prestige.new");

    // The first question, behind a lock until the run has opened enough factories.
    GameObject& buttonsPanel = Node(body, "ButtonsPanel", Fill());
    // The button hangs from the bottom edge of a panel of its own, so that the lock can deal with
    // the panel as a whole. Keep this layout equal to that of the back button below.
    ButtonParts start = TextButton(buttonsPanel, "PrestigeStartButton",
                                   Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {560, Look::ButtonHeight}},
                                   "prestige.start");

    // The confirmation, over the whole body. Its way back lies where the start button was, so
    // a double tap on that goes back rather than through.
    GameObject& confirm = Panel(body, "ConfirmPanel", Fill(), "panel", Look::SectionTint).GameObject();
    engine::TextStyle warning = Look::Style(Look::HeadingSize, engine::HorizontalAlignment::Center, true);
    warning.wrap = true;
    KeyLabel(confirm, "Warning", Row(40, 420, 30, 30), warning, "prestige.confirm.text");
    // What is left of the body's width after the row insets and the two gaps between three
    // buttons, split in three. Changing the number of columns means changing both the 2 gaps and
    // the divisor.
    const float buttonWidth = (Look::WindowWidth - 2 * Look::Margin - 2 * Look::RowInset - 2 * Look::Gap) / 3.0f;
    // Places a box in column 0, 1 or 2, measured from the panel's lower left corner. Column 2
    // starts two button widths and two gaps after the row inset, so its right edge ends one row
    // inset before the body's edge.
    auto column = [buttonWidth](int i, float bottom, float height) {
        return Layout{{0, 0}, {0, 0}, {0, 0}, {Look::RowInset + i * (buttonWidth + Look::Gap), bottom},
                      {buttonWidth, height}};
    };
    const engine::TextStyle result = Look::Style(Look::HeadingSize, engine::HorizontalAlignment::Center, true);
    ButtonParts receive = TextButton(confirm, "PrestigeReceiveButton", column(0, 420, Look::ButtonHeight), "prestige.receive");
    engine::Text& receiveResult = Label(confirm, "ReceivePrestige", column(0, 570, 70), result, Look::Ink);
    WatchAdButton ad = AddWatchAdButton(confirm, "PrestigeDoubleButton", column(1, 420, Look::ButtonHeight),
                                        "prestige.double");
    engine::Text& doubleResult = Label(confirm, "DoublePrestige", column(1, 570, 70), result, Look::Ink);
    // The third offer has its own parent because the lock component below receives it separately
    // from the start button. Its button, result and price therefore go together, while the panel's
    // full size keeps the column coordinates the same as for the other two.
    GameObject& gemsPanel = Node(confirm, "GemsButtonPanel", Fill());
    ButtonParts gems = BuyButton(gemsPanel, "PrestigeGemsButton", column(2, 420, Look::ButtonHeight),
                                 "prestige.fivefold");
    engine::Text& fivefold = Label(gemsPanel, "FivefoldPrestige", column(2, 570, 70), result, Look::Ink);
    // The price lies under its button: it covers 350 to 406 and the button starts at 420. Inside
    // the row the icon spans -74 to -26 from the centre and the text -20 to 80.
    GameObject& priceRow = Node(gemsPanel, "FivefoldPrice", column(2, 350, 56));
    Picture(priceRow, "Gem", At({0.5f, 0.5f}, {48, 48}, {-50, 0}), "gems");
    engine::Text& price =
        Label(priceRow, "Price", At({0.5f, 0.5f}, {100, 56}, {30, 0}), Look::Small(), Look::Ink);
    ButtonParts back = TextButton(confirm, "PrestigeBackButton",
                                  Layout{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {560, Look::ButtonHeight}},
                                  "prestige.back", "button");
    // Switched off only after its content is built; the presenter gets the panel's address
    // together with the start and back buttons.
    confirm.SetActive(false);

    QuelLibrary::UI::LoadingWindow& loading = BuildLoadingWindow(screens);
    // The fields are filled by position, so their order must follow the struct. Several neighbours
    // share a type, such as the text pointers, and swapping two of them would still compile.
    auto* presenter = window.root->AddComponent<UI::PrestigeWindow>(
        UI::PrestigeWindow::Fields{&loading, ad.watched, &current, &next, &fivefold, &price, receive.button,
                                   gems.button, rewards.content.PrestigeFivefoldPrice, start.button, &confirm, back.button,
                                   &receiveResult, &doubleResult, BuySwitch(gems)});
    presenter->Construct(*rewards.state, screens.scope->EarnedPrestige());

    // Sits at the bottom of the body, from 40 to 340, in the same area as the start button. The
    // lock component receives both panels.
    GameObject& closedPanel = Node(body, "ClosedPanel", Layout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 300}});
    engine::TextStyle note = Look::Style(Look::BodySize, engine::HorizontalAlignment::Center);
    note.wrap = true;
    KeyLabel(closedPanel, "Locked", Row(0, 160), note, "prestige.locked", Look::InkSoft);
    engine::Text& opened = Label(closedPanel, "OpenedFactories", Row(180, 90),
                                 Look::Style(Look::HeadingSize, engine::HorizontalAlignment::Center, true));
    // Starts with the key alone; the lock component gets this pointer and the factories to work
    // out what follows the label.
    auto* openedText = opened.GameObject().AddComponent<QuelLibrary::LocalizationSpace::MultiValueLocalizedText>(
        std::vector<QuelLibrary::LocalizationSpace::MultiValueLocalizedText::ValueData>{
            {QuelLibrary::LocalizationSpace::MultiValueLocalizedText::TypeValue::Key, "prestige.factories"}},
        &opened);
    window.root
        ->AddComponent<UI::ClosedObtainPrestige>(
            UI::ClosedObtainPrestige::Fields{&closedPanel, &buttonsPanel, &gemsPanel, openedText})
        ->Construct(screens.scope->EarnedPrestige(), screens.info->Factories());

    // The button lives outside the window, in the shared reward button area, and the opener on it
    // links it to the finished window root.
    ButtonParts open = IconButton(*rewards.rewardButtons, "PrestigeButton",
                                  At({0.5f, 1}, {140, 140}, {0, 0}, {0.5f, 1}), "prestige");
    open.object->AddComponent<QuelLibrary::UI::WindowOpener>(
        std::vector<QuelLibrary::UI::WindowOpener::WindowData>{{window.root, open.button}});
}

}  // namespace Game::Scenes
