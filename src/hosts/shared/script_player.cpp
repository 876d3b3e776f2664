/*
 * Steps through a parsed script in time with the frame loop. BeforeFrame runs commands from the
 * shared cursor `_next` until one uses up the frame, or until one needs the drawn picture. In that
 * case it raises `_wantsPicture` and leaves the cursor in place, and OnPicture carries on from the
 * same command once the frame is drawn. Objects are looked up by name at the moment a command
 * runs, so a script sees the game as it stands in that frame. A failed command adds a line to
 * `_failures` and the script goes on.
 */
#include "hosts/shared/script_player.h"

#include <cmath>
#include <set>

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/input/input.h"
#include "engine/widgets/text.h"
#include "hosts/shared/draw_list.h"

namespace Game::Hosts {
namespace {

using Kind = ScriptCommand::Kind;
constexpr float ReferenceWidth = 1080.0f;
constexpr float ReferenceHeight = 1920.0f;


// Searches depth first, the object before its children, so a parent wins over a descendant of the
// same name. An inactive or destroyed object ends the search of its whole branch, even if a child
// below it is itself active.
const engine::GameObject* FindShownIn(const engine::GameObject& object, const std::string& name) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return nullptr;
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (const auto* found = FindShownIn(object.Child(i), name)) return found;
    return nullptr;
}

// Prunes the tree as FindShownIn does, so an object listed here can be found by its name. A child
// of a root is indented by two spaces, its own child by four. The rectangle is left out when the
// object has none, and its fractions are cut off, not rounded.
void Dump(const engine::Application& app, const engine::GameObject& object, int depth, engine::Vector2 screen,
          std::vector<std::string>& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.Name();
    if (const auto rect = ObjectScreenRect(app, object, screen))
        line += " [" + std::to_string(static_cast<int>(rect->x)) + " " + std::to_string(static_cast<int>(rect->y)) + " " +
                std::to_string(static_cast<int>(rect->width)) + " " + std::to_string(static_cast<int>(rect->height)) + "]";
    if (const auto* text = object.GetComponent<engine::Text>()) line += " \"" + text->PlainText() + "\"";
    out.push_back(line);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Dump(app, object.Child(i), depth + 1, screen, out);
}

}  // namespace

// Takes the path one name at a time, each searched at any depth below the object found before it.
// The search does not go back: for "A/B", if the first shown "A" holds no "B", the result is null
// even when a second "A" does.
const engine::GameObject* FindShown(const engine::Application& app, const std::string& path) {
    const engine::GameObject* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        // A missing slash gives npos, which the minimum turns into the end of the path. For "A/B"
        // the parts are "A" (slash at 1) and "B" (end at 3), then `start` becomes 4 and the loop
        // ends.
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, slash - start);
        const engine::GameObject* next = nullptr;
        if (found == nullptr) {
            for (std::size_t i = 0; i < app.RootCount() && next == nullptr; ++i) next = FindShownIn(app.Root(i), part);
        } else {
            for (std::size_t i = 0; i < found->ChildCount() && next == nullptr; ++i)
                next = FindShownIn(found->Child(i), part);
        }
        if (next == nullptr) return nullptr;
        found = next;
        start = slash + 1;
    }
    return found;
}

void ScriptPlayer::Fail(const ScriptCommand& command, const std::string& why) {
    _failures.push_back("script line " + std::to_string(command.line) + ": " + why);
}

// The result is relative to the game area, not to the whole picture, so `area.x` and `area.y` are
// not added. With a 540 x 960 area the script point "270 480" becomes x = 135 and y = 960 - 240 =
// 720, as the script counts y down and the input counts it up.
bool ScriptPlayer::Resolve(const ScriptCommand& command, const ScriptTarget& target, float& x, float& y) {
    const float w = static_cast<float>(target.area.w);
    const float h = static_cast<float>(target.area.h);
    if (command.point.object.empty()) {
        x = command.point.x / ReferenceWidth * w;
        y = h - command.point.y / ReferenceHeight * h;
        return true;
    }
    const engine::GameObject* object = FindShown(*target.app, command.point.object);
    if (object == nullptr) {
        Fail(command, "no shown object \"" + command.point.object + "\"");
        return false;
    }
    const auto rect = ObjectScreenRect(*target.app, *object, {w, h});
    if (!rect) {
        Fail(command, "\"" + command.point.object + "\" has no place on the screen");
        return false;
    }
    x = rect->x + rect->width / 2.0f;
    y = rect->y + rect->height / 2.0f;
    return true;
}

