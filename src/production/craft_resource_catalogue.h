#pragma once

#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/log.h"
#include "production/catalogue_error.h"
#include "production/data/craft_resource_config.h"

namespace Game {

// One catalogue file as read, before the whole catalogue is checked.
struct CatalogueEntry {
    std::string Path;
    Data::CraftResourceConfig Config;
};

// Reads one catalogue file. Integers may be written as numbers or as decimal strings (the
// spreadsheet converter writes every value as a string); prices as numbers, as {"Mantissa",
// "Order"} objects, or as number texts: decimal with optional ',' grouping ("1,500", "2.5"),
// optionally followed by an exponent "e<N>" or "E+<N>" right after a digit ("1.5e3", "4E+12").
// The display's short names ("1.5K", "150aa") are not read. Throws CatalogueError naming
// `path` on text that is not JSON or a field that is missing or malformed.
Data::CraftResourceConfig ParseCraftResourceConfig(const std::string& text, const std::string& path);

// Checks the catalogue as a whole: ids unique and numbered 1..N without gaps, positive
// counts, non-negative prices and research points, recipe ingredients that exist, no
// ingredient listed twice, and no resource needing itself, directly or through other
// recipes (such a resource could never be opened for research). Throws CatalogueError
// naming the offending file.
void ValidateCraftResourceCatalogue(const std::vector<CatalogueEntry>& entries);

// Loads every asset under the catalogue path, validates the set and returns it ordered by
// ascending id.
// Only ".json" files under the folder are catalogue files; anything else there (a designer's
// backup, an editor's swap file) is skipped with one line to `log` when one is given.
std::vector<Data::CraftResourceConfig> LoadCraftResourceCatalogue(const Platform::IAssets& assets,
                                                                  Platform::ILog* log = nullptr);

}  // namespace Game
