#pragma once
// The number marks of the user's regional settings: on Windows the user's locale
// (LOCALE_SDECIMAL, LOCALE_STHOUSAND), on Linux the C++ locale the environment names.

#include <string>

namespace menzar {

// Each mark as UTF-8 text; empty when the settings give none or cannot be read.
struct TRegionalNumberMarks {
    std::string Decimal;
    std::string Group;
};

TRegionalNumberMarks UserNumberMarks();

} // namespace menzar
