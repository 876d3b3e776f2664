/*
 * Provides the shared world for the shop tests: a test store, a purchase processor, a wallet and
 * templates for item rows. A store purchase travels from a buy button to the store, then to the
 * processor, which credits the wallet or economy and saves, and the confirmation window finally
 * runs the game's save. Tests derive from the world, add their own pages or windows, and drive it
 * by clicking and by answering the store with Confirm or Decline. Several lookups go by child
 * index, so the order in which children are created is part of the contract.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "analytics/fake_analytics_sdk.h"
#include "boosters/booster_collection.h"
#include "core/game_currency.h"
#include "economy/economy_fixture.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/object_template.h"
#include "engine/widgets/text.h"
#include "localization/live/localized_text.h"
#include "rewards/purchase_processor.h"
#include "shop/chest_shop_item.h"
#include "shop/gems_item.h"
#include "shop/in_game_shop_items.h"
#include "shop/received_shop_item_window.h"
#include "shop/reward_chest_item.h"
#include "shop/shop_game_state.h"
#include "shop/test_store.h"
#include "support/fake_services.h"
#include "ui/iap_buy_button.h"

namespace Game::Testing {

// A running application with the TEST STORE, a small economy with a wallet of 50 gems, and the
// bricks the shop's pages and windows are made of: item templates whose rows carry a "Buy"
// button, and a purchase confirmation that counts the saves it runs.
struct ShopWorld {
    // The steps depend on each other. The state is filled before the received window is made,
    // because that window takes SaveData from it, and the processor gets the game it credits
    // before it starts listening to the store.
    ShopWorld() {
        fakes.assets.Texts["Localization/English.json"] =
            R"({"Data":[{"Key":"GEMS","Value":"Gems"},{"Key":"short.minute","Value":"m"},{"Key":"shop.coins.small","Value":"Sack"}]})";
        auto& storeObject = app.CreateObject("TestStore");
        store = storeObject.AddComponent<Purchasing::TestStore>(
            std::vector<Platform::StoreProduct>{{"gems_50", "50 gems", "0.99 USD"},
                                                {"gems_200", "200 gems", "2.99 USD"},
                                                {"gems_500", "500 gems", "4.99 USD"},
                                                {"chest_small", "Small chest", "1.99 USD"}});
        // The state points into this world and its callback captures `this`, so a world has to
        // stay where it was built and must not be copied or moved.
        state = Purchasing::ShopGameState{&currency,           &economy.factories, &economy.knowledges,
                              &economy.researches, &boosters,          [this] { ++saves; },
                              &processor};
        // The packs the store sells, as the purchase processor credits them; its save of each
        // credit is counted apart from the confirmation's.
        processor.Attach({&ledger, &currency, &economy.factories, &economy.knowledges, &economy.researches, &boosters,
                          nullptr,
                          [this] {
                              // Counts the processor's save and answers that it succeeded.
                              ++creditSaves;
                              return true;
                          }},
                         {{{"gems_50", 50, "gems"}, {"gems_200", 200, "gems"}, {"gems_500", 500, "gems"}},
                          {ChestSmall()},
                          {}});
        processor.Listen(*store);
        received = MakeReceivedWindow();
    }

    // A chest pack of 30 gems and 10 minutes of coins.
    static OfferData ChestSmall() {
        // Used both by the processor's catalogue and by the chest page test, so the pack shown and
        // the pack credited cannot differ. Gems are a plain amount, while the coins figure is
        // minutes of income: 10 minutes at 36 coins a minute pay 360.
        return {"chest_small",
                "offer.chest.small",
                "chest",
                {ExtendedRewardData<int>("gems", RewardData<int>(RewardType::Gems, 30)),
                 ExtendedRewardData<int>("coins", RewardData<int>(RewardType::Coins, 10))}};
    }

    // Searches by name because the button's position differs: index 3 in a good, 1 in a gems pack
    // and 0 in a chest. The result is null when no child has that name, and callers use it without
    // a check.
    static engine::Button* Buy(engine::GameObject& row) {
        for (std::size_t i = 0; i < row.ChildCount(); ++i)
            if (row.Child(i).Name() == "Buy") return row.Child(i).GetComponent<engine::Button>();
        return nullptr;
    }

    Purchasing::ReceivedShopItemWindow* MakeReceivedWindow() {
        auto& root = app.CreateObject("Received");
        // Hidden before its parts are added, so the window starts closed and a test can read an
        // active root as a shown confirmation.
        root.SetActive(false);
        auto* group = root.AddComponent<engine::CanvasGroup>();
        auto& block = root.CreateChild("Block");
        auto* close = root.CreateChild("Close").AddComponent<engine::Button>();
        auto* icon = root.CreateChild("Icon").AddComponent<engine::Image>();
        auto* nameText = root.CreateChild("Name").AddComponent<engine::Text>();
        // Child(3) is the Name object just created, so the localized text sits beside the text it
        // writes. Tests also read the icon as Child(2), so a new child belongs after these.
        auto* name = root.Child(3).AddComponent<QuelLibrary::LocalizationSpace::LocalizedText>("", nameText);
        auto* window = root.AddComponent<Purchasing::ReceivedShopItemWindow>(
            QuelLibrary::UI::Window::Fields{"", nullptr, close}, &block, group, icon, name);
        window->Init(state.SaveData);
        return window;
    }

    // A row of a good bought with gems.
    template <typename Item>
    static engine::ObjectTemplate GoodTemplate() {
        // The children are Icon, Price, Reward, Buy, and tests read the reward as Child(2). The
        // item is added last because its constructor takes the finished widgets.
        return engine::ObjectTemplate("Good", [](engine::GameObject& root) {
            Purchasing::InGameShopItem::Widgets widgets;
            // A recognisable picture name, so a test can tell a kept template picture from one set
            // by the offer.
            widgets.icon = root.CreateChild("Icon").AddComponent<engine::Image>("template_icon");
            widgets.price = root.CreateChild("Price").AddComponent<engine::Text>();
            widgets.reward = root.CreateChild("Reward").AddComponent<engine::Text>();
            widgets.buyButton = root.CreateChild("Buy").AddComponent<engine::Button>();
            root.AddComponent<Item>(widgets);
        });
    }
    static engine::ObjectTemplate GemsTemplate() {
        // The children are Reward, Buy, Price. Child(1) is therefore the buy object, and the
        // purchase button there also receives the text for the store's price. The first two
        // widgets are left null.
        return engine::ObjectTemplate("GemsPack", [](engine::GameObject& root) {
            auto* reward = root.CreateChild("Reward").AddComponent<engine::Text>();
            auto* button = root.CreateChild("Buy").AddComponent<engine::Button>();
            auto* price = root.CreateChild("Price").AddComponent<engine::Text>();
            auto* iap = root.Child(1).AddComponent<QuelLibrary::UI::IapBuyButton>(button, std::string(), price);
            root.AddComponent<Purchasing::GemsItem>(Purchasing::GemsItem::Widgets{nullptr, nullptr, reward, iap});
        });
    }
    static engine::ObjectTemplate ChestTemplate() {
        return engine::ObjectTemplate("ChestPack", [](engine::GameObject& root) {
            Purchasing::ChestShopItem::Widgets widgets;
            auto* button = root.CreateChild("Buy").AddComponent<engine::Button>();
            widgets.iapBuyButton = root.Child(0).AddComponent<QuelLibrary::UI::IapBuyButton>(button);
            widgets.openExtended = root.CreateChild("Details").AddComponent<engine::Button>();
            // Two lines, to match the two rewards of ChestSmall. They follow Buy and Details, so
            // the first reward is Child(2) of the row, with its count as that line's first child.
            for (int i = 0; i < 2; ++i) {
                auto& line = root.CreateChild("Content");
                widgets.rewardItems.push_back(line.AddComponent<Purchasing::RewardChestItem>(
                    line.AddComponent<engine::Image>(),
                    line.CreateChild("Count").AddComponent<engine::Text>()));
            }
            root.AddComponent<Purchasing::ChestShopItem>(widgets);
        });
    }

    // Comes first because the application and the boosters below are built from it.
    FakeServices fakes;
    engine::Application app{fakes.Services()};
    FakeAnalyticsSdk analytics;
    // The page tests' figures rest on this economy: its factory at level 1 earns 3 coins a cycle,
    // or 36 a minute at 12 cycles a minute.
    SmallEconomy economy{{{1, 1}}, {{1, 1, 0}}, 2};
    // Shortfalls in the tests are measured from these 50 gems; coins and knowledge start at zero.
    GameCurrency currency{Data::GameCurrencySavedData{50, {}, {}}};
    BoosterCollection boosters{Data::BoosterCollectionSavedData{}, fakes.clock};
    Purchasing::TestStore* store = nullptr;
    PurchaseLedger ledger;
    PurchaseProcessor processor;
    int saves = 0;
    int creditSaves = 0;
    Purchasing::ShopGameState state;
    Purchasing::ReceivedShopItemWindow* received = nullptr;
};

}  // namespace Game::Testing
