/*
 * Pads the magnitude first and adds the sign last: -7 becomes 7, 07, -07.
 */
#include "core/itime_converter.h"

namespace Game {

std::string ToD2(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace Game
