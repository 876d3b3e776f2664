#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Game::Hosts {

// A replayable session, one command a line ('#' starts a comment). Points are either "X Y" in
// units of the 1080 x 1920 portrait reference, y down from the top, or "@Name", the centre of
// the first live object of that name.
//
// A scripted run owns the game's clock (see --clock): it starts at the real time or the time
// given, and moves 1/60 s with every frame and with the commands that say so.
//
//   wait SECONDS            play on for this much game time (60 frames a second)
//   suspend SECONDS         the application is paused as a phone pauses it when the player
//                           switches away (the game saves), this much time passes, it resumes
//   clock +SECONDS | clock -SECONDS
//                           the player sets the device clock forward or back; the game runs on
//                           and the time since start-up does not move
//   frames N                play on for N frames
//   press POINT | move POINT | release POINT
//   tap POINT               press, hold one frame, release
//   wheel NOTCHES           the mouse wheel (positive: away from the player)
//   key NAME                Escape, F11 or a shortcut: 1-4 (bottom bar), S (sell all), U
//                           (upgrade) in a resource window, M (mute)
//   screenshot FILE         write the frame as a PNG
//   expect-ink @Name        the object's rectangle shows more than one colour
//   expect-bars             every pixel outside the letterbox is the background colour
//   remember TAG            keep the whole frame under TAG
//   expect-changed @Name TAG  the object's rectangle now differs from the same place under TAG
//   expect-covers @Name TAG   at least 80 % of the pixels in the object's rectangle differ
//                           from the same place under TAG (a window that opened over it)
//   expect-active @Name     the object exists and is shown
//   expect-text @Name TEXT  the object's text widget shows exactly TEXT (the rest of the line,
//                           tags left out, as the player reads it)
//   dump                    print the shown objects, one a line, indented by depth, with their
//                           screen rectangles in pixels (x y w h, y up from the bottom) and the
//                           text of each text widget in quotes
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
        ExpectText,
        Suspend,
        Clock,
        Dump,
        Quit
    };
    Kind kind;
    int line = 0;
    ScriptPoint point;
    double number = 0.0;  // seconds (signed for clock), frames or notches
    std::string text;  // file, key name, tag or the expected text
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    // Empty when every line was understood; otherwise "line N: what is wrong".
    std::string error;
};

ParsedScript ParseScript(const std::string& text);

// Needs the frame's pixels (the command waits for the frame to be drawn).
bool NeedsPicture(ScriptCommand::Kind kind);

}  // namespace Game::Hosts
