/*
 * Plays short text scripts against a small interface and checks what they do to the input, the
 * host's callbacks and the lists of failures and notes. Play parses the text into a player, and
 * Frame advances it by one frame through the ScriptTarget, which points at the fixture's
 * application and input. Commands that need no waiting run within one frame, while waits, taps and
 * picture checks spread over several. Picture checks need a further step: when WantsPicture is
 * true, the test hands over the drawn frame with OnPicture.
 */
#include "hosts/shared/script_player.h"

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "support/fake_services.h"

namespace Game::Hosts {
namespace {

using engine::RectTransform;

// A 540 x 960 screen with two windows of the same inner names; the first one hidden.
class ScriptPlayerTest : public ::testing::Test {
protected:
    ScriptPlayerTest() {
        auto& canvas = app.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>(engine::Vector2{540, 960});
        canvas.AddComponent<RectTransform>(RectTransform::Stretch());
        for (const char* name : {"ShopWindow", "ResearchWindow"}) {
            auto& window = canvas.CreateChild(name);
            window.AddComponent<RectTransform>(RectTransform::Stretch());
            auto& close = window.CreateChild("CloseButton");
            // 100 x 100 layout units in the upper right corner: 50 x 50 pixels.
            close.AddComponent<RectTransform>(RectTransform::Layout{{1, 1}, {1, 1}, {1, 1}, {}, {100, 100}});
            close.AddComponent<engine::Image>("close");
        }
        // This window comes first among the canvas's children, so a search by bare name that
        // ignored visibility would stop at its button.
        app.FindObject("ShopWindow")->SetActive(false);
        // The target points into the fixture. Its suspend and moveClock callbacks are set only by
        // the test that uses them.
        target.app = &app;
        target.input = &input;
        target.area = {0, 0, 540, 960};
    }

    // A parse error is reported without stopping, because gtest's fatal assertions cannot be used
    // in a function that returns a value.
    ScriptPlayer Play(const std::string& text) {
        const ParsedScript script = ParseScript(text);
        EXPECT_EQ(script.error, "");
        return ScriptPlayer(script.commands);
    }
    // The input's frame must begin before the player acts, so that a press or release belongs to
    // the frame the test looks at next.
    void Frame(ScriptPlayer& player) {
        input.BeginFrame();
        player.BeforeFrame(target);
    }

