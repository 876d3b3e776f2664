/*
 * Turns type information into readable names and reads the quit state from the current
 * application.
 */
#include "engine/common/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QuelLibrary::Common {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled buffer comes from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

bool Singleton<void>::Quitting() {
    const engine::Application* app = engine::Application::Current();
    // No application counts as not quitting; Instance() checks for that null itself.
    return app != nullptr && app->QuitRequested();
}

}  // namespace QuelLibrary::Common
