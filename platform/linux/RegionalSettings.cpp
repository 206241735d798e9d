/*
 * Takes the decimal and thousands marks from the locale the environment selects, each as a
 * one-char string; constructing an unavailable locale throws, giving a default-initialized result.
 */
#include "platform/RegionalSettings.h"

#include <exception>
#include <locale>

namespace menzar {

TRegionalNumberMarks UserNumberMarks() {
    try {
        const std::locale regional("");
        const auto& punctuation = std::use_facet<std::numpunct<char>>(regional);
        return {std::string(1, punctuation.decimal_point()),
                std::string(1, punctuation.thousands_sep())};
    } catch (const std::exception&) {
        return {}; // unknown or missing regional settings
    }
}

} // namespace menzar
