/*
 * Checks the research window and the research level block against a real production and research
 * model, with coins and a speed that the tests control. Build creates the model, then the
 * selector, then the window, and the window's Construct joins them. Tests push points, coins,
 * speed, language or notation into the model and read the widgets of an entry through ViewOf.
 * Several hide and show the window to check that it catches up with changes made meanwhile. The
 * level block has its own fixture, which adds its widgets on top of the window's setup.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/currency.h"
#include "core/number_notation.h"
#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/object_template.h"
#include "engine/widgets/text.h"
#include "localization/language.h"
#include "localization/live/localization.h"
#include "localization/live/localized_text.h"
#include "localization/live/multi_value_localized_text.h"
#include "production/craft_resource_collection.h"
#include "production/factory_resource_collection.h"
#include "research/research_resource_collection.h"
#include "research/research_resource_selector.h"
#include "research/research_speed.h"
#include "research/researching_resource.h"
#include "research/test_catalogue.h"
#include "screens/research_window/research_level_item.h"
#include "screens/research_window/research_resource_item.h"
#include "screens/research_window/research_resource_progress_display.h"
#include "screens/research_window/research_resource_window.h"
#include "screens/research_window/research_time_left_display.h"
#include "support/fake_services.h"
#include "support/number_notation_guard.h"
#include "ui/switch.h"

namespace Game {
namespace {

using QuelLibrary::LocalizationSpace::Localization;
using QuelLibrary::LocalizationSpace::LocalizedText;
using QuelLibrary::LocalizationSpace::MultiValueLocalizedText;
using Testing::ResourceSpec;
using UI::ResearchResourceItem;

// A settable research speed.
class FakeSpeed final : public IValue<float> {
public:
    float Value() const override { return _value; }
    void Set(float value) {
        // Stored before the event goes out, so a handler that reads Value sees the new speed and
        // not the previous one.
        _value = value;
        ValueChanged.Invoke(value);
    }

private:
    // One point per second by default, so the points still missing equal the seconds left: 750
    // points read as 12m : 30s.
    float _value = 1.0f;
};

// What one entry is made of, found back by object name.
struct EntryView {
    // These pointers lead into the live entry, so a view taken once shows later changes too. It
    // must not be used after its entry has been removed.
    engine::GameObject* root;
    engine::Image* fill;
    engine::Text* progress;
    engine::Text* name;
    engine::Text* price;
    engine::Text* timeLeft;
    engine::GameObject* clockIcon;
    QuelLibrary::UI::Switch* buildSwitch;
    engine::Button* build;
};

EntryView ViewOf(engine::GameObject& root) {
    auto child = [&root](const char* name) -> engine::GameObject& {
        // Looks at direct children only. A missing name throws with that name, so a change in the
        // template fails clearly instead of passing on a null widget.
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i).Name() == name) return root.Child(i);
        throw std::logic_error(name);
    };
    return {&root,
            child("Progress").GetComponent<engine::Image>(),
            child("ProgressText").GetComponent<engine::Text>(),
            child("Name").GetComponent<engine::Text>(),
            child("Price").GetComponent<engine::Text>(),
            child("TimeLeft").GetComponent<engine::Text>(),
            &child("ClockIcon"),
            root.GetComponent<QuelLibrary::UI::Switch>(),
            child("BuildButton").GetComponent<engine::Button>()};
}

// An entry as a scene would make it: every part a child, the entry on the root.
const engine::ObjectTemplate kEntry("ResearchEntry", [](engine::GameObject& root) {
    // The names given here are the ones ViewOf searches for, so both must change together.
    auto* fill = root.CreateChild("Progress").AddComponent<engine::Image>("bar_fill");
    auto* progressText = root.CreateChild("ProgressText").AddComponent<engine::Text>();
    // The display component sits on its own child and is handed the fill image and the text, which
    // belong to its siblings.
    auto* progress = root.CreateChild("ProgressDisplay")
                         .AddComponent<UI::ResearchResourceProgressDisplay>(fill, progressText);
    auto* icon = root.CreateChild("Icon").AddComponent<engine::Image>();
    engine::GameObject& nameObject = root.CreateChild("Name");
    nameObject.AddComponent<engine::Text>();
    auto* name = nameObject.AddComponent<LocalizedText>();
    auto* price = root.CreateChild("Price").AddComponent<engine::Text>();
    auto* timeLeftText = root.CreateChild("TimeLeft").AddComponent<engine::Text>();
    engine::GameObject& clockIcon = root.CreateChild("ClockIcon");
    clockIcon.AddComponent<engine::Image>("clock");
    // Receives the clock object itself, because the picture is switched on and off together with
    // the text.
    auto* timeLeft = root.CreateChild("TimeLeftDisplay")
                         .AddComponent<UI::ResearchTimeLeftDisplay>(timeLeftText, &clockIcon);
    // The switch is on the root while the button is on a child, and ViewOf fetches them from those
    // places.
    auto* state = root.AddComponent<QuelLibrary::UI::Switch>();
    auto* build = root.CreateChild("BuildButton").AddComponent<engine::Button>();
    root.AddComponent<ResearchResourceItem>(
        ResearchResourceItem::Fields{progress, icon, name, price, state, build, timeLeft});
});

class ResearchWindowTest : public ::testing::Test {
protected:
    ResearchWindowTest() {
        // Has to be set before the localization is asked for at the end of this constructor and
        // before Build creates texts that use the keys.
        fakes.assets.Texts["Localization/English.json"] =
            R"({"Data":[{"Key":"RESEARCHED","Value":"Researched"},{"Key":"sec","Value":"sec"},
                {"Key":"LEVEL","Value":"Level"},{"Key":"SPEED","Value":"Speed"},
                {"Key":"short.minute","Value":"m"},{"Key":"short.second","Value":"s"},
                {"Key":"short.hour","Value":"h"},{"Key":"short.day","Value":"d"},
                {"Key":"resource.1","Value":"Wood"},{"Key":"resource.2","Value":"Stone"},
                {"Key":"resource.3","Value":"Planks"},{"Key":"resource.4","Value":"Coal"}]})";
        // This table is shorter than the English one: LEVEL, SPEED and the resource names are
        // absent. After a switch to Russian, tests can compare only the words given here.
        fakes.assets.Texts["Localization/Russian.json"] =
            R"({"Data":[{"Key":"RESEARCHED","Value":"Изучено"},{"Key":"sec","Value":"сек"},
                {"Key":"short.minute","Value":"м"},{"Key":"short.second","Value":"с"}]})";
        Localization::Instance();
    }

    // Resource 1 is free and open; the others as given. `built` ids start at level 1.
    void Build(std::initializer_list<ResourceSpec> specs, std::vector<int> built = {}) {
        // A spec gives the id, the research points needed, the price of the factory and the
        // ingredients. For example {2, 100, 40} takes 100 points to research and then 40 coins to
        // build.
        resources = std::make_unique<CraftResourceCollection>(CraftResourceCollectionSavedData{},
                                                              Testing::MakeCatalogue(specs));
        Data::FactoryResourceCollectionSavedData saved;
        for (int id : built) saved.FactoryCollection.push_back({id, 1});
        factories = std::make_unique<FactoryResourceCollection>(saved, *resources, fakes.random);
        Data::ResearchResourceCollectionSavedData researchSaved;
        // Built ids get a research record as well as a factory level, so the two collections agree
        // about them.
        for (int id : built) researchSaved.ResearchCollection.push_back({id, true, {0.0, 0}});
        researches = std::make_unique<ResearchResourceCollection>(researchSaved, *resources);
        researchingOwned = std::make_unique<ResearchingResource>();
        researching = researchingOwned.get();
        modelSpeed = std::make_unique<ResearchSpeed>(*researches);
        // The researching model runs on the speed derived from the researches, while the window
        // below gets the settable one. Calling speed.Set therefore changes the times shown but not
        // this object.
        researching->Construct(*modelSpeed);
        selectorOwned = std::make_unique<ResearchResourceSelector>();
        selector = selectorOwned.get();
        // The selector is tied to the researching resource before the window receives it.
        selector->Init(*researching);
        windowObject = &app.CreateObject("ResearchWindow");
        list = &windowObject->CreateChild("List");
        window = windowObject->AddComponent<UI::ResearchResourceWindow>(selector, &kEntry, list);
        // Comes last, because it needs the factories, the researches, the coins and the speed to
        // exist already.
        window->Construct(*factories, *researches, coins, speed);
    }

    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        // Reads the window's items whether they are visible or not, so a closed resource is listed
        // here although its entry is inactive.
        for (ResearchResourceItem* item : window->Items()) ids.push_back(item->Factory()->Id());
        return ids;
    }
    // Builds a fresh view on each call. An id whose entry has gone throws, so a test that clicks a
    // removed entry keeps a view taken earlier.
    EntryView Entry(int id) const {
        for (ResearchResourceItem* item : window->Items())
            if (item->Factory()->Id() == id) return ViewOf(item->GameObject());
        throw std::logic_error("no entry");
    }
    // Dereferences the result of GetItem without a check, so the id must be one of those given to
    // Build.
    ResearchResource& Research(int id) const { return *researches->GetItem(id); }
    FactoryResource& Factory(int id) const { return *factories->GetItem(id); }

    Testing::FakeServices fakes;
    // Takes its services from fakes, which is why fakes is declared first. The owners below follow
    // the same rule: members are destroyed in reverse order, so the selector goes before the
    // researching resource it was initialized with.
    engine::Application app{fakes.Services()};
    std::unique_ptr<CraftResourceCollection> resources;
    std::unique_ptr<FactoryResourceCollection> factories;
    std::unique_ptr<ResearchResourceCollection> researches;
    std::unique_ptr<ResearchSpeed> modelSpeed;
    // Starts with no coins, so a test has to add some before anything with a price can be bought.
    ScnCurrency coins{ScientificNotation(0.0)};
    FakeSpeed speed;
    std::unique_ptr<ResearchingResource> researchingOwned;
    std::unique_ptr<ResearchResourceSelector> selectorOwned;
    ResearchingResource* researching = nullptr;
    ResearchResourceSelector* selector = nullptr;
    engine::GameObject* windowObject = nullptr;
    engine::GameObject* list = nullptr;
    UI::ResearchResourceWindow* window = nullptr;
};

TEST_F(ResearchWindowTest, AGameWithEveryFactoryBuiltHasAnEmptyList) {
    // Both resources are built, so there is nothing left to research: no entry is created and the
    // selector has nothing to offer.
    Build({{1, 0}, {2, 100}}, {1, 2});
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_EQ(list->ChildCount(), 0u);
    EXPECT_TRUE(selector->Resources().empty());
}

TEST_F(ResearchWindowTest, EntriesComeInCatalogueOrderAndAClosedOneStaysHiddenUntilItOpens) {
    Build({{1, 0}, {2, 1000, 10, {{1, 1}}}, {3, 500, 10, {{2, 1}}}}, {1});
    // Resource 1 is built and has no entry. Resource 3 is listed already, although resource 2, its
    // ingredient, is not researched yet.
    EXPECT_EQ(ListedIds(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(Entry(2).root->ActiveSelf());
    EXPECT_FALSE(Entry(3).root->ActiveSelf());
    EXPECT_EQ(selector->ActiveResource(), &Research(2));  // 3 waits for its ingredient

    // Exactly the 1000 points that resource 2 needs. Finishing it opens resource 3, and the
    // selector moves on to it by itself.
    Research(2).Add(ScientificNotation(1000.0));
    EXPECT_TRUE(Entry(3).root->ActiveSelf());
    EXPECT_EQ(selector->ActiveResource(), &Research(3));
    EXPECT_EQ(Entry(2).name->GetText(), "Stone");
}

TEST_F(ResearchWindowTest, ProgressShowsTheShareAndBothNumbersThenTheResearchedWordInEitherLanguage) {
    Build({{1, 0}, {2, 1000}}, {1});
    Research(2).Add(ScientificNotation(250.0));
    EntryView entry = Entry(2);
    // 250 of 1000 points is a quarter of the bar. The text shortens the target to 1.00K but leaves
    // 250 as it is.
    EXPECT_FLOAT_EQ(entry.fill->FillAmount(), 0.25f);
    EXPECT_EQ(entry.progress->GetText(), "250/1.00K");

    // 250 + 750 reaches the target exactly, which already counts as researched and replaces the
    // numbers with the word.
    Research(2).Add(ScientificNotation(750.0));
    EXPECT_FLOAT_EQ(entry.fill->FillAmount(), 1.0f);
    EXPECT_EQ(entry.progress->GetText(), "Researched");
    // No points change here, so the text has to follow the language by itself.
    Localization::Instance()->SetLanguage(QuelLibrary::LocalizationSpace::LanguageRussian);
    EXPECT_EQ(entry.progress->GetText(), "Изучено");

    // Hidden and shown again, a finished research follows nothing any more.
    windowObject->SetActive(false);
    windowObject->SetActive(true);
    EXPECT_EQ(entry.progress->GetText(), "Изучено");
    EXPECT_FALSE(Research(2).OnChangePointsProgress.HasSubscribers());
}

TEST_F(ResearchWindowTest, TheBuildSwitchStaysOffUntilResearchedThenFollowsTheCoins) {
    Build({{1, 0}, {2, 100, 40}}, {1});
    EntryView entry = Entry(2);
    EXPECT_EQ(entry.price->GetText(), "40");
    coins.Add(ScientificNotation(500.0));
    // 500 coins are well above the price of 40, so only the unfinished research keeps the switch
    // off.
    EXPECT_FALSE(entry.buildSwitch->IsOn());
    entry.build->Click();  // not researched: nothing is bought
    EXPECT_EQ(Factory(2).Level(), 0);
    EXPECT_EQ(coins.Value().ToString(), "500");

    Research(2).Add(ScientificNotation(100.0));
    // The coins did not change since the last check, so it is the end of the research that must
    // turn the switch on.
    EXPECT_TRUE(entry.buildSwitch->IsOn());
    // Leaves 500 - 470 = 30 coins, less than the price of 40. The 10 added below bring exactly 40,
    // and an equal amount is enough.
    ASSERT_TRUE(coins.TrySpend(ScientificNotation(470.0)));
    EXPECT_FALSE(entry.buildSwitch->IsOn());
    coins.Add(ScientificNotation(10.0));
    EXPECT_TRUE(entry.buildSwitch->IsOn());
}

TEST_F(ResearchWindowTest, BuildingRemovesTheEntryOnceAndTheOthersKeepTheirOrder) {
    Build({{1, 0}, {2, 0, 40}, {3, 0, 40}, {4, 0, 40}}, {1});
    // These three need 0 points, so a single point finishes each of them and makes it ready to
    // build.
    for (int id : {2, 3, 4}) Research(id).Add(ScientificNotation(1.0));
    coins.Add(ScientificNotation(1000.0));
    // Taken before the purchase, because Entry(3) would throw once the window has dropped the
    // item.
    EntryView entry = Entry(3);
    ASSERT_TRUE(entry.build->Click());
    entry.build->Click();  // a second tap before the entry is gone buys nothing more
    EXPECT_EQ(Factory(3).Level(), 1);
    // 1000 - 40 = 960, so the price was taken once although the button was clicked twice.
    EXPECT_EQ(coins.Value().ToString(), "960");
    EXPECT_EQ(ListedIds(), (std::vector<int>{2, 4}));
    // The window's items shrink at once, but the child count of the list is checked after a frame
    // has run. The entry for 4 then stands second.
    app.Frame(0.0f);
    EXPECT_EQ(list->ChildCount(), 2u);
    EXPECT_EQ(Entry(4).root, &list->Child(1));

    // A factory built elsewhere (the autoplayer, a reward) loses its entry too.
    Factory(2).Upgrade(1);
    EXPECT_EQ(ListedIds(), (std::vector<int>{4}));
}

TEST_F(ResearchWindowTest, TimeLeftFollowsPointsAndSpeedAndEmptiesWithItsClockWhenDone) {
    Build({{1, 0}, {2, 1000}}, {1});
    Research(2).Add(ScientificNotation(250.0));
    EntryView entry = Entry(2);
    // The clock picture stands beside a time only.
    auto expectShown = [&entry](const std::string& text) {
        EXPECT_EQ(entry.timeLeft->GetText(), text);
        // Ties the picture to the text: active exactly when the text is not empty. The message
        // names the text, since this helper runs for several speeds.
        EXPECT_EQ(entry.clockIcon->ActiveSelf(), !text.empty()) << "beside \"" << text << "\"";
    };
    // 1000 - 250 = 750 points at 1 per second is 12 × 60 + 30 seconds.
    expectShown("12m : 30s");
    speed.Set(2.0f);
    // The same 750 points at double speed take 375 seconds, which is 6 × 60 + 15.
    expectShown("6m : 15s");
    speed.Set(0.7f);  // 1071.4 s: the part of a second left over rounds up
    // Rounded up to 1072 seconds, which is 17 × 60 + 52.
    expectShown("17m : 52s");
    speed.Set(0.0f);  // no speed: no time can be given
    expectShown("");
    speed.Set(1.0f);  // a speed again: the time and its clock come back
    expectShown("12m : 30s");
    speed.Set(1e-9f);  // far past what the clock's seconds hold: the largest, not a wrapped number
    // 750 / 1e-9 is 7.5e11 seconds, more than an int can hold. The calculation is called directly,
    // so the check does not depend on how such a time is written.
    EXPECT_EQ(UI::ResearchTimeLeftDisplay::SecondsLeft(Research(2), speed.Value()),
              std::numeric_limits<int>::max());
    Research(2).Add(ScientificNotation(750.0));
    // The research is complete, so the time disappears although the speed is still above zero.
    expectShown("");
}

TEST_F(ResearchWindowTest, AResearchFinishedWhileTheWindowWasClosedOpensWithNoClock) {
    Build({{1, 0}, {2, 10}, {3, 10}}, {1});
    windowObject->SetActive(false);
    // The window is hidden while the last points arrive, so the entry must notice the finished
    // state when it is shown again.
    Research(2).Add(ScientificNotation(10.0));
    windowObject->SetActive(true);
    EXPECT_EQ(Entry(2).timeLeft->GetText(), "");
    EXPECT_FALSE(Entry(2).clockIcon->ActiveSelf());
    // Resource 3 received no points and serves as the contrast: 10 points at speed 1 are 10
    // seconds, and the zero minutes are still written.
    EXPECT_EQ(Entry(3).timeLeft->GetText(), "0m : 10s");
    EXPECT_TRUE(Entry(3).clockIcon->ActiveSelf());
}

TEST_F(ResearchWindowTest, AChangeOfNumberNotationRewritesPricesAndProgressAtOnce) {
    // The notation is set by a free function and does not belong to this fixture, so the guard
    // spans the whole test around the changes.
    Testing::NumberNotationGuard guard;
    Build({{1, 0}, {2, 5000000, 1.5e6}}, {1});
    Research(2).Add(ScientificNotation(1.25e6));
    EntryView entry = Entry(2);
    EXPECT_EQ(entry.price->GetText(), "1.50M");
    EXPECT_EQ(entry.progress->GetText(), "1.25M/5.00M");
    SetNumberNotation(NumberNotation::Game);
    // The amount is still 1.5e6. In the game notation K marks millions, so 1.50M becomes 1.500K
    // and the target of 5e6 becomes 5.000K.
    EXPECT_EQ(entry.price->GetText(), "1.500K");
    EXPECT_EQ(entry.progress->GetText(), "1.250K/5.000K");
    windowObject->SetActive(false);
    // Changed while the window is hidden, so the price must be rewritten when the window comes
    // back.
    SetNumberNotation(NumberNotation::Scientific);
    windowObject->SetActive(true);
    EXPECT_EQ(entry.price->GetText(), "1.500e6");
}

// The research level block, on its own.
class ResearchLevelItemTest : public ResearchWindowTest {
protected:
    // Runs after the base constructor, so the application and the translations are ready when the
    // block's widgets are created. The item is not constructed here, which leaves a test free to
    // set the speed first.
    ResearchLevelItemTest() {
        engine::GameObject& block = app.CreateObject("ResearchLevel");
        auto part = [&block](const char* name) -> engine::GameObject& { return block.CreateChild(name); };
        engine::GameObject& levelObject = part("Level");
        levelText = levelObject.AddComponent<engine::Text>();
        auto* level =
            levelObject.AddComponent<MultiValueLocalizedText>(std::vector<MultiValueLocalizedText::ValueData>{
                {MultiValueLocalizedText::TypeValue::Key, "LEVEL"}});
        engine::GameObject& speedObject = part("Speed");
        speedText = speedObject.AddComponent<engine::Text>();
        auto* speedLine =
            speedObject.AddComponent<MultiValueLocalizedText>(std::vector<MultiValueLocalizedText::ValueData>{
                {MultiValueLocalizedText::TypeValue::Key, "SPEED"}});
        priceText = part("Price").AddComponent<engine::Text>();
        // Placed on the block's root and handed to the item below, so the test can watch the same
        // switch the item turns.
        state = block.AddComponent<QuelLibrary::UI::Switch>();
        button = part("UpgradeButton").AddComponent<engine::Button>();
        item = block.AddComponent<UI::ResearchLevelItem>(
            UI::ResearchLevelItem::Fields{level, speedLine, priceText, state, button});
        // Supplies the researches whose level the block shows. Factory 1 is built, so the window
        // made along with them stays empty.
        Build({{1, 0}}, {1});
    }

    engine::Text* levelText = nullptr;
    engine::Text* speedText = nullptr;
    engine::Text* priceText = nullptr;
    QuelLibrary::UI::Switch* state = nullptr;
    engine::Button* button = nullptr;
    UI::ResearchLevelItem* item = nullptr;
};

TEST_F(ResearchLevelItemTest, ShowsLevelSpeedAndPriceAndBuysALevelWhenTheCoinsCoverIt) {
    speed.Set(12.6f);
    item->Construct(researches->ResearchLevel(), speed, coins);
    EXPECT_EQ(levelText->GetText(), "Level 1");
    // The speed of 12.6 is shown as the whole number 13.
    EXPECT_EQ(speedText->GetText(), "Speed 13/sec");
    EXPECT_EQ(priceText->GetText(), "50");
    EXPECT_FALSE(state->IsOn());

    button->Click();  // no coins: nothing happens
    EXPECT_EQ(researches->ResearchLevel().Value(), 1);
    // 60 coins cover the first price of 50 and leave 10 after the purchase.
    coins.Add(ScientificNotation(60.0));
    EXPECT_TRUE(state->IsOn());
    button->Click();
    EXPECT_EQ(researches->ResearchLevel().Value(), 2);
    EXPECT_EQ(levelText->GetText(), "Level 2");
    EXPECT_EQ(priceText->GetText(), "58");  // 50 × 1.15 = 57.5
    EXPECT_EQ(coins.Value().ToString(), "10");
    // The remaining 10 coins are compared with the new price of 57.5, so the switch goes off right
    // after the purchase.
    EXPECT_FALSE(state->IsOn());

    Localization::Instance()->SetLanguage(QuelLibrary::LocalizationSpace::LanguageRussian);
    // Searches for the number and unit only, because the Russian table has no word for SPEED.
    EXPECT_NE(speedText->GetText().find("13/сек"), std::string::npos);
}

}  // namespace
}  // namespace Game
