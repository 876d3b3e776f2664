#include "persistence/save_commands.h"

#include "persistence/file_saved_game.h"
#include "persistence/save_codec.h"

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

}  // namespace

int Decode(Context& context, const std::optional<std::string>& file) {
    const std::string path = file.value_or(GameStore(context).Path());
    const auto content = ReadSaveFile(context, path);
    if (!content) return 1;
    const DecodedSave decoded = DecodeSave(*content);
    if (decoded.Json.empty() && !decoded.Record) return Fail(context, path + ": " + decoded.Problem);
    context.Out << decoded.Json << '\n';
    if (!decoded.Record) return Fail(context, path + ": " + decoded.Problem);
    return 0;
}

int Check(Context& context, const std::optional<std::string>& file) {
    const std::string path = file.value_or(GameStore(context).Path());
    const auto content = ReadSaveFile(context, path);
    if (!content) return 1;
    const DecodedSave decoded = DecodeSave(*content);
    if (!decoded.Record) return Fail(context, path + ": " + decoded.Problem);
    context.Out << path << ": a sound save\n";
    return 0;
}

int Encode(Context& context, const std::string& jsonFile, const std::optional<std::string>& output) {
    const auto json = ReadSaveFile(context, jsonFile);
    if (!json) return 1;
    const DecodedSave read = ReadSavedDataJson(*json);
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
}

int Export(Context& context) {
    const std::string path = GameStore(context).Path();
    const auto content = ReadSaveFile(context, path);
    if (!content) return 1;
    const DecodedSave decoded = DecodeSave(*content);
    if (!decoded.Record) return Fail(context, path + ": " + decoded.Problem);
    context.Out << Trimmed(*content) << '\n';
    return 0;
}

int Import(Context& context, const std::string& code, std::istream& in) {
    std::string text = code;
    if (code == "-") text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    text = Trimmed(std::move(text));
    FileSavedGame store = GameStore(context);
    if (const auto problem = store.TryInstall(text)) return Fail(context, "the code is not a save: " + *problem);
    context.Out << "installed the save in " << store.Path() << '\n';
    return 0;
}

}  // namespace Game::SaveCommands
