// Any bytes as a typed number: never a crash or a hang; texts in the grammar give the C library's
// correctly rounded strtod bit for bit (also beyond 19 significant digits and a scale of 10^±27,
// where one unit in the last place would be allowed); overflow only where strtod overflows, the
// default beyond the extended range.

#include "numtext/NumberText.h"
#include "platform/Exception.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr double kDefault = -12345.678e-9;

// The same text in C syntax, when it is in the grammar.
struct TReference {
    std::string ValueText;  // sign, digits, ".", digits, "e", exponent
    std::string DigitsText; // all the digits as one integer
};

std::optional<TReference> Reference(std::string_view s) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return std::string(s.substr(start, i - start));
    };
    while (i < s.size() && s[i] == ' ')
        ++i;
    std::string sign;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) sign = s[i++];
    const std::string integer = digits();
    const bool mark = i < s.size() && s[i] == '.';
    std::string fraction;
    if (mark) {
        ++i;
        fraction = digits();
    }
    if (integer.empty() && !mark) return std::nullopt;
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        while (exponent < 500 && i < s.size() && s[i] >= '0' && s[i] <= '9')
            exponent = exponent * 10 + (s[i++] - '0');
        if (negative) exponent = -exponent;
    }
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i != s.size()) return std::nullopt;
    TReference r;
    r.ValueText = sign + (integer.empty() ? "0" : integer) + "." +
                  (fraction.empty() ? "0" : fraction) + "e" + std::to_string(exponent);
    r.DigitsText = "0" + integer + fraction;
    return r;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    menzar::FixNumberMarks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<double> parsed;
    try {
        parsed = menzar::ParseNumber(text, kDefault);
    } catch (const menzar::EOverflow&) {
    }
    const auto reference = Reference(text);
    if (!reference) {
        if (!parsed ||
            std::bit_cast<std::uint64_t>(*parsed) != std::bit_cast<std::uint64_t>(kDefault))
            std::abort(); // not a number: the default, never an error
        return 0;
    }
    const bool beyondExtended = std::isinf(std::strtold(reference->ValueText.c_str(), nullptr)) ||
                                std::isinf(std::strtold(reference->DigitsText.c_str(), nullptr));
    const double expected = std::strtod(reference->ValueText.c_str(), nullptr);
    if (beyondExtended) {
        if (!parsed || *parsed != kDefault) std::abort();
    } else if (std::isinf(expected)) {
        if (parsed) std::abort(); // must overflow
    } else if (!parsed) {
        std::abort(); // overflow where strtod has a double
    } else if (std::bit_cast<std::uint64_t>(*parsed) != std::bit_cast<std::uint64_t>(expected)) {
        std::abort();
    }
    return 0;
}
