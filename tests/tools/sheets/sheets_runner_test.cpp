/*
 * Runs the two sheet commands, RunConvert and RunCatalogue, against real files in a temporary
 * folder. A test writes its input, fills an options struct and passes two string streams in place
 * of the console. It then checks the exit code, the streams and the files left on disk. Failed
 * runs must return 1, and where an output file is at stake it must stay absent or unchanged.
 */
#include "sheets/sheets_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/content_dir.h"

namespace Tools::Sheets {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    // Binary mode keeps line endings as they are on disk, so comparisons are byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder under the system's temporary folder for each test.
class SheetsRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes that run at the same time apart, and the test name
        // separates tests within one process.
        folder = fs::temp_directory_path() / ("chainworks-sheets-" + std::to_string(::getpid()) + "-" + test->name());
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. It does not create folders: a name such as
        // "CraftResources/notes.txt" needs its folder made first.
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }

    fs::path folder;
    // Both streams gather text over all runs of a test, so a test with several runs must clear
    // them or search for a part.
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(SheetsRunnerTest, ConvertsACsvSheetToAFile) {
    ConvertOptions options;
    options.CsvFile = Write("Items.csv", "{Class_Item},Name\n,\"Axe, sharp\"\n");
    options.Output = (folder / "Items.json").string();
    ASSERT_EQ(RunConvert(options, out, err), 0) << err.str();
    EXPECT_EQ(ReadText(options.Output), "{\n\"Item\":\n{\n\"Name\":\"Axe, sharp\"\n}\n}\n");
}

TEST_F(SheetsRunnerTest, AnInputTheRulesCannotConvertExitsOneAndWritesNothing) {
    ConvertOptions options;
    // The class in rows 1 and 2 is valid by itself, but the list marker in row 3 has no row after
    // it. One error rejects the whole sheet, so the class is not written either.
    options.CsvFile = Write("Items.csv", "{Class_Item},Name\n,Axe\n{LIST_Tags},Tag\n");
    options.Output = (folder / "Items.json").string();
    EXPECT_EQ(RunConvert(options, out, err), 1);
    // No sheet name was given in the options; the "Items" in the message matches the name of the
    // CSV file.
    EXPECT_EQ(err.str(), "sheets: sheet \"Items\", row 3, column A: the list is at the end of the sheet: it needs at "
                         "least one row after its marker\n");
    EXPECT_FALSE(fs::exists(options.Output));
}

TEST_F(SheetsRunnerTest, ConvertsTheSheetsOfAnExportOneOrAll) {
    // The titles and the value blocks are in opposite order, so cells must be matched to sheets by
    // name and not by position.
    const std::string exportFile =
        Write("export.json", R"({"sheets": [{"properties": {"title": "Shop"}}, {"properties": {"title": "Bonus"}}],
                                "values": [{"sheet": "Bonus", "values": [["{Class_Day}", "Gems"], ["", "5"]]},
                                           {"sheet": "Shop", "values": [["{LIST_Items}", "Id"], ["", "1"]]}]})");
    ConvertOptions one;
    one.ExportFile = exportFile;
    one.Sheet = "Bonus";
    ASSERT_EQ(RunConvert(one, out, err), 0) << err.str();
    // With no Output set, the converted text goes to the out stream.
    EXPECT_EQ(out.str(), "{\n\"Day\":\n{\n\"Gems\":\"5\"\n}\n}\n");

    ConvertOptions all;
    all.ExportFile = exportFile;
    EXPECT_EQ(RunConvert(all, out, err), 1) << "several sheets need a folder";
    EXPECT_NE(err.str().find("holds 2 sheets"), std::string::npos) << err.str();

    // This folder does not exist yet; the run creates it and writes one file per sheet, named
    // after the sheet.
    all.Output = (folder / "config").string();
    ASSERT_EQ(RunConvert(all, out, err), 0) << err.str();
    EXPECT_EQ(nlohmann::json::parse(ReadText(folder / "config/Shop.json"))["LISTItems"][0]["Id"], "1");
    EXPECT_TRUE(fs::exists(folder / "config/Bonus.json"));

    ConvertOptions missing;
    missing.ExportFile = exportFile;
    missing.Sheet = "Prices";
    EXPECT_EQ(RunConvert(missing, out, err), 1);
}

TEST_F(SheetsRunnerTest, ACellThatIsNotTextInAnExportIsNamed) {
    ConvertOptions options;
    // An export can also be a single sheet, with its name and values at the top level. The number
    // 5 is rejected instead of being turned into text.
    options.ExportFile = Write("export.json", R"({"sheet": "Shop", "values": [["{Class_A}", "x"], ["", 5]]})");
    EXPECT_EQ(RunConvert(options, out, err), 1);
    EXPECT_NE(err.str().find("sheet \"Shop\", row 2, column B"), std::string::npos) << err.str();
}

TEST_F(SheetsRunnerTest, CatalogueWritesTheGameFilesKeepsUnchangedOnesAndRemovesResourcesThatLeft) {
    const fs::path output = folder / "CraftResources";
    fs::create_directories(output);
    // A JSON file that no resource in the sheet accounts for, so the run must delete it. The text
    // file next to it must survive.
    Write("CraftResources/99_old.json", "{}");
    Write("CraftResources/notes.txt", "kept");
    CatalogueOptions options;
    // Uses the project's own sheet, so adding or removing a resource there changes the 22 expected
    // below.
    options.Source = (fs::path(Game::Testing::ContentDir()).parent_path() / "content-src/Data/CraftResources.csv").string();
    options.OutputFolder = output.string();

    ASSERT_EQ(RunCatalogue(options, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "22 resources: 22 written, 0 unchanged, 1 removed in " + output.string() + "\nremoved 99_old.json\n");
    // The generated file must match the one in the game's content byte for byte, so an edit to
    // iron in the sheet also needs its content file regenerated.
    EXPECT_EQ(ReadText(output / "06_iron.json"),
              ReadText(fs::path(Game::Testing::ContentDir()) / "Data/CraftResources/06_iron.json"));
    EXPECT_TRUE(fs::exists(output / "notes.txt"));

    // Drops the first run's report, since the next check compares the whole stream.
    out.str("");
    ASSERT_EQ(RunCatalogue(options, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "22 resources: 0 written, 22 unchanged, 0 removed in " + output.string() + "\n");
}

TEST_F(SheetsRunnerTest, ABrokenCatalogueSheetLeavesTheFolderAlone) {
    const fs::path output = folder / "CraftResources";
    fs::create_directories(output);
    Write("CraftResources/01_wood.json", "old");
    CatalogueOptions options;
    // The recipe makes resource 1 out of two of resource 1 itself. The error names the row of the
    // resource, 2, and not that of the recipe, 4.
    options.Source = Write("Catalogue.csv",
                           "{List_Resources},Id,Name,Icon,CountProduction,ResearchPoints,UpgradePrice,SellPrice\n"
                           ",1,RESOURCE.WOOD,resource_wood,3,5,10,1\n"
                           "{List_Recipes},Resource,Ingredient,Count\n,1,1,2\n");
    options.OutputFolder = output.string();
    EXPECT_EQ(RunCatalogue(options, out, err), 1);
    EXPECT_NE(err.str().find("sheet \"Catalogue\", row 2, column A: 01_wood.json"), std::string::npos) << err.str();
    // The old text proves that the sheet was rejected before its file was touched.
    EXPECT_EQ(ReadText(output / "01_wood.json"), "old");
}

}  // namespace
}  // namespace Tools::Sheets
