#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ui/movable_side_ui.h"
#include "ui/toggle_retractable_windows.h"
#include "ui/ui_fixture.h"
#include "ui/window_animations.h"

namespace {

using namespace QuelLibrary::UI;
using Status = StatusWindowMoveType;

// Three sliding side panels A, B, C behind toggles; each slide takes 0.35 s.
class ToggleTest : public UiTesting::UiTest {
protected:
    ToggleTest() {
        std::vector<ToggleRetractableWindows::ToggleWindowData> entries;
        for (const std::string name : {"A", "B", "C"}) {
            auto& root = View(name);
            auto& panel = View("Panel", &root);
            auto* rect = panel.GetComponent<engine::RectTransform>();
            root.AddComponent<MovableSideUiAxisY>(MovableSideUI::Fields{rect, 0, 0.35f}, MovableSideUiAxisY::MoveType::Up);
            animations[name] = root.AddComponent<RetractableWindowAnimation>(ButtonOn(panel, "Close"));
            panel.SetActive(false);  // authored hidden
            panels[name] = &panel;
            toggles[name] = ButtonOn(canvas, "Toggle" + name);
            entries.push_back({&root, toggles[name]});
        }
        // An entry without an animation is skipped; its button does nothing.
        entries.push_back({&View("Plain"), ButtonOn(canvas, "TogglePlain")});
        toggle = canvas.AddComponent<ToggleRetractableWindows>(entries);
    }
    std::string NameOf(IWindowAnimation* animation) const {
        for (const auto& [name, candidate] : animations)
            if (candidate == animation) return name;
        return "-";
    }

    std::map<std::string, IWindowAnimation*> animations;
    std::map<std::string, engine::GameObject*> panels;
    std::map<std::string, engine::Button*> toggles;
    ToggleRetractableWindows* toggle = nullptr;
};

TEST_F(ToggleTest, WalksTheStateTable) {
    struct Step {
        const char* what;   // a panel's toggle, or "run" for 0.4 s, or "tick" for 0.1 s
        Status status;
        const char* active;
        const char* next;
        const char* shownPanels;  // panels whose view is on screen afterwards
    };
    const Step steps[] = {
        {"A", Status::Opening, "A", "-", "A"},      // Close: any toggle opens its panel
        {"run", Status::Open, "A", "-", "A"},       // Opened
        {"A", Status::Closing, "A", "-", "A"},      // the active panel's toggle closes it
        {"run", Status::Close, "A", "-", ""},       // Closed, nothing pending
        {"A", Status::Opening, "A", "-", "A"},
        {"tick", Status::Opening, "A", "-", "A"},
        {"A", Status::Closing, "A", "-", "A"},      // also while it is still opening
        {"run", Status::Close, "A", "-", ""},
        {"A", Status::Opening, "A", "-", "A"},
        {"run", Status::Open, "A", "-", "A"},
        {"B", Status::Closing, "A", "B", "A"},      // another panel waits for the close
        {"B", Status::Closing, "A", "B", "A"},      // the pending panel's toggle is ignored
        {"tick", Status::Closing, "A", "B", "A"},
        {"A", Status::Opening, "A", "-", "A"},      // the closing panel's toggle reopens it
        {"run", Status::Open, "A", "-", "A"},       // and B never opened
        {"C", Status::Closing, "A", "C", "A"},
        {"tick", Status::Closing, "A", "C", "A"},
        {"B", Status::Closing, "A", "B", "A"},      // a tap on B replaces C and restarts the close
        {"run", Status::Opening, "B", "-", "B"},    // A closed, B opens at once
        {"run", Status::Open, "B", "-", "B"},
        {"Plain", Status::Open, "B", "-", "B"},
    };
    for (const Step& step : steps) {
        const std::string what = step.what;
        SCOPED_TRACE(what);
        if (what == "run")
            RunFor(0.4f);
        else if (what == "tick")
            RunFor(0.1f);
        else if (what == "Plain")
            canvas.Child(canvas.ChildCount() - 1).GetComponent<engine::Button>()->Click();
        else
            toggles[what]->Click();
        EXPECT_EQ(step.status, toggle->Status());
        EXPECT_EQ(step.active, NameOf(toggle->ActiveWindow()));
        EXPECT_EQ(step.next, NameOf(toggle->NextWindow()));
        std::string shown;
        for (const auto& [name, panel] : panels)
            if (panel->ActiveSelf()) shown += name;
        EXPECT_EQ(step.shownPanels, shown);
    }
}

TEST_F(ToggleTest, SwitchingPanelsOpensTheSecondOnlyAfterTheFirstHasClosed) {
    UiTesting::Log order;
    Record(*animations["A"], "A");
    Record(*animations["B"], "B");
    toggles["A"]->Click();
    RunFor(0.4f);
    toggles["B"]->Click();
    RunFor(0.8f);
    EXPECT_EQ((UiTesting::Log{"A.Opening", "A.Opened", "A.Closing", "A.Closed", "B.Opening", "B.Opened"}), log);
}

}  // namespace
