/*
 * Checks the conversion of the resource sheet into the JSON files of the catalogue. One test
 * converts the sheet in content-src and compares the result with the files in the content folder,
 * so the two must be changed together. The others go through Convert, which builds a small CSV
 * text with a resource list and a recipe list, reads it with ReadCsv and hands the rows to
 * ConvertCatalogueSheet. Faulty sheets must end in a SheetError that names the cell to look at.
 */
#include "sheets/catalogue_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "sheets/google/csv_reader.h"
#include "support/content_dir.h"

namespace Tools::Sheets {
namespace {

namespace fs = std::filesystem;
using QuelLibrary::GoogleSheets::SheetError;
using QuelLibrary::GoogleSheets::SheetRows;

// Binary mode keeps line ends as they are on disk, which a byte-for-byte comparison needs. A file
// that cannot be opened gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path SourceSheet() { return fs::path(Game::Testing::ContentDir()).parent_path() / "content-src/Data/CraftResources.csv"; }

TEST(CatalogueSheetTest, TheShippedSheetReproducesTheShippedCatalogueExactly) {
    const SheetRows rows = QuelLibrary::GoogleSheets::ReadCsv(ReadText(SourceSheet()), "CraftResources");
    // Maps keyed by file name make the comparison independent of order, since a directory is
    // listed in no particular order.
    std::map<std::string, std::string> converted;
    for (const CatalogueFile& file : ConvertCatalogueSheet(rows, "CraftResources")) converted[file.FileName] = file.Text;

    std::map<std::string, std::string> shipped;
    for (const auto& entry : fs::directory_iterator(fs::path(Game::Testing::ContentDir()) / "Data/CraftResources"))
        shipped[entry.path().filename().string()] = ReadText(entry.path());
    // The fixed count stops the test from passing on two empty sets, and has to be changed when a
    // resource is added or removed.
    ASSERT_EQ(shipped.size(), 22u);
    // Comparing the whole maps catches a missing file, a surplus file and a changed byte alike.
    EXPECT_EQ(converted, shipped) << "run: chainworks-tools sheets catalogue content-src/Data/CraftResources.csv -o "
                                     "content/Data/CraftResources/";
}

// Column A is kept for markers, so data rows start with a comma and Id is column B, Icon D,
// CountProduction E and UpgradePrice G. This header is row 1, which puts the first resource in row
// 2.
const char* kHeader = "{List_Resources},Id,Name,Icon,CountProduction,ResearchPoints,UpgradePrice,SellPrice\n";

// Both arguments are complete CSV lines, each with its own line break, or empty. The recipe header
// follows the resources directly: with one resource it is row 3, and the first recipe is row 4.
std::vector<CatalogueFile> Convert(const std::string& resources, const std::string& recipes) {
    const std::string csv = kHeader + resources + "{List_Recipes},Resource,Ingredient,Count\n" + recipes + "{END}\n";
    return ConvertCatalogueSheet(QuelLibrary::GoogleSheets::ReadCsv(csv, "Catalogue"), "Catalogue");
}

TEST(CatalogueSheetTest, WritesOneFilePerResourceNamedByIdAndIconWithItsRecipeInSheetOrder) {
    // Planks, id 2, stands above wood, id 1, yet the files come back in order of id. The file name
    // is the id in two digits and the icon without its resource_ prefix. The recipe line says that
    // resource 2 needs ingredient 1, two times.
    const auto files = Convert(",2,RESOURCE.PLANKS,resource_planks,2,35,1.5E+3,15\n,1,RESOURCE.WOOD,resource_wood,3,5,10,1\n",
                               ",2,1,2\n");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].FileName, "01_wood.json");
    EXPECT_EQ(files[1].FileName, "02_planks.json");
    // Plain whole numbers are written as JSON numbers, but 1.5E+3 keeps its spelling and becomes a
    // string.
    EXPECT_EQ(files[1].Text,
              "{\n  \"Id\": 2,\n  \"Name\": \"RESOURCE.PLANKS\",\n  \"Icon\": \"resource_planks\",\n"
              "  \"CountProduction\": 2,\n  \"ResearchPoints\": 35,\n  \"UpgradePrice\": \"1.5E+3\",\n"
              "  \"SellPrice\": 15,\n  \"Recipe\": [\n    {\n      \"Id\": 1,\n      \"Count\": 2\n    }\n  ]\n}\n");
}

