#pragma once

#include <stdexcept>

namespace Game {

// A saved text that is not a valid record: bad JSON, a member of the wrong type, a value
// out of range, or a value no game can have reached. The message says which and where.
class SavedDataFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Game
