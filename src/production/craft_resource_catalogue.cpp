/*
 * Reads the craft resource files into a list sorted by id, or throws a CatalogueError at the first
 * problem. Each file is parsed by itself, which checks the shape and types of its fields;
 * validation then needs the whole set, as it checks ranges, ids and the recipes that link one
 * resource to another. The path travels through the readers so that a message can name the file.
 * As the ids are proved to run from 1 without gaps, the resource with id n ends up at index n - 1.
 */
#include "production/craft_resource_catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "platform/json_text_problem.h"

#include "core/level_caps.h"

namespace Game {

namespace {

using nlohmann::json;

// Never returns, so the readers can end in a call to it without a return value, and code after a
// failed check may rely on that check.
[[noreturn]] void Fail(const std::string& path, const std::string& message) {
    throw CatalogueError(path + ": " + message);
}

// Accepts a whole number in three spellings: 5, 5.0 and "5" all read as 5, while 5.5, "5 " and ""
// are refused.
int ReadInt(const json& value, const std::string& path, const std::string& field) {
    if (value.is_number_integer()) {
        // The JSON library keeps non-negative numbers as unsigned 64-bit. Read as signed,
        // 18446744073709551615 would turn into -1 and pass the range test, so the two kinds are
        // compared separately.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(number);
        } else {
            const auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                return static_cast<int>(number);
        }
        Fail(path, "\"" + field + "\" is out of the integer range");
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range is tested before the cast, because converting a double that does not fit an
        // int is undefined behaviour.
        if (std::isfinite(number) && std::trunc(number) == number &&
            number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
        Fail(path, "\"" + field + "\" must be a whole number");
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int number = 0;
        // from_chars stops at the first character it cannot use: "12a" yields 12 with `end` before
        // the "a", so the text counts only when `end` is its very end. A leading '-' is read, a
        // leading '+' or blank is not.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return number;
        Fail(path, "\"" + field + "\" must be a whole number, not \"" + text + "\"");
    }
    Fail(path, "\"" + field + "\" must be a whole number");
}

// Takes a JSON number, a text, or an object with "Mantissa" and "Order". The sign is not judged
// here; validation refuses negative prices.
ScientificNotation ReadNumber(const json& value, const std::string& path, const std::string& field) {
    if (value.is_number()) {
        const double number = value.get<double>();
        if (!std::isfinite(number)) Fail(path, "\"" + field + "\" must be a finite number");
        return ScientificNotation(number);
    }
    if (value.is_string()) {
        // Whatever standard exception the conversion throws is turned into a CatalogueError that
        // names the file and the field.
        try {
            return ScientificNotation::FromString(value.get<std::string>());
        } catch (const std::exception&) {
            Fail(path, "\"" + field + "\" is not a number: \"" + value.get<std::string>() + "\"");
        }
    }
    if (value.is_object() && value.contains("Mantissa") && value.contains("Order") &&
        value["Mantissa"].is_number()) {
        const double mantissa = value["Mantissa"].get<double>();
        if (!std::isfinite(mantissa)) Fail(path, "\"" + field + "\" must be a finite number");
        // The order goes through ReadInt, so 3, 3.0 and "3" are equal here too, but the mantissa
        // must be a JSON number.
        return ScientificNotation(mantissa, ReadInt(value["Order"], path, field + ".Order"));
    }
    Fail(path, "\"" + field + "\" must be a number, a number text or {\"Mantissa\", \"Order\"}");
}

// `object` must already be known to be a JSON object. The result refers into the parsed document
// and is valid only as long as that lives. A field holding null counts as present and is left to
// the reader to refuse.
const json& Field(const json& object, const std::string& path, const std::string& field) {
    auto found = object.find(field);
    if (found == object.end()) Fail(path, "the field \"" + field + "\" is missing");
    return *found;
}

std::string ReadText(const json& object, const std::string& path, const std::string& field) {
    const json& value = Field(object, path, field);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        Fail(path, "\"" + field + "\" must be a non-empty text");
    return value.get<std::string>();
}

bool IsNegative(ScientificNotation value) {
    return value.Mantissa() < 0.0;
}

}  // namespace

Data::CraftResourceConfig ParseCraftResourceConfig(const std::string& text, const std::string& path) {
    // With exceptions switched off by the last argument, bad text gives a discarded value, which
    // becomes a CatalogueError like every other problem.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded())
        Fail(path, "the file is not valid JSON (" +
                       Platform::FindJsonTextProblem(text).value_or(Platform::JsonTextProblem{"", "not JSON"}).Describe() +
                       ")");
    if (!document.is_object()) Fail(path, "the file must hold one JSON object");

    Data::CraftResourceConfigData data;
    data.Id = ReadInt(Field(document, path, "Id"), path, "Id");
    data.Name = ReadText(document, path, "Name");
    data.Icon = ReadText(document, path, "Icon");
    data.CountProduction = ReadInt(Field(document, path, "CountProduction"), path, "CountProduction");
    data.ResearchPoints = ReadInt(Field(document, path, "ResearchPoints"), path, "ResearchPoints");
    data.UpgradePrice = ReadNumber(Field(document, path, "UpgradePrice"), path, "UpgradePrice");
    data.SellPrice = ReadNumber(Field(document, path, "SellPrice"), path, "SellPrice");

    // The field must be there, but its list may be empty, for a resource made from nothing else.
    const json& recipe = Field(document, path, "Recipe");
    if (!recipe.is_array()) Fail(path, "\"Recipe\" must be a list of {\"Id\", \"Count\"}");
    for (const json& line : recipe) {
        if (!line.is_object()) Fail(path, "every \"Recipe\" line must be an object {\"Id\", \"Count\"}");
        data.Recipe.push_back({ReadInt(Field(line, path, "Id"), path, "Recipe.Id"),
                               ReadInt(Field(line, path, "Count"), path, "Recipe.Count")});
    }
    return Data::CraftResourceConfig(std::move(data));
}

// A cycle at level L makes L × CountProduction units and takes L × each recipe count, all in
// ints; with counts up to this, even a factory at its highest level stays inside them.
constexpr int MaxCountPerLevel = std::numeric_limits<int>::max() / LevelCaps::Factory;

// The passes build on each other: ids are made unique first, then every ingredient is shown to
// exist, and only then may the cycle search look ingredients up with at(). `byId` points into
// `entries`, which must not change meanwhile.
void ValidateCraftResourceCatalogue(const std::vector<CatalogueEntry>& entries) {
    const std::string folder(Data::CraftResourceConfig::Path);
    if (entries.empty()) Fail(folder, "the catalogue has no resources");

    std::map<int, const CatalogueEntry*> byId;
    for (const CatalogueEntry& entry : entries) {
        const auto& config = entry.Config;
        if (config.Id() < 1) Fail(entry.Path, "the id must be 1 or more, not " + std::to_string(config.Id()));
        // On a duplicate, emplace keeps the earlier entry, so `it` leads to the other file and the
        // message can name both.
        auto [it, added] = byId.emplace(config.Id(), &entry);
        if (!added)
            Fail(entry.Path,
                 "the id " + std::to_string(config.Id()) + " is also used by " + it->second->Path);
        if (config.CountProduction() <= 0)
            Fail(entry.Path,
                 "\"CountProduction\" must be positive, not " + std::to_string(config.CountProduction()));
        if (config.CountProduction() > MaxCountPerLevel)
            Fail(entry.Path, "\"CountProduction\" is " + std::to_string(config.CountProduction()) +
                                 ", more than a cycle can count (at most " + std::to_string(MaxCountPerLevel) + ")");
        if (config.ResearchPoints() < 0) Fail(entry.Path, "\"ResearchPoints\" cannot be negative");
        if (IsNegative(config.UpgradePrice())) Fail(entry.Path, "\"UpgradePrice\" cannot be negative");
        if (IsNegative(config.SellPrice())) Fail(entry.Path, "\"SellPrice\" cannot be negative");
        // Holds the ids of this recipe alone; the same ingredient in another recipe is no
        // duplicate.
        std::set<int> ingredients;
        for (const auto& line : config.Recipe()) {
            if (line.Count <= 0)
                Fail(entry.Path, "the recipe count of resource " + std::to_string(line.Id) +
                                     " must be positive, not " + std::to_string(line.Count));
            if (line.Count > MaxCountPerLevel)
                Fail(entry.Path, "the recipe count of resource " + std::to_string(line.Id) + " is " +
                                     std::to_string(line.Count) + ", more than a cycle can count (at most " +
                                     std::to_string(MaxCountPerLevel) + ")");
            if (!ingredients.insert(line.Id).second)
                Fail(entry.Path, "the recipe names resource " + std::to_string(line.Id) + " twice");
        }
    }

    // Ids run 1..N: the map and the tutorial number resources that way.
    int expected = 1;
    // The map goes through the ids in ascending order: with 1, 2 and 4 it meets 4 while expecting
    // 3, and reports 3 as missing.
    for (const auto& [id, entry] : byId) {
        if (id != expected)
            Fail(entry->Path, "the ids must run from 1 without gaps, but no resource has id " +
                                  std::to_string(expected) + " before this file's id " + std::to_string(id));
        ++expected;
    }

    for (const auto& [id, entry] : byId) {
        for (const auto& line : entry->Config.Recipe())
            if (byId.find(line.Id) == byId.end())
                Fail(entry->Path, "the recipe names resource " + std::to_string(line.Id) +
                                      ", which is not in the catalogue");
    }

    // A resource that needs itself, directly or through other recipes, could never be opened
    // for research, since opening waits for every ingredient to be researched first.
    enum class Mark { None, Visiting, Done };
    // Visiting means the resource is on the trail now being followed, Done that everything below
    // it has been searched without finding a cycle.
    std::map<int, Mark> marks;
    std::vector<int> trail;
    // A lambda cannot name itself, so it is handed to itself as `self` for the recursion.
    auto visit = [&](auto& self, int id) -> void {
        marks[id] = Mark::Visiting;
        trail.push_back(id);
        for (const auto& line : byId.at(id)->Config.Recipe()) {
            // If 1 needs 2, 2 needs 3 and 3 needs 1, the trail is 1, 2, 3 when 1 turns up again,
            // and the message shows "1 -> 2 -> 3 -> 1". Resources that merely lead into the cycle
            // stand before `start` and are left out.
            if (marks[line.Id] == Mark::Visiting) {
                std::string cycle;
                auto start = std::find(trail.begin(), trail.end(), line.Id);
                for (auto it = start; it != trail.end(); ++it) cycle += std::to_string(*it) + " -> ";
                Fail(byId.at(id)->Path, "the recipes form a cycle: " + cycle + std::to_string(line.Id));
            }
            // An ingredient that is Done is passed over: two recipes sharing it form no cycle, and
            // it is searched only once.
            if (marks[line.Id] == Mark::None) self(self, line.Id);
        }
        trail.pop_back();
        marks[id] = Mark::Done;
    };
    // Every resource is tried as a start, since one start reaches only its own ingredients.
    for (const auto& [id, entry] : byId)
        if (marks[id] == Mark::None) visit(visit, id);
}

// `log` may be null; skipped files then go unmentioned. A .json file that cannot be read stops the
// load instead of being skipped.
std::vector<Data::CraftResourceConfig> LoadCraftResourceCatalogue(const Platform::IAssets& assets,
                                                                  Platform::ILog* log) {
    std::string folder(Data::CraftResourceConfig::Path);
    if (!folder.empty() && folder.back() == '/') folder.pop_back();

    std::vector<CatalogueEntry> entries;
    for (const std::string& path : assets.List(folder)) {
        constexpr std::string_view extension = ".json";
        // The length is tested first, because for a shorter path the unsigned subtraction would
        // wrap round. The comparison is case-sensitive, so "a.JSON" is skipped.
        if (path.size() < extension.size() || path.compare(path.size() - extension.size(), extension.size(), extension) != 0) {
            if (log != nullptr) log->Write("Catalogue: skipped " + path + ", not a .json file");
            continue;
        }
        const std::optional<std::string> text = assets.LoadText(path);
        if (!text) Fail(path, "the file cannot be read");
        entries.push_back({path, ParseCraftResourceConfig(*text, path)});
    }
    // Must come before the configs are moved out of `entries` below.
    ValidateCraftResourceCatalogue(entries);

    std::vector<Data::CraftResourceConfig> catalogue;
    catalogue.reserve(entries.size());
    for (auto& entry : entries) catalogue.push_back(std::move(entry.Config));
    // The order in which the assets are listed does not matter after this.
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [](const Data::CraftResourceConfig& a, const Data::CraftResourceConfig& b) {
                         return a.Id() < b.Id();
                     });
    return catalogue;
}

}  // namespace Game
