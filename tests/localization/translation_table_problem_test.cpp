/*
 * Checks the function that looks for the first fault in a translation table and names the field
 * where it lies. Small broken tables must give the right field and reason, and the tables in the
 * content folder must give no problem.
 */
#include "localization/translation_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/content_dir.h"

namespace QuelLibrary::LocalizationSpace {
namespace {

TEST(TranslationTableProblemTest, ABrokenTableIsFoundWithTheFieldAtFault) {
    struct Case {
        const char* text;
        const char* field;
        const char* what;
    };
    // The first text breaks off inside a name, so the field reported is the last one read in full.
    // In the last, "day" and "DAY" clash because case is ignored.
    for (const Case& c : {
             Case{R"({"Data":[{"Key":"DAY","Value":"Day"},{"Key":"GEMS","Val)", "Data[1].Key", "not JSON"},
             Case{R"({"Items":[]})", "Data", "must be a list"},
             Case{R"({"Data":[{"Value":"Day"}]})", "Data[0].Key", "non-empty text"},
             Case{R"({"Data":[{"Key":"DAY","Value":7}]})", "Data[0].Value", "must be a text"},
             Case{R"({"Data":[{"Key":"day","Value":"a"},{"Key":"DAY","Value":"b"}]})", "Data[1].Key",
                  "DAY repeats Data[0]"},
         }) {
        SCOPED_TRACE(c.text);
        const auto problem = FindTranslationTableProblem(c.text);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->Field, c.field);
        // Only a fragment is compared, so the rest of the wording may change.
        EXPECT_NE(problem->What.find(c.what), std::string::npos) << problem->What;
    }
}

TEST(TranslationTableProblemTest, TheShippedTablesAreSound) {
    for (const char* name : {"English", "Russian"}) {
        std::ifstream file(Game::Testing::ContentDir() + "/Localization/" + name + ".json");
        std::stringstream text;
        text << file.rdbuf();
        // A file that could not be opened reads as empty; stopping here tells that apart from a
        // faulty table.
        ASSERT_FALSE(text.str().empty()) << name;
        EXPECT_EQ(FindTranslationTableProblem(text.str()), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace QuelLibrary::LocalizationSpace
