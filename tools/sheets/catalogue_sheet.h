#pragma once

// The resource catalogue as designers author it: one sheet with two lists,
//
//   {List_Resources}, Id, Name, Icon, CountProduction, ResearchPoints, UpgradePrice, SellPrice
//   {List_Recipes},   Resource, Ingredient, Count
//
// one resource per row, and one recipe line per row (a resource's lines in the order it
// takes them). It becomes the files under content/Data/CraftResources/, one per resource,
// named by id and icon ("06_iron.json" for id 6 and icon "resource_iron").

#include <string>
#include <string_view>
#include <vector>

#include "sheets/google/sheet_document.h"

namespace Tools::Sheets {

struct CatalogueFile {
    std::string FileName;
    std::string Text;
};

// The catalogue files of the sheet, by ascending id. The whole set passes the game's own
// catalogue checks before anything is returned; a value that cannot be used, or a catalogue
// the game would refuse, throws SheetError naming the cell (the resource's row for checks of
// the whole set).
std::vector<CatalogueFile> ConvertCatalogueSheet(const QuelLibrary::GoogleSheets::SheetRows& rows, std::string_view sheet);

}  // namespace Tools::Sheets
