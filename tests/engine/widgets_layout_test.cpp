/*
 * Checks where layout groups put their children, when they arrange them again, and how scroll
 * views limit their offset. Positions are read back as screen rectangles, so the tests cover
 * anchors, pivots and parents together with the layout's own sums. Some tests call Arrange
 * directly, while others leave it to the frame loop, which must arrange after a change and only
 * then. Templates supply the repeated entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/object_template.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "support/fake_services.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Adds shows and hides into one number owned by the test, so zero means that neither happened.
class Counter : public engine::Component {
public:
    explicit Counter(int& hooks) : _hooks(&hooks) {}
    void OnShow() override { ++*_hooks; }
    void OnHide() override { ++*_hooks; }

private:
    int* _hooks;
};

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() {
        canvas.AddComponent<engine::Canvas>();
        // A 500 x 1000 list in the upper-left corner of the screen.
        list.AddComponent<RectTransform>(RectTransform::Layout{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 1000}});
    }
    // The entries are anchored at their centre, unlike the list, so correct positions show that
    // the group places them whatever their own anchors are.
    engine::GameObject& AddEntry(const std::string& name, float height) {
        auto& entry = list.CreateChild(name);
        entry.AddComponent<RectTransform>(RectTransform::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, height}});
        return entry;
    }
    // Distance from the top of the 1920-high screen. Screen y grows upward, so a rectangle's top
    // edge is y + height, and an entry touching the top gives 0.
    float TopOf(engine::GameObject& entry) {
        const auto rect = entry.GetComponent<RectTransform>()->ScreenRect();
        return 1920.0f - (rect.y + rect.height);
    }

    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    engine::GameObject& canvas = app.CreateObject("Canvas");
    engine::GameObject& list = canvas.CreateChild("List");
};

TEST_F(LayoutTest, VerticalLayoutStacksShownChildrenInSiblingOrder) {
    auto& a = AddEntry("A", 100);
    auto& b = AddEntry("B", 50);
    auto& c = AddEntry("C", 80);
    // Left padding 10, top padding 20, spacing 5, and the list takes the size of its content. The
    // tops are 20, then 20 + 100 + 5 = 125, then 125 + 50 + 5 = 180, and the height is 180 + 80 =
    // 260.
    auto* layout = list.AddComponent<engine::VerticalLayoutGroup>(engine::LayoutGroup::Settings{10, 20, 5, true});
    layout->Arrange();
    EXPECT_FLOAT_EQ(20, TopOf(a));
    EXPECT_FLOAT_EQ(125, TopOf(b));
    EXPECT_FLOAT_EQ(180, TopOf(c));
    EXPECT_FLOAT_EQ(10, a.GetComponent<RectTransform>()->ScreenRect().x);
    EXPECT_FLOAT_EQ(260, list.GetComponent<RectTransform>()->GetRect().height);

    // A hidden entry leaves no gap; the frame loop re-arranges.
    b.SetActive(false);
    app.Frame(0.016f);
    EXPECT_FLOAT_EQ(125, TopOf(c));
    // Without B and its spacing the list shrinks by 55, from 260 to 205.
    EXPECT_FLOAT_EQ(205, list.GetComponent<RectTransform>()->GetRect().height);
}

// Stacks like a vertical group and counts its arrangements.
class CountingLayout final : public engine::LayoutGroup {
public:
    explicit CountingLayout(int& arranged) : LayoutGroup({}), _arranged(&arranged) {}
    void Arrange() override {
        ++*_arranged;
        float top = 0;
        for (std::size_t i = 0; i < GameObject().ChildCount(); ++i) {
            auto& child = GameObject().Child(i);
            // Hidden children take no space, as in the real groups.
            if (!child.ActiveSelf()) continue;
            auto* rect = child.GetComponent<RectTransform>();
            // Moving the child here is itself a change of layout. The steps marked still check
            // that it does not cause another arrangement in the next frame.
            Place(*rect, 0, top);
            top += rect->GetRect().height;
        }
    }

private:
    int* _arranged;
};

TEST_F(LayoutTest, TheFrameLoopArrangesOnlyWhenTheLayoutChanged) {
    auto& a = AddEntry("A", 100);
    auto& b = AddEntry("B", 50);
    int arranged = 0;
    list.AddComponent<CountingLayout>(arranged);
    struct Step {
        const char* what;
        std::function<void()> change;
        int arrangements;  // after the next frame
    };
    // The steps build on each other and the counts are running totals. A count that stays the same
    // means the frame left the layout alone, and each real change costs exactly one arrangement.
    const Step steps[] = {
        {"first frame", [] {}, 1},
        {"still", [] {}, 1},
        {"hidden", [&] { b.SetActive(false); }, 2},
        {"shown", [&] { b.SetActive(true); }, 3},
        {"resized", [&] { a.GetComponent<RectTransform>()->SetSizeDelta({500, 120}); }, 4},
        {"moved away", [&] { a.GetComponent<RectTransform>()->SetAnchoredPosition({7, 7}); }, 5},
        {"reordered", [&] { engine::SetAsFirstSibling(b); }, 6},
        {"added", [&] { AddEntry("C", 10); }, 7},
        {"still again", [] {}, 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        app.Frame(0.016f);
        EXPECT_EQ(step.arrangements, arranged);
    }
    // B is 50 high. A's own new height of 120 affects only what follows it.
    EXPECT_FLOAT_EQ(50, TopOf(a));  // under B, which went first
}

TEST_F(LayoutTest, ARebuiltListIsPlacedAgainAndAGroupWithoutARectIsASceneError) {
    list.AddComponent<engine::VerticalLayoutGroup>();
    const engine::ObjectTemplate row("Row", [](engine::GameObject& root) {
        root.AddComponent<RectTransform>(RectTransform::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 100}});
    });
    // The second round makes rows of the same number and size as the first, and no frame runs
    // while the list is empty. A group that compared only counts and sizes would miss the change
    // and leave the new rows unplaced.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<engine::GameObject*> rows;
        for (int i = 0; i < 3; ++i) rows.push_back(&row.Instantiate(list));
        app.Frame(0.016f);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(100.0f * static_cast<float>(i), TopOf(*rows[static_cast<std::size_t>(i)]));
        for (auto* entry : rows) entry->Destroy();
        app.ApplyPending();
    }
    auto& bare = canvas.CreateChild("Rewards");
    try {
        // The group needs a rectangle on its own object. It fails when it is added, and the
        // message names the object so that the faulty scene entry can be found.
        bare.AddComponent<engine::GridLayoutGroup>(Vector2{10, 10}, 2);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'Rewards'"), std::string::npos);
    }
}

TEST_F(LayoutTest, HorizontalAndGridLayoutsPlaceCells) {
    std::vector<engine::GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&AddEntry("Cell" + std::to_string(i), 10));
    // Cells of 100 x 60 in 3 columns with spacing 10. The group sets the size too, so the entries'
    // own height of 10 is replaced by 60.
    auto* grid = list.AddComponent<engine::GridLayoutGroup>(Vector2{100, 60}, 3, engine::LayoutGroup::Settings{0, 0, 10, true});
    grid->Arrange();
    // Index 4 counts from zero: 4 / 3 gives row 1 and 4 % 3 gives column 1. So x = 1 × (100 + 10)
    // = 110 and the top is 1 × (60 + 10) = 70. Two rows make the list 60 + 10 + 60 = 130 high.
    const auto fourth = cells[4]->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(110, fourth.x);  // second column
    EXPECT_FLOAT_EQ(70, TopOf(*cells[4]));  // second row
    EXPECT_FLOAT_EQ(60, fourth.height);
    EXPECT_FLOAT_EQ(130, list.GetComponent<RectTransform>()->GetRect().height);

    auto& row = canvas.CreateChild("Row");
    row.AddComponent<RectTransform>(RectTransform::Layout{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 100}});
    for (float width : {30.0f, 40.0f}) {
        auto& item = row.CreateChild("Item");
        item.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {0, 0}, {0, 0}, {}, {width, 100}});
    }
    // Left padding 5 and spacing 2: the second item starts at 5 + 30 + 2 = 37, and the row, which
    // began with no width, ends at 37 + 40 = 77.
    row.AddComponent<engine::HorizontalLayoutGroup>(engine::LayoutGroup::Settings{5, 0, 2, true})->Arrange();
    EXPECT_FLOAT_EQ(37, row.Child(1).GetComponent<RectTransform>()->ScreenRect().x);
    EXPECT_FLOAT_EQ(77, row.GetComponent<RectTransform>()->GetRect().width);
}

TEST_F(LayoutTest, TemplatesBuildEntriesAndANewEntryCanGoFirstWithoutHooks) {
    const engine::ObjectTemplate entry("Entry", [](engine::GameObject& root) {
        root.AddComponent<RectTransform>(RectTransform::Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 100}});
        root.CreateChild("Title").AddComponent<engine::Text>("Coal");
    });
    int hooks = 0;
    // The counters sit on the three older entries, which are the ones pushed along when the newest
    // goes first.
    for (int i = 0; i < 3; ++i) entry.Instantiate(list).AddComponent<Counter>(hooks);
    auto& newest = entry.Instantiate(list);
    newest.SetName("Newest");
    EXPECT_EQ("Coal", newest.Child(0).GetComponent<engine::Text>()->GetText());

    for (bool listShown : {true, false}) {
        SCOPED_TRACE(listShown ? "shown list" : "hidden list");
        list.SetActive(listShown);
        // Cleared after SetActive, because showing or hiding the list fires the hooks by itself.
        hooks = 0;
        engine::SetAsFirstSibling(newest);
        EXPECT_EQ(0u, engine::SiblingIndex(newest));
        EXPECT_EQ(4u, list.ChildCount());
        EXPECT_EQ(0, hooks);
        // Puts the last entry in front, so that in the second round the newest really has to move
        // again.
        engine::SetAsFirstSibling(list.Child(3));
    }
    newest.Destroy();
    app.ApplyPending();
    // Destroying the newest works in a hidden list as well, which is the state the loop left
    // behind.
    EXPECT_EQ(3u, list.ChildCount());
}

TEST_F(LayoutTest, ADragScrollsTheContentWithinItsEnds) {
    auto& viewport = canvas.CreateChild("Viewport");
    viewport.AddComponent<RectTransform>(RectTransform::Layout{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 400}});
    auto& content = viewport.CreateChild("Content");
    auto* contentRect = content.AddComponent<RectTransform>(RectTransform::Layout{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 1000}});
    auto* scroll = viewport.AddComponent<engine::ScrollRect>(contentRect);

    struct Step {
        float dragY;
        float offset;
    };
    // Dragging up moves down the list; it stops at 600 (1000 content - 400 viewport) and at 0.
    for (const Step step : {Step{250, 250}, Step{500, 600}, Step{-100, 500}, Step{-900, 0}}) {
        scroll->OnDrag({0, step.dragY});
        EXPECT_FLOAT_EQ(step.offset, scroll->Offset().y);
    }
}

TEST_F(LayoutTest, AScrollViewWithoutContentFailsWhenBuilt) {
    auto& viewport = canvas.CreateChild("Recipes");
    viewport.AddComponent<RectTransform>();
    try {
        // Content is required. A null one is refused when the view is built, with the object's
        // name in the message, and not at the first drag.
        viewport.AddComponent<engine::ScrollRect>(nullptr);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'Recipes'"), std::string::npos);
    }
}

}  // namespace
