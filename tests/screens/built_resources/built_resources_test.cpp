/*
 * Checks the window that lists built factories, using a real object tree, real collections and an
 * entry template made in code. Build wires the parts from the bottom up: resources, then the
 * factories that use them, then the window that shows those factories. The tests change the model
 * or click a button and read the result back from the widgets. Taps arrive through a callback that
 * stores factory ids in the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/object_template.h"
#include "engine/widgets/text.h"
#include "localization/live/localization.h"
#include "localization/live/localized_text.h"
#include "localization/live/multi_value_localized_text.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "research/test_catalogue.h"
#include "screens/built_resources/purchased_resource_item.h"
#include "screens/built_resources/purchased_resource_window.h"
#include "support/fake_services.h"

namespace Game {
namespace {

using QuelLibrary::LocalizationSpace::LocalizedText;
using QuelLibrary::LocalizationSpace::MultiValueLocalizedText;
using UI::PurchasedResourceItem;

// The button sits on the entry's root, so a test can click what EntryOf returns. Name is created
// second, and the first test relies on that when it reads Child(1).
const engine::ObjectTemplate kEntry("BuiltEntry", [](engine::GameObject& root) {
    auto* icon = root.CreateChild("Icon").AddComponent<engine::Image>();
    engine::GameObject& nameObject = root.CreateChild("Name");
    nameObject.AddComponent<engine::Text>();
    auto* name = nameObject.AddComponent<LocalizedText>();
    engine::GameObject& stockObject = root.CreateChild("Stock");
    stockObject.AddComponent<engine::Text>();
    auto* stock =
        stockObject.AddComponent<MultiValueLocalizedText>(std::vector<MultiValueLocalizedText::ValueData>{
            {MultiValueLocalizedText::TypeValue::Key, "IN.STOCK"}});
    auto* button = root.AddComponent<engine::Button>();
    root.AddComponent<PurchasedResourceItem>(PurchasedResourceItem::Fields{icon, name, stock, button});
});

class BuiltResourcesTest : public ::testing::Test {
protected:
    BuiltResourcesTest() {
        // The texts are in place before the localization is asked for below, so the entries can
        // resolve their keys.
        fakes.assets.Texts["Localization/English.json"] =
            R"({"Data":[{"Key":"IN.STOCK","Value":"In stock:"},{"Key":"resource.1","Value":"Wood"},
                {"Key":"resource.2","Value":"Stone"},{"Key":"resource.3","Value":"Planks"}]})";
        QuelLibrary::LocalizationSpace::Localization::Instance();
    }

    void Build(std::vector<int> built) {
        resources = std::make_unique<CraftResourceCollection>(
            CraftResourceCollectionSavedData{}, Testing::MakeCatalogue({{1, 0}, {2, 0}, {3, 0}}));
        Data::FactoryResourceCollectionSavedData saved;
        // Factories named in built get a saved record at level 1. The others have none and stay
        // out of the list until they are upgraded.
        for (int id : built) saved.FactoryCollection.push_back({id, 1});
        factories = std::make_unique<FactoryResourceCollection>(saved, *resources, fakes.random);
        windowObject = &app.CreateObject("BuiltResources");
        list = &windowObject->CreateChild("List");
        // The callback records ids in the order of the taps, which lets a test check both which
        // factory was opened and when.
        window = windowObject->AddComponent<UI::PurchasedResourceWindow>(
            [this](FactoryResource& factory) { opened.push_back(factory.Id()); }, &kEntry, list);
        window->Construct(*factories);
    }
    // The ids of the shown entries, top to bottom.
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        // Hidden entries remain children of the list, so inactive ones are skipped here instead of
        // being counted as shown.
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (list->Child(i).ActiveSelf())
                ids.push_back(list->Child(i).GetComponent<PurchasedResourceItem>()->Factory()->Id());
        return ids;
    }
    // Searches the window's own items, not the visible children. An unknown id throws, which fails
    // the test at once instead of returning a wrong entry.
    engine::GameObject& EntryOf(int id) const {
        for (PurchasedResourceItem* item : window->Items())
            if (item->Factory()->Id() == id) return item->GameObject();
        throw std::logic_error("no entry");
    }
    // Finds the child by name, so the order of the template's parts does not matter here. Without
    // a Stock child the result is empty.
    std::string StockText(int id) const {
        for (std::size_t i = 0; i < EntryOf(id).ChildCount(); ++i)
            if (EntryOf(id).Child(i).Name() == "Stock")
                return EntryOf(id).Child(i).GetComponent<engine::Text>()->GetText();
        return {};
    }

    Testing::FakeServices fakes;
    // Initialized from fakes, so fakes has to be declared before it. In the same way resources
    // stands before factories, which keeps it alive until factories is destroyed.
    engine::Application app{fakes.Services()};
    std::unique_ptr<CraftResourceCollection> resources;
    std::unique_ptr<FactoryResourceCollection> factories;
    engine::GameObject* windowObject = nullptr;
    engine::GameObject* list = nullptr;
    UI::PurchasedResourceWindow* window = nullptr;
    std::vector<int> opened;
};

TEST_F(BuiltResourcesTest, TheListRunsBackwardsShowsOnlyBuiltFactoriesAndABuildSlotsIntoPlace) {
    Build({1, 3});
    EXPECT_EQ(ShownIds(), (std::vector<int>{3, 1}));
    EXPECT_EQ(list->Child(0).Child(1).GetComponent<engine::Text>()->GetText(), "Planks");
    // Factory 2 had no saved level, so this first upgrade builds it. Its entry must land between 3
    // and 1, not at an end.
    factories->GetItem(2)->Upgrade(1);
    EXPECT_EQ(ShownIds(), (std::vector<int>{3, 2, 1}));
    factories->GetItem(2)->Upgrade(1);  // stays shown, nothing else happens
    EXPECT_EQ(ShownIds(), (std::vector<int>{3, 2, 1}));
}

TEST_F(BuiltResourcesTest, TappingAnEntryOpensTheWindowOfExactlyThatFactory) {
    Build({1, 2, 3});
    EntryOf(2).GetComponent<engine::Button>()->Click();
    EntryOf(3).GetComponent<engine::Button>()->Click();
    EXPECT_EQ(opened, (std::vector<int>{2, 3}));
}

TEST_F(BuiltResourcesTest, TheStockFollowsProductionWhileShownAndIsCurrentWhenReopened) {
    Build({1});
    EXPECT_EQ(StockText(1), "In stock: 0");
    resources->GetItem(1)->Add(7);
    EXPECT_EQ(StockText(1), "In stock: 7");
    windowObject->SetActive(false);
    resources->GetItem(1)->Add(5);
    // The window is hidden, so the text keeps the old 7 although the stock is already 12. Showing
    // the window again must read the current amount.
    EXPECT_EQ(StockText(1), "In stock: 7");
    windowObject->SetActive(true);
    EXPECT_EQ(StockText(1), "In stock: 12");
}

}  // namespace
}  // namespace Game