// Unlike Resolve this gives a place in the whole picture, so the area's offset is added and y is
// turned to run down from the top. With `area.y` 10 and `area.h` 960, an object at y 100.5 and 50
// high has its top edge at 150.5, rounded up to 151, and starts at row 10 + 960 - 151 = 819.
bool ScriptPlayer::ObjectPixels(const ScriptCommand& command, const ScriptTarget& target, PixelRect& out) {
    const engine::GameObject* object = FindShown(*target.app, command.point.object);
    const float w = static_cast<float>(target.area.w);
    const float h = static_cast<float>(target.area.h);
    const auto rect = object != nullptr ? ObjectScreenRect(*target.app, *object, {w, h}) : std::nullopt;
    if (!rect) {
        Fail(command, "no shown object \"" + command.point.object + "\"");
        return false;
    }
    out = {target.area.x + static_cast<int>(std::floor(rect->x)),
           target.area.y + target.area.h - static_cast<int>(std::ceil(rect->y + rect->height)),
           static_cast<int>(std::round(rect->width)), static_cast<int>(std::round(rect->height))};
    return true;
}

// A pending release comes first, then a running wait, then new commands; the first two each take
// the whole frame. Commands that return use up the frame, while those that break let the next
// command run in the same one.
void ScriptPlayer::BeforeFrame(const ScriptTarget& target) {
    _wantsPicture = false;
    if (_releasePending) {
        // The second half of a tap, one frame after the press. It uses the stored point, so the
        // release lands where the press did even if the object has moved or gone since.
        target.input->PointerUp({_releaseX, _releaseY});
        _releasePending = false;
        return;
    }
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    while (_next < _commands.size()) {
        const ScriptCommand& command = _commands[_next];
        // The cursor stays on this command because OnPicture has to run it. Until OnPicture is
        // called with a picture, the script does not get past it.
        if (NeedsPicture(command.kind)) {
            _wantsPicture = true;
            return;
        }
        // Moved on before the command runs, so one that fails is not tried again in the next
        // frame.
        ++_next;
        float x = 0.0f;
        float y = 0.0f;
        switch (command.kind) {
            // "wait 0.5" is 30 frames: this one and 29 left to count down. "wait 0" still takes
            // this frame, since the count is held at zero and the function returns.
            case Kind::Wait:
                // This frame is the first of the wait.
                _waitFrames = std::max(0L, std::lround(command.number * 60.0) - 1);
                return;
            case Kind::Frames:
                _waitFrames = std::max(0L, std::lround(command.number) - 1);
                return;
            // Each pointer command ends the frame, so the game updates between a press, a move and
            // a release. The frame is spent even when the point cannot be found.
            case Kind::Press:
                if (Resolve(command, target, x, y)) target.input->PointerDown({x, y});
                return;
            case Kind::Move:
                if (Resolve(command, target, x, y)) target.input->PointerMove({x, y});
                return;
            case Kind::Release:
                if (Resolve(command, target, x, y)) target.input->PointerUp({x, y});
                return;
            case Kind::Tap:
                if (Resolve(command, target, x, y)) {
                    target.input->PointerDown({x, y});
                    _releasePending = true;
                    _releaseX = x;
                    _releaseY = y;
                }
                return;
            case Kind::Wheel:
                target.input->Scroll(static_cast<float>(command.number) * 0.1f);
                return;
            case Kind::Key:
                if (target.key) target.key(command.text);
                return;
            // Expectations on objects take no time: several in a row check the same state, as it
            // is before this frame's update.
            case Kind::ExpectActive: {
                if (FindShown(*target.app, command.point.object) == nullptr) Fail(command, "\"" + command.point.object + "\" is not shown");
                break;
            }
            case Kind::ExpectText: {
                const engine::GameObject* object = FindShown(*target.app, command.point.object);
                const engine::Text* text = object == nullptr ? nullptr : object->GetComponent<engine::Text>();
                // The object's own text comes first; a text among its children serves as a
                // fallback, so a script can name a button and check its label.
                if (object != nullptr && text == nullptr) text = object->GetComponentInChildren<engine::Text>();
                if (object == nullptr)
                    Fail(command, "\"" + command.point.object + "\" is not shown");
                else if (text == nullptr)
                    Fail(command, "\"" + command.point.object + "\" has no text");
                else if (text->PlainText() != command.text)
                    Fail(command, "\"" + command.point.object + "\" shows \"" + text->PlainText() + "\", not \"" +
                                      command.text + "\"");
                break;
            }
            // GameScriptTarget sets this function and `moveClock` only when there is a scripted
            // clock; without them the command passes with no effect. Neither command uses up the
            // frame.
            case Kind::Suspend:
                if (target.suspend) target.suspend(command.number);
                break;
            case Kind::Clock:
                if (target.moveClock) target.moveClock(command.number);
                break;
            case Kind::Dump:
                for (std::size_t i = 0; i < target.app->RootCount(); ++i)
                    Dump(*target.app, target.app->Root(i), 0,
                         {static_cast<float>(target.area.w), static_cast<float>(target.area.h)}, _notes);
                break;
            case Kind::Quit:
                // Only raises the flag and stops this frame's commands; ending the game is left to
                // the caller of QuitRequested.
                _quit = true;
                return;
            default:
                break;
        }
    }
}

