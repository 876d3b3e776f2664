#pragma once

// The designer's big-number calculator: reads one value, or two values and an operator, in
// the text form the game reads, and prints the result the way the game shows it (or, raw,
// as the mantissa and order it holds). Kept apart from the command-line wiring so that tests
// can call it directly.

#include <fmt/format.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/number_notation.h"
#include "core/scientific_notation.h"

namespace Tools::Number {

// Status for a text or an expression that cannot be computed.
inline constexpr int kBadInput = 2;

// The words of the expression: given as separate arguments, or as one quoted argument whose
// parts are separated by blanks. One argument with no word in it is the value A itself, so
// that "" reads as zero and a blank text gets the game's own format message.
inline std::vector<std::string> SplitExpression(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return arguments;
    std::vector<std::string> words;
    std::istringstream stream(arguments.front());
    for (std::string word; stream >> word;) words.push_back(word);
    if (words.empty()) return arguments;
    return words;
}

inline std::string FormatResult(Game::ScientificNotation value, bool raw) {
    if (raw) return fmt::format("{} {}", value.Mantissa(), value.Order());
    // The calculator answers in the classic display, the one the save and the catalogue are
    // reasoned in (150aa, 1.000K), whatever a player picked in the game.
    return value.ToString(Game::NumberNotation::Game);
}

// Runs `A` or `A OP B` with OP one of + - * / < > <= >=. Prints one line on `out` and
// returns 0, or prints the reason on `err` and returns kBadInput.
inline int RunNumberCommand(const std::vector<std::string>& arguments, bool raw, std::ostream& out,
                            std::ostream& err) {
    using Game::ScientificNotation;
    const std::vector<std::string> words = SplitExpression(arguments);
    if (words.size() != 1 && words.size() != 3) {
        err << "Expected A or A OP B (OP one of + - * / < > <= >=), got " << words.size() << " words\n";
        return kBadInput;
    }
    ScientificNotation a;
    ScientificNotation b;
    try {
        a = ScientificNotation::FromString(words[0]);
        if (words.size() == 3) b = ScientificNotation::FromString(words[2]);
    } catch (const std::invalid_argument& e) {
        err << e.what() << '\n';
        return kBadInput;
    }
    if (words.size() == 1) {
        out << FormatResult(a, raw) << '\n';
        return 0;
    }

    const std::string& op = words[1];
    auto printTruth = [&](bool truth) {
        out << (truth ? "true" : "false") << '\n';
        return 0;
    };
    if (op == "+") {
        out << FormatResult(a + b, raw) << '\n';
    } else if (op == "-") {
        out << FormatResult(a - b, raw) << '\n';
    } else if (op == "*") {
        out << FormatResult(a * b, raw) << '\n';
    } else if (op == "/") {
        if (b.IsZero()) {
            err << "Cannot divide by zero\n";
            return kBadInput;
        }
        out << FormatResult(a / b, raw) << '\n';
    } else if (op == "<") {
        return printTruth(a < b);
    } else if (op == ">") {
        return printTruth(a > b);
    } else if (op == "<=") {
        return printTruth(a <= b);
    } else if (op == ">=") {
        return printTruth(a >= b);
    } else {
        err << "Unknown operator '" << op << "' (expected one of + - * / < > <= >=)\n";
        return kBadInput;
    }
    return 0;
}

}  // namespace Tools::Number
