/*
 * Turns the rows of a catalogue sheet into the names and JSON texts of the resource files, without
 * writing anything to disk. The parsed document is first checked for its shape (known blocks, both
 * lists, exact fields), and the field getters rely on that having happened. Each resource row then
 * becomes a JSON object, recipe lines are attached to their resource by id, and the result is
 * sorted. Finally the game's own parser and validator run over the generated texts, with their
 * errors turned into SheetError so that the designer is pointed to a cell.
 */
#include "sheets/catalogue_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "core/scientific_notation.h"
#include "production/craft_resource_catalogue.h"
#include "sheets/google/parse_google_spreadsheet.h"

namespace Tools::Sheets {

namespace {

using QuelLibrary::GoogleSheets::FindMember;
using QuelLibrary::GoogleSheets::SheetArray;
using QuelLibrary::GoogleSheets::SheetCell;
using QuelLibrary::GoogleSheets::SheetError;
using QuelLibrary::GoogleSheets::SheetObject;
using QuelLibrary::GoogleSheets::SheetText;
using Json = nlohmann::ordered_json;

constexpr std::string_view kResources = "ListResources";
constexpr std::string_view kRecipes = "ListRecipes";
constexpr std::string_view kIconPrefix = "resource_";
// CheckFields treats these names as both required and exhaustive. A name added here must also be
// copied in ConvertCatalogueSheet, or its value is demanded from the sheet but never reaches a
// file.
const std::vector<std::string_view> kResourceFields = {"Id", "Name", "Icon", "CountProduction",
                                                       "ResearchPoints", "UpgradePrice", "SellPrice"};
const std::vector<std::string_view> kRecipeFields = {"Resource", "Ingredient", "Count"};

// Typed access to the parsed sheet, where a value that fails a check throws SheetError with its
// cell. It holds only a view of the sheet's name, so that text must outlive the reader.
struct Reader {
    std::string_view Sheet;

    [[noreturn]] void Fail(SheetCell cell, std::string_view problem) const { throw SheetError(Sheet, cell, problem); }

    // The returned reference points into the document, which has to stay alive while the list is
    // used. A block that is missing or is not a list has no useful cell to name, hence 0, 0.
    const SheetArray& List(const SheetObject& document, std::string_view key, std::string_view marker) const {
        const auto* member = FindMember(document, key);
        if (member == nullptr || !std::holds_alternative<SheetArray>(member->Value) ||
            !std::get<SheetArray>(member->Value).IsList)
            Fail({0, 0}, fmt::format("the catalogue needs a {} list", marker));
        return std::get<SheetArray>(member->Value);
    }

    // Each element of a list holds exactly the expected fields.
    void CheckFields(const SheetArray& list, const std::vector<std::string_view>& fields, std::string_view marker) const {
        for (const SheetObject& item : list.Items) {
            for (const auto& member : item.Members)
                if (std::find(fields.begin(), fields.end(), member.Key) == fields.end())
                    Fail(member.KeyCell, fmt::format("{} has no field \"{}\"", marker, member.Key));
            // An absent field has no cell of its own, so the error names the list's cell.
            for (std::string_view field : fields)
                if (FindMember(item, field) == nullptr)
                    Fail(list.Cell, fmt::format("{} lacks the field \"{}\"", marker, field));
        }
    }

    // Call only after CheckFields has passed for the list: the member is dereferenced without a
    // null test.
    const SheetText& Text(const SheetObject& item, std::string_view field) const {
        return std::get<SheetText>(FindMember(item, field)->Value);
    }

    int Int(const SheetObject& item, std::string_view field) const {
        const SheetText& text = Text(item, field);
        int number = 0;
        const char* end = text.Text.data() + text.Text.size();
        const auto [stop, error] = std::from_chars(text.Text.data(), end, number);
        // The whole text has to be consumed: "12" and "-3" pass, while "12a", "1.0", "+5" and " 5"
        // do not, nor does 3000000000, which overflows a 32-bit int.
        if (text.Text.empty() || error != std::errc() || stop != end)
            Fail(text.Cell, fmt::format("{} must be a whole number, not \"{}\"", field, text.Text));
        return number;
    }

    std::string NonEmpty(const SheetObject& item, std::string_view field) const {
        const SheetText& text = Text(item, field);
        if (text.Text.empty()) Fail(text.Cell, fmt::format("{} is empty", field));
        return text.Text;
    }

    // Plain digits are written as a JSON number, as the hand-written catalogue does; any other
    // number text the game reads ("1.5E+20") is kept as text, which the game reads too.
    Json Price(const SheetObject& item, std::string_view field) const {
        const SheetText& text = Text(item, field);
        const std::string& value = text.Text;
        if (!value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            std::uint64_t number = 0;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), number);
            // Digits beyond the 64-bit range, from 18446744073709551616 up, do not return here and
            // go on to be kept as text, so no precision is lost.
            if (error == std::errc() && stop == value.data() + value.size()) return number;
        }
        // Only tests that the game can read the text; the parsed value is dropped and the
        // designer's spelling is what gets written.
        try {
            (void)Game::ScientificNotation::FromString(value);
        } catch (const std::exception&) {
            Fail(text.Cell, fmt::format("{} is not a number: \"{}\"", field, value));
        }
        return value;
    }

