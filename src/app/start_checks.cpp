/*
 * Passes the body's own status through when it returns; the catch-all covers thrown values not
 * derived from std::exception.
 */
#include "app/start_checks.h"

#include <exception>
#include <ostream>

namespace Game {

int RunReportingErrors(std::ostream& err, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        err << "chainworks: " << error.what() << '\n';
    } catch (...) {
        err << "chainworks: stopped by an error of unknown type\n";
    }
    return 1;
}

}  // namespace Game
