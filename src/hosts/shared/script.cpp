/*
 * Parses a script into a list of commands, one per line, without running any of them. Each line
 * loses its comment, is split into words, has its first word looked up in Names, and then has its
 * arguments checked by the switch for that kind. The first bad line ends the parse with an error
 * that carries its number.
 */
#include "hosts/shared/script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "base/portable_numbers.h"
#include "scenes/keyboard_shortcuts.h"

namespace Game::Hosts {
namespace {

using Kind = ScriptCommand::Kind;

// A new kind needs its word here and a case in the ParseScript switch; without the case its
// arguments would go unchecked.
const std::map<std::string, Kind>& Names() {
    static const std::map<std::string, Kind> names{
        {"wait", Kind::Wait},           {"frames", Kind::Frames},
        {"press", Kind::Press},         {"move", Kind::Move},
        {"release", Kind::Release},     {"tap", Kind::Tap},
        {"wheel", Kind::Wheel},         {"key", Kind::Key},
        {"screenshot", Kind::Screenshot}, {"expect-ink", Kind::ExpectInk},
        {"expect-bars", Kind::ExpectBars}, {"remember", Kind::Remember},
        {"expect-changed", Kind::ExpectChanged}, {"expect-covers", Kind::ExpectCovers}, {"expect-active", Kind::ExpectActive},
        {"expect-text", Kind::ExpectText}, {"suspend", Kind::Suspend}, {"clock", Kind::Clock},
        {"dump", Kind::Dump}, {"quit", Kind::Quit}};
    return names;
}

// The whole word must be a finite number: "12" passes, while "12px", "inf" and "nan" are refused.
bool Number(const std::string& word, double& value) {
    const char* end = word.data() + word.size();
    const auto [at, error] = Portable::ParseDouble(word.data(), end, value);
    return error == std::errc() && at == end && std::isfinite(value);
}

}  // namespace

// True for the kinds that work on a drawn frame's pixels. ExpectActive and ExpectText are not
// among them.
bool NeedsPicture(Kind kind) {
    return kind == Kind::Screenshot || kind == Kind::ExpectInk || kind == Kind::ExpectBars || kind == Kind::Remember ||
           kind == Kind::ExpectChanged || kind == Kind::ExpectCovers;
}

ParsedScript ParseScript(const std::string& text) {
    ParsedScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Clears the commands already parsed, so a script with an error never comes back half filled.
    auto fail = [&](const std::string& why) {
        script.commands.clear();
        script.error = "line " + std::to_string(number) + ": " + why;
        return script;
    };
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the script's text.
        ++number;
        // A # starts a comment only at the start of the line or after a blank, so a name such as
        // "@Item#2" stays whole.
        if (const auto hash = line.find('#'); hash != std::string::npos && (hash == 0 || line[hash - 1] == ' ' ||
                                                                            line[hash - 1] == '\t'))
            line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> args;
        for (std::string word; words >> word;) args.push_back(word);
        if (args.empty()) continue;
        const auto found = Names().find(args[0]);
        if (found == Names().end()) return fail("unknown command \"" + args[0] + "\"");
        ScriptCommand command{found->second, number, {}, 0.0, {}};
        const std::size_t count = args.size() - 1;
        // Reads a target at word `at`: either @Name, which takes one word, or X and Y, which take
        // two. `count` leaves out the command word, so args[at] exists exactly when count >= at.
        auto point = [&](std::size_t at) -> bool {
            if (count >= at && args[at].size() > 1 && args[at][0] == '@') {
                command.point.object = args[at].substr(1);
                return true;
            }
            double x = 0.0;
            double y = 0.0;
            if (count < at + 1 || !Number(args[at], x) || !Number(args[at + 1], y)) return false;
            command.point.x = static_cast<float>(x);
            command.point.y = static_cast<float>(y);
            return true;
        };
        // For commands that need an object: the @ is checked first, so coordinates are refused,
        // and point then stores the name.
        auto object = [&](std::size_t at) {
            return count >= at && args[at].size() > 1 && args[at][0] == '@' && point(at);
        };
        switch (command.kind) {
            case Kind::Suspend:
            case Kind::Wait:
            case Kind::Frames:
            case Kind::Wheel:
                if (count != 1 || !Number(args[1], command.number)) return fail(args[0] + " wants one number");
                // The wheel may turn either way, so it alone takes a negative number here.
                if (command.kind != Kind::Wheel && command.number < 0) return fail(args[0] + " cannot go back in time");
                break;
            case Kind::Press:
            case Kind::Move:
            case Kind::Release:
            case Kind::Tap:
                // point must run first, because it fills in the object name that decides how many
                // words are right: "tap @Play" has one, "tap 540 960" has two.
                if (!point(1) || count != (command.point.object.empty() ? 2u : 1u))
                    return fail(args[0] + " wants X Y or @Name");
                break;
            case Kind::Key:
                if (count != 1 || (args[1] != "Escape" && args[1] != "F11" && !Scenes::IsShortcutKey(args[1])))
                    return fail("key wants Escape, F11, 1, 2, 3, 4, S, U or M");
                command.text = args[1];
                break;
            case Kind::Screenshot:
                if (count != 1) return fail("screenshot wants a file name");
                command.text = args[1];
                break;
            case Kind::ExpectInk:
            case Kind::ExpectActive:
                if (count != 1 || !object(1)) return fail(args[0] + " wants @Name");
                break;
            case Kind::Remember:
                if (count != 1) return fail("remember wants TAG");
                command.text = args[1];
                break;
            case Kind::ExpectChanged:
            case Kind::ExpectCovers:
                if (count != 2 || !object(1)) return fail(args[0] + " wants @Name TAG");
                command.text = args[2];
                break;
            case Kind::Clock:
                // The sign is required, to show that the clock moves by an amount. A plus is cut
                // off before parsing and a minus is kept: "+90" gives 90, "-30" gives -30.
                if (count != 1 || (args[1][0] != '+' && args[1][0] != '-') ||
                    !Number(args[1][0] == '+' ? args[1].substr(1) : args[1], command.number))
                    return fail("clock wants +SECONDS or -SECONDS");
                break;
            case Kind::ExpectText: {
                if (count < 1 || !object(1)) return fail("expect-text wants @Name TEXT");
                // The text is the rest of the line after the name, as written (inner blanks kept).
                const std::size_t name = line.find(args[1]);
                // Cut from the line itself, since splitting into words would lose the blanks
                // between them: "expect-text @Title Level   5" gives "Level   5".
                std::string rest = line.substr(name + args[1].size());
                const std::size_t first = rest.find_first_not_of(" \t");
                const std::size_t last = rest.find_last_not_of(" \t\r");
                command.text = first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
                break;
            }
            case Kind::ExpectBars:
            case Kind::Dump:
            case Kind::Quit:
                if (count != 0) return fail(args[0] + " takes nothing");
                break;
        }
        // Reached only when the checks for the kind have passed, so commands stand in script order
        // with their arguments complete.
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace Game::Hosts
