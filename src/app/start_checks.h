#pragma once

#include <functional>
#include <iosfwd>

namespace Game {

// Runs a host's body so that no error ends the process unexplained: an error of any type that
// escapes it is written to `err` as one line "chainworks: <what>" and gives exit status 1.
int RunReportingErrors(std::ostream& err, const std::function<int()>& body);

}  // namespace Game