struct CatalogueErrorCase {
    const char* name;
    const char* resources;
    const char* recipes;
    const char* where;
    const char* problem;
};

class CatalogueSheetErrorTest : public testing::TestWithParam<CatalogueErrorCase> {};

// The message must start with the sheet, row and column, while the problem may stand anywhere in
// it. A conversion that succeeds fails the test.
TEST_P(CatalogueSheetErrorTest, NamesTheCell) {
    const CatalogueErrorCase& c = GetParam();
    try {
        (void)Convert(c.resources, c.recipes);
        FAIL() << "converted";
    } catch (const SheetError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with(c.where)) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

// The cell named is where the fault shows, which is not always where it was typed. Ingredient 9
// does not exist, yet the error points to row 3, the resource whose file 02_planks.json is
// refused, and not to the recipe row. Ids 1 and 3 leave a gap, reported at the row of
// 03_iron.json. Two resources with id 1 and the same icon would both be written to 01_wood.json,
// so the second one is refused at its icon.
INSTANTIATE_TEST_SUITE_P(
    Errors, CatalogueSheetErrorTest,
    testing::Values(
        CatalogueErrorCase{"CountNotANumber", ",1,RESOURCE.WOOD,resource_wood,three,5,10,1\n", "",
                           "sheet \"Catalogue\", row 2, column E:", "whole number"},
        CatalogueErrorCase{"PriceNotANumber", ",1,RESOURCE.WOOD,resource_wood,3,5,ten,1\n", "",
                           "sheet \"Catalogue\", row 2, column G:", "not a number"},
        CatalogueErrorCase{"IconCannotNameAFile", ",1,RESOURCE.WOOD,../wood,3,5,10,1\n", "",
                           "sheet \"Catalogue\", row 2, column D:", "names the file"},
        CatalogueErrorCase{"TwoResourcesOneFile",
                           ",1,RESOURCE.WOOD,resource_wood,3,5,10,1\n,1,RESOURCE.OAK,resource_wood,3,5,10,1\n", "",
                           "sheet \"Catalogue\", row 3, column D:", "01_wood.json"},
        CatalogueErrorCase{"RecipeForAMissingResource", ",1,RESOURCE.WOOD,resource_wood,3,5,10,1\n", ",7,1,2\n",
                           "sheet \"Catalogue\", row 4, column B:", "resource 7"},
        CatalogueErrorCase{"IngredientTheGameRefuses",
                           ",1,RESOURCE.WOOD,resource_wood,3,5,10,1\n,2,RESOURCE.PLANKS,resource_planks,2,35,200,15\n",
                           ",2,9,2\n", "sheet \"Catalogue\", row 3, column A:", "02_planks.json"},
        CatalogueErrorCase{"GapInTheIds", ",1,RESOURCE.WOOD,resource_wood,3,5,10,1\n,3,RESOURCE.IRON,resource_iron,3,5,10,1\n",
                           "", "sheet \"Catalogue\", row 3, column A:", "03_iron.json"}),
    [](const testing::TestParamInfo<CatalogueErrorCase>& info) { return info.param.name; });

TEST(CatalogueSheetTest, RefusesASheetWithoutTheTwoLists) {
    // The first sheet has resources but no recipe list; the second has a list of an unknown name
    // and neither of the required ones.
    const SheetRows rows = {{"{List_Resources}", "Id"}, {"{END}"}};
    EXPECT_THROW((void)ConvertCatalogueSheet(rows, "Catalogue"), SheetError);
    const SheetRows unknown = {{"{List_Extra}", "Id"}, {"", "1"}};
    EXPECT_THROW((void)ConvertCatalogueSheet(unknown, "Catalogue"), SheetError);
}

}  // namespace
}  // namespace Tools::Sheets
