/*
 * Checks how colour markup becomes coloured runs, how a text widget reports them, and when a
 * button accepts a click. The first test calls the parser alone; the second sends one string
 * through a text component and reads back the written form, the plain form and the runs. The last
 * builds a parent with a canvas group and a child button, then varies three switches.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/text.h"
#include "support/fake_services.h"

namespace {

using engine::Color;
using engine::TextRun;

constexpr Color Red{0xD2 / 255.0f, 0x05 / 255.0f, 0x0B / 255.0f, 1.0f};
// The fourth pair of digits in #00FF0080 is the alpha: 0x80 / 255 is about 0.5. Six digits, as in
// Red, mean fully opaque.
constexpr Color HalfGreen{0.0f, 1.0f, 0.0f, 0x80 / 255.0f};

TEST(RichTextTest, SplitsColourTagsIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Colours nest: in the fourth case closing the inner tag goes back to the outer red, not to no
    // colour, so "c" is Red again.
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"<color=#D2050B>-2</color>", {{"-2", Red}}},
        {"Coal <color=#D2050B>-2</color> left", {{"Coal ", std::nullopt}, {"-2", Red}, {" left", std::nullopt}}},
        {"<color=#D2050B>a<color=#00FF0080>b</color>c</color>", {{"a", Red}, {"b", HalfGreen}, {"c", Red}}},
        // What is not a colour tag is shown as written.
        {"<b>x</b> <color=red>y</color>", {{"<b>x</b> <color=red>y</color>", std::nullopt}}},
        {"1 < 2", {{"1 < 2", std::nullopt}}},
        // An unclosed colour runs to the end.
        {"<color=#D2050B>open", {{"open", Red}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.runs, engine::ParseRichText(c.text));
    }
}

TEST(TextWidgetTest, KeepsTheWrittenTextAndItsPlainReading) {
    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    auto* text = app.CreateObject("Label").AddComponent<engine::Text>();
    text->SetText("+5 <color=#D2050B>-2</color>");
    EXPECT_EQ("+5 <color=#D2050B>-2</color>", text->GetText());
    EXPECT_EQ("+5 -2", text->PlainText());
    ASSERT_EQ(2u, text->Runs().size());
    EXPECT_EQ(Red, text->Runs()[1].RunColor);
}

TEST(ButtonTest, ClicksOnlyWhenShownAndInteractable) {
    Game::Testing::FakeServices fakes;
    engine::Application app{fakes.Services()};
    auto& panel = app.CreateObject("Panel");
    auto* group = panel.AddComponent<engine::CanvasGroup>();
    auto& child = panel.CreateChild("Buy");
    auto* button = child.AddComponent<engine::Button>();
    int clicks = 0;
    auto subscription = button->OnClick.Subscribe([&] { ++clicks; });

    struct Step {
        const char* name;
        bool interactable;
        bool groupInteractable;
        bool shown;
        bool expected;
    };
    const Step steps[] = {
        {"all on", true, true, true, true},
        {"button off", false, true, true, false},
        {"group off", true, false, true, false},
        {"hidden", true, true, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // All three switches are written in each step, so nothing carries over from the one
        // before.
        button->SetInteractable(step.interactable);
        group->SetInteractable(step.groupInteractable);
        child.SetActive(step.shown);
        // The count runs on across steps, so each is measured from its own start: "all on" takes
        // it from 0 to 1 and the other three leave it at 1.
        const int before = clicks;
        EXPECT_EQ(step.expected, button->Click());
        EXPECT_EQ(before + (step.expected ? 1 : 0), clicks);
    }
}

}  // namespace
