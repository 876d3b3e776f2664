#include "persistence/save_commands.h"

#include "persistence/file_saved_game.h"
#include "persistence/save_codec.h"

#include <exception>
#include <istream>
#include <iterator>
#include <ostream>

namespace Game::SaveCommands {

namespace {

constexpr const char* GameFileName = "SavedGame";

int Fail(Context& context, const std::string& what) {
    context.Err << "save: " << what << '\n';
    return 1;
}

// A failure below the commands (a file system that throws, cipher settings that cannot be
// used) is one line and exit 1 like any other bad input, not a crash of the tool.
template <typename Body>
int Guarded(Context& context, Body body) {
    try {
        return body();
    } catch (const std::exception& error) {
        return Fail(context, error.what());
    }
}

FileSavedGame GameStore(Context& context) { return FileSavedGame(context.Files, context.Log, context.Clock, GameFileName); }

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The save file's content, or a message when it cannot be read.
std::optional<std::string> ReadSaveFile(Context& context, const std::string& path) {
    if (!context.Files.Exists(path)) {
        Fail(context, path + ": no such file");
        return std::nullopt;
    }
    auto content = context.Files.ReadAll(path);
    if (!content) Fail(context, path + ": the file could not be read");
    return content;
}

// A save file taken apart: FILE, or the game's save when none is given.
struct SaveFile {
    std::string Path;
    std::string Content;
    DecodedSave Decoded;
};

std::optional<SaveFile> ReadAndDecode(Context& context, const std::optional<std::string>& file) {
    std::string path = file.value_or(GameStore(context).Path());
    auto content = ReadSaveFile(context, path);
    if (!content) return std::nullopt;
    DecodedSave decoded = DecodeSave(*content);
    return SaveFile{std::move(path), std::move(*content), std::move(decoded)};
}

}  // namespace

int Decode(Context& context, const std::optional<std::string>& file) {
    return Guarded(context, [&] {
        const auto save = ReadAndDecode(context, file);
        if (!save) return 1;
        const DecodedSave& decoded = save->Decoded;
        if (decoded.Json.empty() && !decoded.Record) return Fail(context, save->Path + ": " + decoded.Problem);
        context.Out << decoded.Json << '\n';
        if (!decoded.Record) return Fail(context, save->Path + ": " + decoded.Problem);
        return 0;
    });
}

int Check(Context& context, const std::optional<std::string>& file) {
    return Guarded(context, [&] {
        const auto save = ReadAndDecode(context, file);
        if (!save) return 1;
        if (!save->Decoded.Record) return Fail(context, save->Path + ": " + save->Decoded.Problem);
        context.Out << save->Path << ": a sound save\n";
        return 0;
    });
}

int Encode(Context& context, const std::string& jsonFile, const std::optional<std::string>& output) {
    return Guarded(context, [&] {
        auto json = ReadSaveFile(context, jsonFile);
        if (!json) return 1;
        const DecodedSave read = ReadSavedDataJson(std::move(*json));
        if (!read.Record) return Fail(context, jsonFile + ": " + read.Problem);

        if (output) {
            if (!context.Files.WriteAllAtomic(*output, EncodeSave(*read.Record)))
                return Fail(context, *output + ": could not be written");
            context.Out << "wrote " << *output << '\n';
            return 0;
        }
        FileSavedGame store = GameStore(context);
        if (!store.TrySave(*read.Record)) return Fail(context, store.Path() + ": could not be written");
        context.Out << "wrote " << store.Path() << '\n';
        return 0;
    });
}

int Export(Context& context) {
    return Guarded(context, [&] {
        const auto save = ReadAndDecode(context, std::nullopt);
        if (!save) return 1;
        if (!save->Decoded.Record) return Fail(context, save->Path + ": " + save->Decoded.Problem);
        context.Out << Trimmed(save->Content) << '\n';
        return 0;
    });
}

int Import(Context& context, const std::string& code, std::istream& in) {
    return Guarded(context, [&] {
        std::string text = code;
        if (code == "-") text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        text = Trimmed(std::move(text));
        FileSavedGame store = GameStore(context);
        if (const auto problem = store.TryInstall(text)) return Fail(context, "the code is not a save: " + *problem);
        context.Out << "installed the save in " << store.Path() << '\n';
        return 0;
    });
}

}  // namespace Game::SaveCommands
