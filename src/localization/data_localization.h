#pragma once

#include <string>
#include <vector>

namespace QuelLibrary::LocalizationSpace {

// The content of a translation resource: {"Data":[{"Key":"DAY","Value":"Day"}, ...]}.
struct DataItemLocalization {
    std::string Key;
    std::string Value;
};

struct DataLocalization {
    std::vector<DataItemLocalization> Data;
};

}  // namespace QuelLibrary::LocalizationSpace