    Testing::FakeServices fakes;
    Platform::Services services = fakes.Services();
    engine::Application app{services};
    engine::Input input;
    ScriptTarget target;
};

TEST_F(ScriptPlayerTest, NamesFindTheShownObjectAndPathsLookInsideTheirWindow) {
    const engine::GameObject* close = FindShown(app, "CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Parent()->Name(), "ResearchWindow") << "the hidden window's button is skipped";
    EXPECT_EQ(FindShown(app, "ResearchWindow/CloseButton"), close);
    EXPECT_EQ(FindShown(app, "ShopWindow/CloseButton"), nullptr);
    EXPECT_EQ(FindShown(app, "Nothing"), nullptr);
}

TEST_F(ScriptPlayerTest, ATapPressesOnOneFrameAndReleasesOnTheNextAtTheObjectsCentre) {
    // Two taps take four frames, a press and a release each. The button covers x 490 to 540 and y
    // 910 to 960 with y up, so its centre is (515, 935). The second tap is in reference units from
    // the top: 540 halves to 270, and 0 down becomes 960 up.
    ScriptPlayer player = Play("tap @ResearchWindow/CloseButton\ntap 540 0\n");
    Frame(player);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), (engine::Vector2{515, 935}));
    Frame(player);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    Frame(player);
    EXPECT_EQ(input.MousePosition(), (engine::Vector2{270, 960})) << "reference units, y down from the top";
    Frame(player);
    EXPECT_TRUE(player.Finished());
    EXPECT_TRUE(player.Failures().empty());
}

TEST_F(ScriptPlayerTest, WaitsCountFramesAndAMissingObjectIsAFailureNamingTheLine) {
    ScriptPlayer player = Play("wait 0.05\ntap @ShopWindow/CloseButton\nexpect-active @ShopWindow\n");
    Frame(player);
    Frame(player);
    Frame(player);
    EXPECT_FALSE(input.GetMouseButtonDown(0)) << "three frames of waiting";
    Frame(player);
    Frame(player);
    EXPECT_TRUE(player.Finished());
    ASSERT_EQ(player.Failures().size(), 2u);
    EXPECT_EQ(player.Failures()[0], "script line 2: no shown object \"ShopWindow/CloseButton\"");
    EXPECT_EQ(player.Failures()[1], "script line 3: \"ShopWindow\" is not shown");
}

TEST_F(ScriptPlayerTest, PictureChecksLookAtTheDrawnFrame) {
    ScriptPlayer player =
        Play("remember before\nframes 1\nexpect-changed @CloseButton before\nexpect-covers @CloseButton before\n");
    Frame(player);
    ASSERT_TRUE(player.WantsPicture());
    Picture picture{540, 960, std::vector<std::uint32_t>(540 * 960, 0xFF000000u)};
    // The player has to keep pixels of its own under "before", because the test paints over this
    // same picture later and the checks compare the two.
    player.OnPicture(picture, target);
    EXPECT_EQ(player.Failures().size(), 0u);
    Frame(player);
    EXPECT_FALSE(player.WantsPicture()) << "a frame passes";
    Frame(player);
    // Picture rows count down from the top, so the button lies in rows 0 to 49 here, unlike the
    // input's y, which grows upwards. Painting 37 of its 50 rows changes 1850 of 2500 pixels, or
    // 74 %.
    ASSERT_TRUE(player.WantsPicture()) << "both checks look at the same frame";
    // The button's 50 x 50 pixels in the upper right corner, three quarters of them changed.
    for (int y = 0; y < 50; ++y)
        for (int x = 490; x < 540; ++x)
            if (y < 37) picture.pixels[static_cast<std::size_t>(y) * 540 + x] = 0xFFFFFFFFu;
    player.OnPicture(picture, target);
    ASSERT_EQ(player.Failures().size(), 1u) << "changed, but 74 % is not covered";
    EXPECT_EQ(player.Failures()[0], "script line 4: \"CloseButton\" covers only 74 % of its area");
}

TEST_F(ScriptPlayerTest, TextsAreExpectedExactlyAndDumpedInQuotes) {
    auto& title = app.FindObject("ResearchWindow")->CreateChild("Title");
    title.AddComponent<engine::Text>("<color=#FF0000>Research</color> lab");
    ScriptPlayer player = Play(
        "expect-text @ResearchWindow/Title Research lab\n"
        "expect-text @Title Research\n"
        "expect-text @CloseButton x\n"
        "expect-text @ShopWindow x\n"
        "dump\n");
    // None of these commands waits, so one frame runs the whole script, and the three failed
    // checks do not keep the dump from running.
    Frame(player);
    EXPECT_TRUE(player.Finished());
    ASSERT_EQ(player.Failures().size(), 3u);
    // The colour tags are not part of the shown text, and a matching beginning is not enough.
    EXPECT_EQ(player.Failures()[0], "script line 2: \"Title\" shows \"Research lab\", not \"Research\"");
    EXPECT_EQ(player.Failures()[1], "script line 3: \"CloseButton\" has no text");
    EXPECT_EQ(player.Failures()[2], "script line 4: \"ShopWindow\" is not shown");
    bool dumped = false;
    // The dump may write several notes, so one that ends with the quoted text is enough.
    for (const std::string& note : player.Notes()) dumped = dumped || note.ends_with("\"Research lab\"");
    EXPECT_TRUE(dumped) << "the dump shows the text";
}

TEST_F(ScriptPlayerTest, SuspendAndClockCommandsReachTheHostInOrder) {
    std::vector<std::string> calls;
    // The seconds are cut to whole numbers because std::to_string would write a double with six
    // decimals.
    target.suspend = [&](double seconds) { calls.push_back("suspend " + std::to_string(static_cast<int>(seconds))); };
    target.moveClock = [&](double seconds) { calls.push_back("clock " + std::to_string(static_cast<int>(seconds))); };
    ScriptPlayer player = Play("clock -600\nsuspend 61\nwait 0.05\nclock +30\n");
    // The first frame runs both host commands and also counts as the first of the three waiting
    // frames, so "clock +30" comes on the fourth.
    Frame(player);
    EXPECT_EQ(calls, (std::vector<std::string>{"clock -600", "suspend 61"})) << "the wait holds the rest";
    Frame(player);
    Frame(player);
    Frame(player);
    EXPECT_EQ(calls.back(), "clock 30");
    EXPECT_TRUE(player.Finished());
}

}  // namespace
}  // namespace Game::Hosts