    // The narrow character set keeps path separators and dots out of the file name. Two digits are
    // a minimum width: id 7 with "resource_steel_2" gives "07_steel_2.json", and id 123 keeps all
    // three digits.
    std::string FileName(const SheetObject& item, int id) const {
        const SheetText& icon = Text(item, "Icon");
        std::string_view stem = icon.Text;
        const bool plain = stem.starts_with(kIconPrefix) && stem.size() > kIconPrefix.size() &&
                           std::all_of(stem.begin(), stem.end(), [](char c) {
                               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
                           });
        if (!plain)
            Fail(icon.Cell, fmt::format("Icon must be \"{}\" followed by lower-case letters, digits and '_' (it names "
                                        "the file), not \"{}\"",
                                        kIconPrefix, icon.Text));
        stem.remove_prefix(kIconPrefix.size());
        return fmt::format("{:02}_{}.json", id, stem);
    }
};

// A resource on its way to becoming a file. Row is kept beside the JSON, which has no cells, so
// that errors found after sorting can still name the sheet row.
struct Resource {
    SheetCell Row;
    std::string FileName;
    Json Config;
};

}  // namespace

std::vector<CatalogueFile> ConvertCatalogueSheet(const QuelLibrary::GoogleSheets::SheetRows& rows, std::string_view sheet) {
    const Reader reader{sheet};
    const SheetObject document = QuelLibrary::GoogleSheets::ParseGoogleSpreadsheet::ParseDocument(rows, sheet);
    // An unknown block is refused rather than skipped, so a misspelt list name cannot silently
    // drop its rows.
    for (const auto& member : document.Members)
        if (member.Key != kResources && member.Key != kRecipes)
            reader.Fail(member.KeyCell, fmt::format("the catalogue sheet has no block \"{}\"", member.Key));
    const SheetArray& resources = reader.List(document, kResources, "{List_Resources}");
    const SheetArray& recipes = reader.List(document, kRecipes, "{List_Recipes}");
    reader.CheckFields(resources, kResourceFields, "{List_Resources}");
    reader.CheckFields(recipes, kRecipeFields, "{List_Recipes}");
    if (resources.Items.empty()) reader.Fail(resources.Cell, "the list of resources is empty");

    std::vector<Resource> catalogue;
    std::set<std::string> fileNames;
    for (const SheetObject& item : resources.Items) {
        const int id = reader.Int(item, "Id");
        Resource resource{item.Cell, reader.FileName(item, id), Json::object()};
        // Catches a repeated pair of id and icon. Two rows with the same id but different icons
        // have different file names and pass this test.
        if (!fileNames.insert(resource.FileName).second)
            reader.Fail(reader.Text(item, "Icon").Cell, fmt::format("a second resource would be written to {}",
                                                                   resource.FileName));
        Json& config = resource.Config;
        // ordered_json keeps insertion order, so the order of these assignments is the order of
        // the fields in the file.
        config["Id"] = id;
        config["Name"] = reader.NonEmpty(item, "Name");
        config["Icon"] = reader.NonEmpty(item, "Icon");
        config["CountProduction"] = reader.Int(item, "CountProduction");
        config["ResearchPoints"] = reader.Int(item, "ResearchPoints");
        config["UpgradePrice"] = reader.Price(item, "UpgradePrice");
        config["SellPrice"] = reader.Price(item, "SellPrice");
        // Created for every resource, so one without recipe lines still gets an empty list.
        config["Recipe"] = Json::array();
        catalogue.push_back(std::move(resource));
    }
    // Recipe lines may come in any order between resources; each is appended to its owner, which
    // keeps the sheet's order within one recipe.
    for (const SheetObject& line : recipes.Items) {
        const int id = reader.Int(line, "Resource");
        auto owner = std::find_if(catalogue.begin(), catalogue.end(),
                                  [id](const Resource& r) { return r.Config["Id"].get<int>() == id; });
        if (owner == catalogue.end())
            reader.Fail(reader.Text(line, "Resource").Cell,
                        fmt::format("the recipe line is for resource {}, which the list of resources lacks", id));
        Json ingredient = Json::object();
        ingredient["Id"] = reader.Int(line, "Ingredient");
        ingredient["Count"] = reader.Int(line, "Count");
        owner->Config["Recipe"].push_back(std::move(ingredient));
    }

    // Sorted by number because file names would order differently: "100_" comes before "20_" as
    // text.
    std::stable_sort(catalogue.begin(), catalogue.end(), [](const Resource& a, const Resource& b) {
        return a.Config["Id"].get<int>() < b.Config["Id"].get<int>();
    });

    // The game's own checks, on exactly the text that will be written.
    std::vector<CatalogueFile> files;
    std::vector<Game::CatalogueEntry> entries;
    for (const Resource& resource : catalogue) {
        CatalogueFile file{resource.FileName, resource.Config.dump(2) + "\n"};
        try {
            entries.push_back({file.FileName, Game::ParseCraftResourceConfig(file.Text, file.FileName)});
        } catch (const Game::CatalogueError& error) {
            reader.Fail(resource.Row, error.what());
        }
        files.push_back(std::move(file));
    }
    try {
        Game::ValidateCraftResourceCatalogue(entries);
    } catch (const Game::CatalogueError& error) {
        const std::string message = error.what();
        // A failure of the whole set arrives only as a message, so the row is found by the file
        // name the message starts with. If none matches, the error names the resource list's cell.
        SheetCell cell = resources.Cell;
        for (const Resource& resource : catalogue)
            if (message.starts_with(resource.FileName)) cell = resource.Row;
        reader.Fail(cell, message);
    }
    return files;
}

}  // namespace Tools::Sheets
