/*
 * Feeds short session scripts to ParseScript as plain strings and compares the commands or the
 * error that come back. A readable script gives an empty error and a list of commands in script
 * order; an unreadable one gives a message that starts with the line number and an empty list. The
 * kind of a command decides whether its argument is found in number, point or text, so the tests
 * look at the field that belongs to the kind.
 */
#include "hosts/shared/script.h"

#include <gtest/gtest.h>

namespace Game::Hosts {
namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, ReadsEveryCommandWithPointsByCoordinatesOrByName) {
    const ParsedScript script = ParseScript(
        "# a session\n"
        "wait 2.5\n"
        "tap @ResearchButton   # the flask\n"
        "press 540 960\n"
        "move 600 900\n"
        "release 600 900\n"
        "\n"
        "wheel -3\n"
        "key Escape\n"
        "key 3\n"
        "screenshot out/a.png\n"
        "remember english\n"
        "expect-changed @Title english\n"
        "expect-bars\n"
        "quit\n");
    ASSERT_EQ(script.error, "");
    // Fifteen lines give thirteen commands: the comment line and the blank line produce none.
    ASSERT_EQ(script.commands.size(), 13u);
    EXPECT_EQ(script.commands[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(script.commands[0].number, 2.5);
    EXPECT_EQ(script.commands[1].kind, Kind::Tap);
    EXPECT_EQ(script.commands[1].point.object, "ResearchButton");
    EXPECT_EQ(script.commands[1].line, 3);
    // An empty object name marks a point that was given by coordinates.
    EXPECT_EQ(script.commands[2].point.object, "");
    EXPECT_FLOAT_EQ(script.commands[2].point.x, 540.0f);
    EXPECT_FLOAT_EQ(script.commands[2].point.y, 960.0f);
    EXPECT_DOUBLE_EQ(script.commands[5].number, -3.0);
    EXPECT_EQ(script.commands[6].text, "Escape");
    EXPECT_EQ(script.commands[7].text, "3");
    EXPECT_EQ(script.commands[8].text, "out/a.png");
    EXPECT_EQ(script.commands[10].text, "english");
    EXPECT_TRUE(NeedsPicture(script.commands[8].kind));
    EXPECT_FALSE(NeedsPicture(script.commands[1].kind));
}

TEST(Script, AnyLineItCannotReadStopsTheWholeScriptNamingTheLine) {
    // Numbers can fail in two ways: nan is refused as no number, while -1 is read as one and
    // refused for its sign. A clock shift must carry a sign, and 1e999 is too large for a double,
    // so it gets the same message as a missing number.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
        {"wait\n", "line 1: wait wants one number"},
        {"wait -1\n", "line 1: wait cannot go back in time"},
        {"wait nan\n", "line 1: wait wants one number"},
        {"tap 100\n", "line 1: tap wants X Y or @Name"},
        {"tap @A 3\n", "line 1: tap wants X Y or @Name"},
        {"key Space\n", "line 1: key wants Escape, F11, 1, 2, 3, 4, S, U or M"},
        {"key s\n", "line 1: key wants Escape, F11, 1, 2, 3, 4, S, U or M"},
        {"key 5\n", "line 1: key wants Escape, F11, 1, 2, 3, 4, S, U or M"},
        {"expect-ink 10 20\n", "line 1: expect-ink wants @Name"},
        {"remember\n", "line 1: remember wants TAG"},
        {"expect-covers @A\n", "line 1: expect-covers wants @Name TAG"},
        {"quit now\n", "line 1: quit takes nothing"},
        {"suspend -5\n", "line 1: suspend cannot go back in time"},
        {"clock 30\n", "line 1: clock wants +SECONDS or -SECONDS"},
        {"clock +\n", "line 1: clock wants +SECONDS or -SECONDS"},
        {"clock -1e999\n", "line 1: clock wants +SECONDS or -SECONDS"},
        {"expect-text Title Hello\n", "line 1: expect-text wants @Name TEXT"},
    };
    for (const auto& [text, error] : cases) {
        const ParsedScript script = ParseScript(text);
        EXPECT_EQ(script.error, error) << text;
        // The good wait before the bad line in the first row is dropped too: a caller gets the
        // whole script or nothing.
        EXPECT_TRUE(script.commands.empty()) << text;
    }
}

TEST(Script, TimeCommandsAndTheExpectedTextAsWritten) {
    const ParsedScript script = ParseScript(
        "suspend 3600\n"
        "clock +86400\n"
        "clock -36000   # ten hours back\n"
        "expect-text @Hud/Coins/Value   1,250  coins \n"
        "expect-text @Empty\n");
    ASSERT_EQ(script.error, "");
    ASSERT_EQ(script.commands.size(), 5u);
    EXPECT_EQ(script.commands[0].kind, Kind::Suspend);
    EXPECT_DOUBLE_EQ(script.commands[0].number, 3600);
    EXPECT_EQ(script.commands[1].kind, Kind::Clock);
    EXPECT_DOUBLE_EQ(script.commands[1].number, 86400);
    // The sign stays part of the number, and the comment after it does not disturb the reading.
    EXPECT_DOUBLE_EQ(script.commands[2].number, -36000);
    EXPECT_EQ(script.commands[3].kind, Kind::ExpectText);
    EXPECT_EQ(script.commands[3].point.object, "Hud/Coins/Value");
    EXPECT_EQ(script.commands[3].text, "1,250  coins") << "inner blanks are kept, outer ones are not";
    EXPECT_EQ(script.commands[4].text, "") << "an empty text is a text too";
}

}  // namespace
}  // namespace Game::Hosts
