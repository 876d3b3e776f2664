/*
 * Throws for both GetRandom overloads, keeping the exception header out of the template header.
 */
#include "core/extension.h"

#include <stdexcept>

namespace QuelLibrary::Common::detail {

void ThrowEmptyList() {
    throw std::invalid_argument("IList is null or empty");
}

}  // namespace QuelLibrary::Common::detail
