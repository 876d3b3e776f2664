/*
 * Runs the two sheet commands. Both load their sheets through LoadSheets and do their work inside
 * Guarded, which turns the failures it knows into a line on `err` and exit code 1. RunConvert
 * converts every sheet before it writes anything, then prints or writes a single result, or fills
 * a folder with one file per sheet. RunCatalogue takes exactly one sheet, writes the files whose
 * text differs, and only then removes catalogue files the sheet no longer yields, so a failed
 * conversion deletes nothing.
 */
#include "sheets/sheets_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <vector>

#include "platform/disk_files.h"
#include "sheets/catalogue_sheet.h"
#include "sheets/google/csv_reader.h"
#include "sheets/google/parse_google_spreadsheet.h"
#include "sheets/google/spreadsheet_export.h"

namespace Tools::Sheets {

namespace {

namespace fs = std::filesystem;
using namespace QuelLibrary::GoogleSheets;

// A failure that stops the command; its text is the whole message.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string ReadFile(const std::string& path) {
    const Game::Platform::DiskFiles files(fs::current_path().string());
    std::optional<std::string> text = files.ReadAll(path);
    if (!text) throw CommandError(fmt::format("cannot read {}", path));
    return *text;
}

void WriteFile(const std::string& path, const std::string& text) {
    const fs::path target(path);
    // A bare file name has an empty parent path, so "out.json" uses "." while "build/out.json"
    // uses "build".
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    Game::Platform::DiskFiles files(folder);
    if (!files.WriteAllAtomic(path, text)) throw CommandError(fmt::format("cannot write {}", path));
}

// The sheets to convert: the CSV as one sheet, or the export's sheets (only the one asked for).
std::vector<JsonDataSpreadSheet> LoadSheets(const std::string& exportFile, const std::string& csvFile,
                                            const std::string& sheet) {
    if (!csvFile.empty()) {
        // For a CSV the sheet option names the sheet instead of choosing one; without it,
        // "data/Items.csv" becomes "Items". The name appears in error messages.
        const std::string name = sheet.empty() ? fs::path(csvFile).stem().string() : sheet;
        return {{name, ReadCsv(ReadFile(csvFile), name)}};
    }
    std::vector<JsonDataSpreadSheet> sheets = ReadSpreadsheetExport(ReadFile(exportFile), exportFile);
    if (sheet.empty()) return sheets;
    // The export reader refuses repeated titles, so the first match is the only one.
    auto found = std::find_if(sheets.begin(), sheets.end(), [&](const JsonDataSpreadSheet& s) { return s.sheet == sheet; });
    if (found == sheets.end()) {
        std::string names;
        for (const auto& s : sheets) names += (names.empty() ? "" : ", ") + fmt::format("\"{}\"", s.sheet);
        throw CommandError(fmt::format("{} has no sheet \"{}\" (it has {})", exportFile, sheet, names));
    }
    return {std::move(*found)};
}

// A sheet title used as a file name: no folders, nothing hidden.
std::string SheetFileName(const std::string& title) {
    // The title is joined to the output folder, so a separator in it would lead to another folder.
    // The leading-dot test also refuses "..".
    const bool plain = !title.empty() && title.front() != '.' && title.find('/') == std::string::npos &&
                       title.find('\\') == std::string::npos && title.find('\0') == std::string::npos;
    if (!plain) throw CommandError(fmt::format("the sheet title \"{}\" cannot name a file", title));
    return title + ".json";
}

// Runs a command body and gives its exit code: 0 when the body returns, early returns included,
// and 1 after one of the exceptions below. Exceptions of other types pass through to the caller.
template <typename Body>
int Guarded(std::ostream& err, Body body) {
    try {
        body();
        return 0;
    } catch (const SheetError& error) {
        err << "sheets: " << error.what() << "\n";
    } catch (const ExportError& error) {
        err << "sheets: " << error.what() << "\n";
    } catch (const CommandError& error) {
        err << "sheets: " << error.what() << "\n";
    } catch (const fs::filesystem_error& error) {
        err << "sheets: " << error.what() << "\n";
    }
    return 1;
}

}  // namespace

