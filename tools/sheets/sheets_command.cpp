// `chainworks-tools sheets ...`: turn designers' spreadsheets into the game's configuration JSON.
#include <iostream>
#include <memory>

#include "command_registry.h"
#include "sheets/sheets_runner.h"

namespace {

// Describes the two subcommands; nothing is converted here. The work is in the callbacks, which
// CLI11 runs while parsing, once the options are filled in.
const Tools::CommandRegistration registration([](CLI::App& app, int& exitCode) {
    CLI::App* sheets = app.add_subcommand("sheets", "Convert spreadsheets into configuration JSON");
    sheets->require_subcommand(1);

    // CLI11 writes the parsed values through references into this object after the lambda has
    // returned, so the callback's copy of the shared pointer is what keeps it alive.
    auto convertOptions = std::make_shared<Tools::Sheets::ConvertOptions>();
    CLI::App* convert = sheets->add_subcommand("convert", "Write the configuration JSON of a sheet or of all sheets");
    CLI::Option* exportFile =
        convert->add_option("EXPORT", convertOptions->ExportFile, "The spreadsheet service's export (JSON)");
    CLI::Option* csvFile = convert->add_option("--csv", convertOptions->CsvFile, "A sheet saved as CSV");
    // Giving both sources is a usage error here; giving neither passes the parser and is refused
    // by RunConvert.
    exportFile->excludes(csvFile);
    convert->add_option("--sheet", convertOptions->Sheet, "The sheet to convert (for CSV: its name in messages)");
    convert->add_option("-o,--output", convertOptions->Output,
                        "The file to write (a folder when the export holds several sheets); default: print");
    // exitCode is captured by reference, so the caller's variable must outlive the parsing.
    convert->callback([convertOptions, &exitCode] {
        exitCode = Tools::Sheets::RunConvert(*convertOptions, std::cout, std::cerr);
    });

    auto catalogueOptions = std::make_shared<Tools::Sheets::CatalogueOptions>();
    CLI::App* catalogue =
        sheets->add_subcommand("catalogue", "Write the resource catalogue's files, one per resource, from its sheet");
    // One argument takes both kinds of source: RunCatalogue tells them apart by the file
    // extension.
    catalogue->add_option("SOURCE", catalogueOptions->Source, "The catalogue sheet: a .csv file or an export")
        ->required();
    catalogue->add_option("--sheet", catalogueOptions->Sheet, "The catalogue's sheet in an export");
    catalogue->add_option("-o,--output", catalogueOptions->OutputFolder, "The catalogue folder, e.g. content/Data/CraftResources/")
        ->required();
    catalogue->callback([catalogueOptions, &exitCode] {
        exitCode = Tools::Sheets::RunCatalogue(*catalogueOptions, std::cout, std::cerr);
    });
});

}  // namespace
