#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Game::Desktop {

// A replayable session, one command a line ('#' starts a comment). Points are either "X Y" in
// units of the 1080 x 1920 portrait reference, y down from the top, or "@Name", the centre of
// the first live object of that name.
//
//   wait SECONDS            play on for this much game time (60 frames a second)
//   frames N                play on for N frames
//   press POINT | move POINT | release POINT
//   tap POINT               press, hold one frame, release
//   wheel NOTCHES           the mouse wheel (positive: away from the player)
//   key NAME                Escape or F11
//   screenshot FILE         write the frame as a PNG
//   expect-ink @Name        the object's rectangle shows more than one colour
//   expect-bars             every pixel outside the letterbox is the background colour
//   remember TAG            keep the whole frame under TAG
//   expect-changed @Name TAG  the object's rectangle now differs from the same place under TAG
//   expect-covers @Name TAG   at least 80 % of the pixels in the object's rectangle differ
//                           from the same place under TAG (a window that opened over it)
//   expect-active @Name     the object exists and is shown
//   dump                    print the shown objects, one a line, indented by depth, with their
//                           screen rectangles in pixels (x y w h, y up from the bottom)
//   quit                    end the game (it saves)
struct ScriptPoint {
    std::string object;  // empty: the coordinates
    float x = 0.0f;
    float y = 0.0f;
};

struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Press,
        Move,
        Release,
        Tap,
        Wheel,
        Key,
        Screenshot,
        ExpectInk,
        ExpectBars,
        Remember,
        ExpectChanged,
        ExpectCovers,
        ExpectActive,
        Dump,
        Quit
    };
    Kind kind;
    int line = 0;
    ScriptPoint point;
    double number = 0.0;
    std::string text;  // file, key name or tag
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    // Empty when every line was understood; otherwise "line N: what is wrong".
    std::string error;
};

ParsedScript ParseScript(const std::string& text);

// Needs the frame's pixels (the command waits for the frame to be drawn).
bool NeedsPicture(ScriptCommand::Kind kind);

}  // namespace Game::Desktop
