#pragma once

// `chainworks-tools sheets ...`, apart from the command-line wiring so that tests call it.

#include <ostream>
#include <string>

namespace Tools::Sheets {

struct ConvertOptions {
    std::string ExportFile;  // the spreadsheet service's export, or empty
    std::string CsvFile;     // a sheet saved as CSV, or empty
    std::string Sheet;       // which sheet of the export (the CSV's name in messages)
    std::string Output;      // a file, a folder for several sheets, or empty for `out`
};

struct CatalogueOptions {
    std::string Source;  // a .csv sheet or an export file
    std::string Sheet;
    std::string OutputFolder;
};

// Both return 0 on success and 1 when the input cannot be converted or the output cannot be
// written; the message goes to `err`. Nothing is written unless every sheet converted.
int RunConvert(const ConvertOptions& options, std::ostream& out, std::ostream& err);
int RunCatalogue(const CatalogueOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Tools::Sheets
