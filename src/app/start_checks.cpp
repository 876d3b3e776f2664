#include "app/start_checks.h"

#include <exception>
#include <ostream>

#include "persistence/aes_encryption.h"

namespace Game {

std::optional<std::string> CheckBeforePlay(const std::string& dataPath, std::optional<Platform::DataFolderLock>& lock) {
    try {
        (void)AesEncryption::Settings();
    } catch (const std::exception& error) {
        return std::string("the save cipher settings cannot be used: ") + error.what();
    }
    std::string problem;
    lock = Platform::DataFolderLock::TryAcquire(dataPath, &problem);
    if (!lock) return problem;
    return std::nullopt;
}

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
