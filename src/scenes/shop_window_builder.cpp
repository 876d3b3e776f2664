// The shop: a tab row over six pages of goods and packs, the wallet, the confirmation that
// follows every purchase, and the gems offer that pops up when gems run short.

#include "scenes/shop_window_builder.h"

#include <algorithm>
#include <string>

#include "app/game_info.h"
#include "app/game_initializer.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/object_template.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "platform/services.h"
#include "scenes/game_screens.h"
#include "scenes/owned_template.h"
#include "scenes/run_long_services.h"
#include "screens/currency_display.h"
#include "screens/rewards/offer_window.h"
#include "screens/value_display.h"
#include "shop/offer_purchase_gems_selector.h"
#include "shop/offer_purchase_gems_window.h"
#include "shop/purchase_initializer.h"
#include "shop/received_shop_item_window.h"
#include "shop/reward_chest_item.h"
#include "shop/shop_page_switcher.h"
#include "shop/shop_pages.h"
#include "shop/shop_window.h"
#include "ui/iap_buy_button.h"
#include "ui/window_animations.h"
#include "ui/window_openers.h"

namespace Game::Scenes {

namespace {

using engine::GameObject;
using engine::HorizontalAlignment;
using QuelLibrary::LocalizationSpace::LocalizedText;

constexpr float WindowHeight = 1700.0f;
constexpr float BodyWidth = Look::WindowWidth - 2 * Look::Margin;
// The width inside the window's two margins. The rows, the lists and the tab row are all measured
// from it.
constexpr float RowHeight = 230.0f;
constexpr float BuyWidth = 240.0f;
constexpr float ContentLineHeight = 70.0f;
// A row's title, over its buy button, which stands on the row's lower margin.
constexpr float NameHeight = 60.0f;
// The title spans the row above the buy button, so its lower edge, Gap + NameHeight from the top,
// may not pass the button's upper edge. A change to any of these sizes that makes them overlap
// stops the build here.
static_assert(Look::Gap + NameHeight <= RowHeight - Look::Margin - Look::ButtonHeight);

// A second button that closes a window, as its close button does.
class CloseWindowButton final : public engine::Component {
public:
    // Both pointers are borrowed: the button and the window belong to their own objects, and this
    // component only links them.
    CloseWindowButton(engine::Button* button, QuelLibrary::UI::Window* window)
        : _button(button), _window(window) {}
    void Awake() override {
        // The handler captures this component, so the subscription is kept as a member next to the
        // pointers the handler uses.
        _clicked = _button->OnClick.Subscribe([this] { _window->Close(); });
    }

private:
    engine::Button* _button;
    QuelLibrary::UI::Window* _window;
    Game::Subscription _clicked;
};

// Puts a LocalizedText on the label's own object and returns it, so the items and windows are
// handed the component that takes a translation key, not the plain text.
LocalizedText* KeyText(engine::Text& text) {
    return text.GameObject().AddComponent<LocalizedText>(std::string(), &text);
}

// The parts every row shares: its panel, picture and title.
struct RowParts {
    engine::Image* icon = nullptr;
    LocalizedText* name = nullptr;
    // Where the text column starts, measured from the row's left edge. The templates place their
    // reward, description and content lines by it.
    float left = 0.0f;
};
// Gives the template's root its rectangle and panel first, then the children that are laid out
// inside them. The height is a parameter because chest rows grow with their content while the
// other rows use RowHeight.
RowParts RowBase(GameObject& root, float width, float height, const std::string& icon) {
    root.AddComponent<engine::RectTransform>(Layout{{0, 1}, {0, 1}, {0, 1}, {}, {width, height}});
    root.AddComponent<engine::Image>("panel", Look::SectionTint, true)->SetBorder(Look::PanelBorder);
    RowParts parts;
    parts.icon =
        &Picture(root, "Icon", At({0, 1}, {150, 150}, {Look::Margin + 75, -Look::Margin - 75}), icon);
    // The picture is 150 wide and starts one margin in, so the text begins after that margin, the
    // picture and a second margin.
    parts.left = Look::Margin + 150 + Look::Margin;
    // The whole width to the row's margin, over the buttons (they start below it): the longer
    // names ("Auto-trade booster", "Ускоритель автоторговли") then keep the size of the others.
    parts.name = KeyText(Label(root, "Name",
                               Layout{{0, 1},
                                      {1, 1},
                                      {0, 1},
                                      {parts.left, -Look::Gap},
                                      {-parts.left - Look::Margin, NameHeight}},
                               Look::Heading()));
    return parts;
}
// Anchored and pivoted at the lower right corner, so it keeps its place whatever the row's height.
// Its label starts without a text key; the templates hand the label on to the component that shows
// the price.
ButtonParts BuyButton(GameObject& root) {
    return TextButton(root, "BuyButton",
                      At({1, 0}, {BuyWidth, Look::ButtonHeight}, {-Look::Margin, Look::Margin}, {1, 0}), {},
                      "button_green");
}

// A good bought with gems: title, reward (and for coins a second line), a buy button with the price.
template <typename Item>
engine::ObjectTemplate GoodTemplate(const std::string& name, const std::string& icon, bool description) {
    // The icon name and the flag are captured by value, so the builder does not depend on
    // parameters that end with this call.
    return engine::ObjectTemplate(name, [icon, description](GameObject& root) {
        RowParts row = RowBase(root, BodyWidth, RowHeight, icon);
        Purchasing::InGameShopItem::Widgets widgets;
        widgets.icon = row.icon;
        widgets.name = row.name;
        // The negative width is taken off the stretched row: the text column's start on the left,
        // and the buy button with a margin on either side of it on the right. A long reward
        // therefore cannot run under the button.
        widgets.reward = &Label(
            root, "Reward",
            Layout{{0, 1}, {1, 1}, {0, 1}, {row.left, -90}, {-row.left - BuyWidth - 2 * Look::Margin, 60}},
            Look::Style(Look::BodySize, HorizontalAlignment::Left, true), Look::Accent);
        // Only the coins page asks for this second line. For the other goods the description
        // widget keeps its default, so an item has to cope without it.
        if (description)
            widgets.description = KeyText(Label(
                root, "Description",
                Layout{
                    {0, 1}, {1, 1}, {0, 1}, {row.left, -150}, {-row.left - BuyWidth - 2 * Look::Margin, 50}},
                Look::Style(Look::SmallSize, HorizontalAlignment::Left), Look::InkSoft));
        ButtonParts buy = BuyButton(root);
        // The gem is 60 wide and centred 45 from the button's left edge, so it covers 15 to 75.
        Picture(*buy.object, "Gem", At({0, 0.5f}, {60, 60}, {45, 0}), "gems");
        widgets.price = buy.label;
        widgets.buyButton = buy.button;
        // Added last, when the widgets it is given have been created.
        root.AddComponent<Item>(widgets);
    });
}

// Unlike a good bought with gems, a pack is paid through the store: the price label goes to an
// IapBuyButton on the button's object, and the item gets that component in place of a label and a
// plain button.
engine::ObjectTemplate GemsPackTemplate() {
    return engine::ObjectTemplate("GemsPack", [](GameObject& root) {
        RowParts row = RowBase(root, BodyWidth, RowHeight, "gems");
        engine::Text& reward = Label(
            root, "Reward",
            Layout{{0, 1}, {1, 1}, {0, 1}, {row.left, -90}, {-row.left - BuyWidth - 2 * Look::Margin, 60}},
            Look::Style(Look::BodySize, HorizontalAlignment::Left, true), Look::Accent);
        ButtonParts buy = BuyButton(root);
        auto* iap = buy.object->AddComponent<QuelLibrary::UI::IapBuyButton>(buy.button, std::string(), buy.label);
        root.AddComponent<Purchasing::GemsItem>(Purchasing::GemsItem::Widgets{row.icon, row.name, &reward, iap});
    });
}

// A chest pack shows every reward it pays: one content line for each reward of the largest pack.
engine::ObjectTemplate ChestPackTemplate(int contentRows) {
    // The taller of two needs: the content lines under the title, or the two buttons stacked at
    // the right. Four lines need 90 + 4 * 70 = 370 plus the margin; with few lines the buttons may
    // decide, so that they stay inside the panel.
    const float height = std::max(90.0f + ContentLineHeight * static_cast<float>(contentRows) + Look::Margin,
                                  2 * Look::ButtonHeight + Look::Gap + 2 * Look::Margin);
    return engine::ObjectTemplate("ChestPack", [contentRows, height](GameObject& root) {
        RowParts row = RowBase(root, BodyWidth, height, "chest");
        Purchasing::ChestShopItem::Widgets widgets;
        widgets.icon = row.icon;
        widgets.name = row.name;
        // Line i starts 90 + 70 * i below the row's top, so the third starts at 230. A line is 64
        // high, which leaves 6 between neighbours.
        for (int i = 0; i < contentRows; ++i) {
            GameObject& line = Node(root, "Content" + std::to_string(i),
                                    Layout{{0, 1},
                                           {1, 1},
                                           {0, 1},
                                           {row.left, -90.0f - ContentLineHeight * static_cast<float>(i)},
                                           {-row.left - BuyWidth - 2 * Look::Margin, 64}});
            engine::Image& icon = Picture(line, "Icon", At({0, 0.5f}, {56, 56}, {28, 0}), "coins");
            engine::Text& count = Label(line, "Count", Inset(70, 0, 0, 0),
                                        Look::Style(Look::BodySize, HorizontalAlignment::Left));
            // The items are stored from top to bottom. Every chest row gets the same number of
            // lines, so a pack with fewer rewards has more items here than it pays.
            widgets.rewardItems.push_back(line.AddComponent<Purchasing::RewardChestItem>(&icon, &count));
        }
        ButtonParts buy = BuyButton(root);
        widgets.iapBuyButton =
            buy.object->AddComponent<QuelLibrary::UI::IapBuyButton>(buy.button, std::string(), buy.label);
        // Raised by one button height and a gap, so it stands right above the buy button. The
        // minimum row height above counts on this stack.
        widgets.openExtended =
            TextButton(root, "DetailsButton",
                       At({1, 0}, {BuyWidth, Look::ButtonHeight},
                          {-Look::Margin, Look::Margin + Look::ButtonHeight + Look::Gap}, {1, 0}),
                       "shop.details")
                .button;
        root.AddComponent<Purchasing::ChestShopItem>(widgets);
    });
}

// One page: its own node over the list area and a list of its items.
template <typename Page>
Page& MakePage(GameObject& pages, const std::string& name, const std::string& titleKey,
               Purchasing::ReceivedShopItemWindow& received, engine::ObjectTemplate itemTemplate) {
    GameObject& node = Node(pages, name, Fill());
    ListParts list = VerticalList(node, "Items", Fill(), BodyWidth);
    // The page receives the template's address, so the template is moved into a component on the
    // page's own node. The parameter itself would be gone as soon as this function returns.
    auto* owned = node.AddComponent<OwnedTemplate>(std::move(itemTemplate));
    return *node.AddComponent<Page>(Purchasing::ShopPage::Fields{&received, titleKey, &owned->Template(), list.content});
}

// Built once and shared: the six pages, the shop window and the gems offer are all given this same
// confirmation window.
Purchasing::ReceivedShopItemWindow& BuildReceivedWindow(GameScreens& screens) {
    WindowParts w = WindowShell(*screens.windows, "ShopReceivedWindow", {800, 800}, "shop.received.title");
    engine::Image& icon = Picture(*w.body, "Icon", At({0.5f, 1}, {260, 260}, {0, -150}), "gems");
    LocalizedText* name = KeyText(Label(*w.body, "Name", Row(310, 90), Look::Heading()));
    // KeyText() returns the localized component, so the text is reached again through its object
    // to replace the heading style with a centred one.
    name->GameObject().GetComponent<engine::Text>()->SetStyle(
        Look::Style(Look::HeadingSize, HorizontalAlignment::Center, true));
    ButtonParts ok = TextButton(*w.body, "OkButton",
                                At({0.5f, 0}, {360, Look::ButtonHeight}, {0, Look::Margin}, {0.5f, 0}),
                                "shop.received.ok", "button_green");
    auto* window = w.root->AddComponent<Purchasing::ReceivedShopItemWindow>(
        QuelLibrary::UI::Window::Fields{"shop.received.title", w.title, w.close.button}, w.blockPanel,
        w.group, &icon, name);
    // Added after the window because it needs the pointer to close. The OK button then closes the
    // same window as the shell's close button.
    ok.object->AddComponent<CloseWindowButton>(ok.button, window);
    return *window;
}

}  // namespace

// The order of the steps matters. The confirmation window comes before the pages that refer to it,
// the pages before the tab switcher and the shop window that take their addresses, and the state
// is injected once the shop and the offer selector exist. Windows made later are drawn over
// earlier ones, so the confirmation and the gems offer come after the shop's own shell.
ShopWindowParts BuildShopWindow(GameScreens& screens) {
    ShopWindowParts parts;
    WindowParts w =
        WindowShell(*screens.windows, "ShopWindow", {Look::WindowWidth, WindowHeight}, "shop.title");
    GameObject& body = *w.body;

    // Left without text here; the page switcher below is given this label along with the pages.
    engine::Text& pageTitle = Label(body, "PageTitle", Row(0, 70),
                                    Look::Style(Look::HeadingSize, HorizontalAlignment::Center, true));

    // The wallet, as the shop shows it.
    GameObject& wallet = Node(body, "Wallet", Row(80, 80));
    auto counter = [&wallet](const std::string& name, float anchor,
                             const std::string& icon) -> engine::Text& {
        GameObject& block = Node(wallet, name, At({anchor, 0.5f}, {300, 80}));
        Picture(block, "Icon", At({0, 0.5f}, {70, 70}, {35, 0}), icon);
        return Label(block, "Value", Inset(80, 0, 0, 0),
                     Look::Style(Look::BodySize, HorizontalAlignment::Left, true), Look::Ink, "0");
    };
    // The anchors are the centres of three equal parts of the wallet: 1/6, 3/6 and 5/6 of its
    // width.
    engine::Text& coins = counter("Coins", 1.0f / 6, "coins");
    engine::Text& gems = counter("Gems", 0.5f, "gems");
    engine::Text& knowledge = counter("KnowledgePoints", 5.0f / 6, "knowledge_points");
    // Gems go through the whole-number display, coins and knowledge points through
    // ScnValueDisplay. The CurrencyDisplay takes them in the order coins, gems, knowledge.
    auto* coinsDisplay = coins.GameObject().AddComponent<UI::ScnValueDisplay>(&coins);
    auto* gemsDisplay = gems.GameObject().AddComponent<UI::IntValueDisplay>(&gems);
    auto* knowledgeDisplay = knowledge.GameObject().AddComponent<UI::ScnValueDisplay>(&knowledge);
    auto* currencyDisplay =
        wallet.AddComponent<UI::CurrencyDisplay>(coinsDisplay, gemsDisplay, knowledgeDisplay);

    // The tabs.
    GameObject& tabs = Node(body, "Tabs", Row(170, Look::ButtonHeight, Look::RowInset, Look::RowInset));
    // The six tabs share the row evenly, so a seventh page needs this divisor changed as well as a
    // new entry in the switcher.
    const float tabWidth = (BodyWidth - 2 * Look::RowInset) / 6;
    // Tab `index` is centred half a tab into its slot: index 2 lies at 2.5 tab widths. Being 8
    // narrower than the slot leaves a gap of 8 between neighbours.
    auto tab = [&tabs, tabWidth](int index, const std::string& name, const std::string& icon) {
        return IconButton(tabs, "ShopTab." + name,
                          At({0, 0.5f}, {tabWidth - 8, Look::ButtonHeight}, {tabWidth * (index + 0.5f), 0}),
                          icon)
            .button;
    };

    Game::Purchasing::ReceivedShopItemWindow& received = BuildReceivedWindow(screens);
    // The tab row starts at 170, so the pages begin below it after one button height and a gap.
    // Moving the tabs means changing this inset too.
    GameObject& pages = Node(body, "Pages", Inset(0, 0, 0, 170 + Look::ButtonHeight + Look::Gap));
    // Finds the largest chest pack, since one template serves them all: packs of 2, 5 and 3
    // rewards give 5 lines. Starting from 1 keeps one line even when there are no packs or they
    // are empty.
    std::size_t contentRows = 1;
    for (const OfferData& chest : LoadOffersConfig(*screens.services.platform->assets).ChestOfferCollection)
        contentRows = std::max(contentRows, chest.Content.size());
    auto& chestPage = MakePage<Game::Purchasing::ChestPage>(pages, "ChestPage", "shop.page.chests", received,
                                          ChestPackTemplate(static_cast<int>(contentRows)));
    auto& gemsPage = MakePage<Game::Purchasing::GemsPage>(pages, "GemsPage", "shop.page.gems", received, GemsPackTemplate());
    auto& coinsPage = MakePage<Game::Purchasing::CoinsPage>(pages, "CoinsPage", "shop.page.coins", received,
                                          GoodTemplate<Game::Purchasing::CoinsShopItem>("CoinsGood", "coins", true));
    auto& researchPage =
        MakePage<Game::Purchasing::ResearchPage>(pages, "ResearchPage", "shop.page.research", received,
                               GoodTemplate<Game::Purchasing::ResearchShopItem>("ResearchGood", "research_points", false));
    auto& knowledgePage =
        MakePage<Game::Purchasing::KnowledgePage>(pages, "KnowledgePage", "shop.page.knowledge", received,
                                GoodTemplate<Game::Purchasing::KnowledgeShopItem>("KnowledgeGood", "knowledge_points", false));
    auto& boosterPage =
        MakePage<Game::Purchasing::BoosterPage>(pages, "BoosterPage", "shop.page.boosters", received,
                              GoodTemplate<Game::Purchasing::BoosterShopItem>("BoosterGood", "booster_coins", false));

    // A page and its tab are paired here, and the index alone sets the tab's place in the row. The
    // indexes must stay distinct and within 0 to 5, or tabs would overlap or leave the row.
    w.root->AddComponent<Game::Purchasing::ShopPageSwitcher>(
        &pageTitle, std::vector<Game::Purchasing::PageButton>{{&chestPage, tab(0, "Chests", "chest")},
                                            {&gemsPage, tab(1, "Gems", "gems")},
                                            {&coinsPage, tab(2, "Coins", "coins")},
                                            {&researchPage, tab(3, "Research", "research_points")},
                                            {&knowledgePage, tab(4, "Knowledge", "knowledge_points")},
                                            {&boosterPage, tab(5, "Boosters", "booster_coins")}});
    parts.shop = w.root->AddComponent<Game::Purchasing::ShopWindow>(
        QuelLibrary::UI::Window::Fields{"shop.title", w.title, w.close.button},
        Game::Purchasing::ShopWindow::Pages{&received, currencyDisplay, &chestPage, &gemsPage, &coinsPage, &researchPage,
                          &knowledgePage, &boosterPage});
    parts.received = &received;

    // A chest's details open the big offer window of the offers, which lies over the shop. It is
    // read when asked for: the offers' windows are built after the shop.
    GameScreens* shared = &screens;
    // The callback keeps a pointer to the screens, not to the window, which may still be null now.
    // The GameScreens must therefore live as long as the chest page can call it.
    chestPage.SetExtendedWindow(
        [shared](const OfferData& offer,
                 const Game::Purchasing::ChestPage::PricedRewards& rewards) -> QuelLibrary::UI::IWindowAnimation* {
            UI::OfferWindow* big = shared->bigOfferWindow;
            // With no big offer window the page gets null for the animation, and nothing is
            // opened.
            if (big == nullptr) return nullptr;
            // The window is opened with this offer's rewards before its animation is handed back
            // to the page.
            big->Open(offer, rewards);
            return &big->WindowAnimation();
        });

    // The gems offer, over the shop.
    WindowParts offer = WindowShell(*screens.windows, "GemsOfferWindow", {900, 950}, "shop.gems.offer.title");
    AddPopAnimation(offer);
    engine::Image& offerIcon = Picture(*offer.body, "Icon", At({0.5f, 1}, {240, 240}, {0, -140}), "gems");
    LocalizedText* offerName =
        KeyText(Label(*offer.body, "Name", Row(290, 80),
                      Look::Style(Look::HeadingSize, HorizontalAlignment::Center, true)));
    engine::Text& offerReward =
        Label(*offer.body, "Reward", Row(380, 70),
              Look::Style(Look::BodySize, HorizontalAlignment::Center, true), Look::Accent);
    ButtonParts offerBuy = TextButton(*offer.body, "BuyButton",
                                      At({0.5f, 0}, {420, Look::ButtonHeight}, {0, Look::Margin}, {0.5f, 0}),
                                      {}, "button_green");
    auto* offerIap = offerBuy.object->AddComponent<QuelLibrary::UI::IapBuyButton>(offerBuy.button, std::string(),
                                                                             offerBuy.label);
    // It is given the shop's own confirmation window, so a purchase made from the offer can be
    // confirmed in the same place as one made from a page.
    parts.gemsOffer = offer.root->AddComponent<Game::Purchasing::OfferPurchaseGemsWindow>(
        Game::Purchasing::OfferPurchaseGemsWindow::Fields{&received, offerName, &offerIcon, &offerReward, offerIap});
    auto* selector = offer.root->AddComponent<Game::Purchasing::OfferPurchaseGemsSelector>(parts.gemsOffer);

    // The injection: the shop's goods and packs, priced against the live game state.
    GameInfo* info = screens.info;
    // The state holds addresses of the systems inside GameInfo, not copies, so the shop works on
    // the values the game is using. GameInfo has to outlive the shop for that, and the save
    // callback relies on the same pointer.
    Game::Purchasing::ShopGameState state{&info->Currency(),
                        &info->Factories(),
                        &info->Knowledges(),
                        &info->Researches(),
                        &info->Boosters(),
                        [info] { info->SaveData(); },
                        PurchaseProcessorHost::Find(*screens.services.app)};
    // Construct() runs right after the component is added, and passes the state to the initializer
    // that already holds the shop and the gems offer's selector.
    w.root->AddComponent<Game::Purchasing::PurchaseInitializer>(parts.shop, selector)->Construct(state);

    Game::Purchasing::ShopWindow* shop = parts.shop;
    screens.shopButton.object->AddComponent<QuelLibrary::UI::CenteredWindowCreator>(
        std::vector<QuelLibrary::UI::CenteredWindowCreator::WindowData>{{shop, screens.shopButton.button}});

    // The callback captures the application, and looks up the purchase service and the processor
    // when it runs, so neither is tied to what exists while the window is being built.
    engine::Application* app = screens.services.app;
    // The first step of the start-up: the store starts, and the purchase processor takes its
    // transactions from now on (the store hands over at once what it still holds).
    screens.services.initializer->SetInAppPurchaseListener([app] {
        Platform::IPurchaseService* purchasing = app->Services().purchasing;
        // Without a purchase service the start-up step does nothing.
        if (purchasing == nullptr) return;
        Platform::IStoreListener& store = purchasing->StoreListener();
        // The listener is asked for even when no processor is found; in that case nobody is set to
        // listen to the store.
        if (PurchaseProcessor* processor = PurchaseProcessorHost::Find(*app)) processor->Listen(store);
    });
    return parts;
}

}  // namespace Game::Scenes