int RunConvert(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
    return Guarded(err, [&] {
        // Equal emptiness means that both sources were given or neither was; exactly one is
        // needed.
        if (options.ExportFile.empty() == options.CsvFile.empty())
            throw CommandError("give either an export file or --csv FILE");
        const std::vector<JsonDataSpreadSheet> sheets = LoadSheets(options.ExportFile, options.CsvFile, options.Sheet);
        // Only an export can get here without sheets, through an empty array, since a CSV counts
        // as one sheet even when it has no rows.
        if (sheets.empty()) throw CommandError(fmt::format("{} holds no sheet", options.ExportFile));

        // All texts are kept until every sheet has converted, so an error in the last sheet stops
        // the command before the first file is written.
        std::vector<std::pair<std::string, std::string>> converted;
        for (const JsonDataSpreadSheet& sheet : sheets)
            converted.emplace_back(sheet.sheet, ParseGoogleSpreadsheet::Parse(sheet.values, sheet.sheet));

        // For one sheet the output is a file path and the title is not used as a file name, so a
        // title with a slash is fine here. For several sheets the output is a folder.
        if (converted.size() == 1) {
            if (options.Output.empty())
                out << converted.front().second;
            else
                WriteFile(options.Output, converted.front().second);
            return;
        }
        if (options.Output.empty())
            throw CommandError(fmt::format("{} holds {} sheets: choose one with --sheet, or give a folder with -o",
                                           options.ExportFile, converted.size()));
        // Every title is checked before the folder is created, so one that cannot name a file
        // leaves the disk untouched.
        std::vector<std::string> names;
        for (const auto& [title, text] : converted) names.push_back(SheetFileName(title));
        fs::create_directories(options.Output);
        for (std::size_t i = 0; i < converted.size(); ++i)
            WriteFile((fs::path(options.Output) / names[i]).string(), converted[i].second);
        out << fmt::format("wrote {} sheets to {}\n", converted.size(), options.Output);
    });
}

int RunCatalogue(const CatalogueOptions& options, std::ostream& out, std::ostream& err) {
    return Guarded(err, [&] {
        // The comparison is exact: "items.csv" is read as CSV, and any other extension, ".CSV"
        // included, as an export.
        const bool csv = fs::path(options.Source).extension() == ".csv";
        std::vector<JsonDataSpreadSheet> sheets =
            LoadSheets(csv ? "" : options.Source, csv ? options.Source : "", options.Sheet);
        if (sheets.size() != 1)
            throw CommandError(fmt::format("{} holds {} sheets: choose the catalogue's with --sheet", options.Source,
                                           sheets.size()));
        const std::vector<CatalogueFile> files = ConvertCatalogueSheet(sheets.front().values, sheets.front().sheet);

        Game::Platform::DiskFiles disk(options.OutputFolder);
        int written = 0;
        int unchanged = 0;
        std::set<std::string> names;
        for (const CatalogueFile& file : files) {
            // The name must be recorded before the unchanged test skips ahead, or the clean-up
            // below would remove files that are still current.
            names.insert(file.FileName);
            const std::string path = (fs::path(options.OutputFolder) / file.FileName).string();
            // A file that could not be read gives an empty optional, which equals no text, so it
            // is written as new.
            if (disk.ReadAll(path) == file.Text) {
                ++unchanged;
                continue;
            }
            if (!disk.WriteAllAtomic(path, file.Text)) throw CommandError(fmt::format("cannot write {}", path));
            ++written;
        }
        // The game loads every file in the folder: a resource that left the sheet must leave it too.
        const std::regex catalogueName(R"(\d+_[a-z0-9_]+\.json)");
        std::vector<std::string> removed;
        for (const auto& entry : fs::directory_iterator(options.OutputFolder)) {
            const std::string name = entry.path().filename().string();
            // The whole name must match the pattern: a stale "12_iron_sword.json" is removed,
            // while "notes.json" and "12_Iron.json" stay, as do folders.
            if (!entry.is_regular_file() || names.contains(name) || !std::regex_match(name, catalogueName)) continue;
            if (!disk.Remove(entry.path().string())) throw CommandError(fmt::format("cannot remove {}", entry.path().string()));
            removed.push_back(name);
        }
        // A failed write throws before this point, so written and unchanged add up to the number
        // of resources.
        out << fmt::format("{} resources: {} written, {} unchanged, {} removed in {}\n", files.size(), written,
                           unchanged, removed.size(), options.OutputFolder);
        for (const std::string& name : removed) out << "removed " << name << "\n";
    });
}

}  // namespace Tools::Sheets