// Picture commands that follow one another all look at the same frame. The loop stops at the first
// command of another kind, which waits for the next BeforeFrame.
void ScriptPlayer::OnPicture(const Picture& picture, const ScriptTarget& target) {
    _wantsPicture = false;
    while (_next < _commands.size() && NeedsPicture(_commands[_next].kind)) {
        const ScriptCommand& command = _commands[_next++];
        PixelRect rect;
        switch (command.kind) {
            case Kind::Screenshot: {
                std::string error;
                if (!target.savePicture)
                    Fail(command, "this host cannot write " + command.text);
                else if (!target.savePicture(picture, command.text, error))
                    Fail(command, "cannot write " + command.text + ": " + error);
                else
                    _notes.push_back("wrote " + command.text);
                break;
            }
            case Kind::ExpectInk:
                if (ObjectPixels(command, target, rect)) {
                    const auto pixels = picture.Region(rect);
                    std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
                    // A rectangle filled with a single colour fails, and so does one that yields
                    // no pixels.
                    if (colours.size() < 2)
                        Fail(command, "nothing is drawn in \"" + command.point.object + "\"");
                }
                break;
            case Kind::ExpectBars: {
                long stray = 0;
                for (int y = 0; y < picture.h; ++y)
                    for (int x = 0; x < picture.w; ++x) {
                        const bool inside = x >= target.area.x && x < target.area.x + target.area.w &&
                                            y >= target.area.y && y < target.area.y + target.area.h;
                        // Only the low 24 bits are compared, so a difference in the top byte alone
                        // does not make a pixel stray.
                        if (!inside && (picture.At(x, y) & 0xFFFFFFu) != (target.background & 0xFFFFFFu)) ++stray;
                    }
                if (stray > 0) Fail(command, std::to_string(stray) + " pixels drawn outside the letterbox");
                break;
            }
            case Kind::Remember:
                // Keeps a copy of the whole frame, so any object's rectangle can be cut from it
                // later. Using a tag again replaces its picture.
                _remembered[command.text] = picture;
                break;
            case Kind::ExpectChanged:
            case Kind::ExpectCovers:
                if (ObjectPixels(command, target, rect)) {
                    const auto found = _remembered.find(command.text);
                    if (found == _remembered.end()) {
                        Fail(command, "nothing remembered under " + command.text);
                        break;
                    }
                    // Both pictures are cut at the place the object has now. An object that has
                    // moved is therefore compared with whatever was drawn at its new place.
                    const auto before = found->second.Region(rect);
                    const auto now = picture.Region(rect);
                    std::size_t differ = 0;
                    for (std::size_t i = 0; i < std::min(before.size(), now.size()); ++i) differ += before[i] != now[i];
                    const bool changed = before.size() != now.size() || differ > 0;
                    if (command.kind == Kind::ExpectChanged && !changed)
                        Fail(command, "\"" + command.point.object + "\" looks as it did under " + command.text);
                    // This is the 80 % limit in whole numbers: of 1000 pixels, 800 differing pass
                    // (4000 < 4000 is false) and 799 fail (3995 < 4000), reported as 79 %. The
                    // test for an empty region is needed because 0 < 0 would let it pass.
                    if (command.kind == Kind::ExpectCovers && (now.empty() || differ * 5 < now.size() * 4))
                        Fail(command, "\"" + command.point.object + "\" covers only " +
                                          std::to_string(now.empty() ? 0 : differ * 100 / now.size()) + " % of its area");
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace Game::Hosts
