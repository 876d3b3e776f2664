#pragma once

#include <string>

namespace Game {

// How the current language writes numbers: the mark between groups of three digits and the
// decimal mark (English "12,345.6", Russian "12 345,6" with a no-break space, so a number is
// never split over two lines). The translation tables carry them as "number.group.separator"
// and "number.decimal.separator"; the language set last decides, and without a table (the
// developer tools, a bare test) the English marks hold.
struct NumberCulture {
    std::string group = ",";
    std::string decimal = ".";
};

const NumberCulture& CurrentNumberCulture();
void SetNumberCulture(NumberCulture culture);

}  // namespace Game
