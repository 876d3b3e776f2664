#include "persistence/save_commands.h"

#include "persistence/file_saved_game.h"
#include "persistence/save_codec.h"
#include "persistence/save_transfer.h"
#include "persistence/stored_save_choice.h"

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

std::string GameSavePath(Context& context) { return context.Files.DataPath() + "/" + GameFileName + ".quel"; }

std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A file the user named, or a message saying why it cannot be read (missing, a folder, a
// device, its permissions).
std::optional<std::string> ReadNamedFile(Context& context, const std::string& path) {
    auto content = context.Files.ReadAll(path);
    if (!content) Fail(context, path + ": " + Platform::DescribeFileError(context.Files.LastError()));
    return content;
}

// FILE taken apart, or (none given) the file the game would load, chosen as the game chooses.
std::optional<StoredSave> ReadAndDecode(Context& context, const std::optional<std::string>& file) {
    if (file) {
        auto content = ReadNamedFile(context, *file);
        if (!content) return std::nullopt;
        DecodedSave decoded = DecodeSave(*content);
        return StoredSave{*file, std::move(*content), std::move(decoded)};
    }
    StoredSaveChoice choice = ChooseStoredSave(context.Files, GameSavePath(context));
    if (choice.Chosen) return std::move(choice.Chosen);
    if (!choice.Rejected.empty()) return std::move(choice.Rejected.front());
    Fail(context, GameSavePath(context) + ": no such file");
    return std::nullopt;
}

// The values the game would bring into range when it loads the save, one line each.
void ReportRepairs(Context& context, const StoredSave& save) {
    for (const std::string& repair : save.Decoded.Repairs)
        context.Out << save.Path << ": would bring into range " << repair << '\n';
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
        ReportRepairs(context, *save);
        context.Out << save->Path << ": a sound save"
                    << (save->Decoded.Repairs.empty() ? "" : ", once those values are brought into range") << '\n';
        return 0;
    });
}

int Encode(Context& context, const std::string& jsonFile, const std::optional<std::string>& output) {
    return Guarded(context, [&] {
        auto json = ReadNamedFile(context, jsonFile);
        if (!json) return 1;
        const DecodedSave read = ReadSavedDataJson(std::move(*json));
        if (!read.Record) return Fail(context, jsonFile + ": " + read.Problem);
        // A save is written only with every value in range: the record is the developer's own,
        // and quietly changing it would write something else than what was asked for.
        if (!read.Repairs.empty()) return Fail(context, jsonFile + ": out of range, " + read.Repairs.front());

        if (output) {
            if (!context.Files.WriteAllAtomic(*output, EncodeSave(*read.Record)))
                return Fail(context, *output + ": could not be written (" +
                                         Platform::DescribeFileError(context.Files.LastError()) + ")");
            context.Out << "wrote " << *output << '\n';
            return 0;
        }
        FileSavedGame store = GameStore(context);
        if (!store.TrySave(*read.Record))
            return Fail(context, store.LastSaveProblem().value_or(store.Path() + ": could not be written"));
        context.Out << "wrote " << store.Path() << '\n';
        return 0;
    });
}

int Export(Context& context) {
    return Guarded(context, [&] {
        // The code the game's own save page copies, made by the same function.
        const SaveCode code = ReadSaveCode(context.Files, GameSavePath(context));
        if (!code.Code) return Fail(context, code.Problem);
        context.Out << *code.Code << '\n';
        return 0;
    });
}

int Import(Context& context, const std::string& code, std::istream& in) {
    return Guarded(context, [&] {
        std::string text = code;
        if (code == "-") text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        text = Trimmed(std::move(text));
        FileSavedGame store = GameStore(context);
        if (const auto problem = store.TryInstall(text)) {
            // A sound code that the disk refused is not a bad code.
            if (store.LastSaveProblem()) return Fail(context, *store.LastSaveProblem());
            return Fail(context, "the code is not a save: " + *problem);
        }
        context.Out << "installed the save in " << store.Path() << '\n';
        return 0;
    });
}

}  // namespace Game::SaveCommands
