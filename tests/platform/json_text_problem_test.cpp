/*
 * Checks that FindJsonTextProblem reports the path of the field where parsing failed and a
 * readable reason, and returns nullopt for text that parses.
 */
#include "platform/json_text_problem.h"

#include <gtest/gtest.h>

namespace Game::Platform {
namespace {

TEST(JsonTextProblemTest, NamesTheFieldWhereTheTextWentWrong) {
    struct Case {
        const char* text;
        const char* field;
        const char* what;
    };
    for (const Case& c : {
             // 1e999 is well-formed but exceeds the largest double, about 1.8e308, so it still
             // counts as a problem.
             Case{R"({"Price": 1e999})", "Price", "number overflow parsing '1e999'"},
             Case{R"({"A": {"B": [1, 2, -1e400]}})", "A.B[2]", "number overflow"},
             Case{R"({"Data": [{"Key": "A", "Value": "x"}, {"Key": )", "Data[1].Key", "unexpected end of input"},
             Case{R"({"Data": [{"Key": "A"}, [)", "Data[1][0]", "unexpected end of input"},
             Case{R"({"Title": "x",, })", "Title", "syntax error"},
             Case{"", "", "unexpected end of input"},
         }) {
        SCOPED_TRACE(c.text);
        const auto problem = FindJsonTextProblem(c.text);
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->Field, c.field);
        EXPECT_NE(problem->What.find(c.what), std::string::npos) << problem->What;
        // The JSON library's own exception prefix must be stripped from the reason.
        EXPECT_EQ(problem->What.find("[json.exception"), std::string::npos) << problem->What;
    }
    // 1e300 still fits a double.
    EXPECT_EQ(FindJsonTextProblem(R"({"A": [1, {"B": 1e300}]})"), std::nullopt);
}

}  // namespace
}  // namespace Game::Platform
