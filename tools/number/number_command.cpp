/*
 * Registers the `number` subcommand before main() runs and passes the parsed words to
 * RunNumberCommand, whose status becomes the exit code.
 */
#include <iostream>
#include <memory>

#include "command_registry.h"
#include "number/number_calculator.h"

namespace {

struct NumberOptions {
    bool raw = false;
    std::vector<std::string> expression;
};

const Tools::CommandRegistration registration([](CLI::App& app, int& exitCode) {
    // Shared ownership is needed because this installer returns before parsing starts: the parser
    // fills the options later, and the callback's copy keeps them alive.
    auto options = std::make_shared<NumberOptions>();
    CLI::App* command =
        app.add_subcommand("number", "Big-number calculator: A, or A OP B with OP in + - * / < > <= >=");
    command->add_flag("--raw", options->raw, "Print the mantissa and the order instead of the display text");
    command
        ->add_option("expression", options->expression, "A or A OP B, as separate words or one quoted text")
        ->required();
    command->callback([options, &exitCode] {
        exitCode = Tools::Number::RunNumberCommand(options->expression, options->raw, std::cout, std::cerr);
    });
});

}  // namespace
