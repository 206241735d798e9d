#include "platform/linux/RootOrder.h"

#include <algorithm>
#include <array>

namespace menzar {
namespace {

// The characters in the root collation's primary order, lowest first: blank, punctuation,
// symbols, currency signs, digits, Latin letters, the micro sign. A capital letter differs from
// its small one, and "²" and "³" from "2" and "3", only at the third strength, so at the second
// they weigh the same. Each of these characters has exactly one primary weight and takes part in
// no contraction, so texts of them compare character by character, the shorter first when one
// begins the other. (Letters with accents differ at the second strength, which is compared only
// after all of the first: they are left to ICU.)
constexpr std::u32string_view Order = U" _-,;:!?.\u00B7'\"()[]{}@*/\\&#%`^\u00B0+<=>|~$\u00A3\u00A5"
                                      U"0123456789abcdefghijklmnopqrstuvwxyz\u00B5";

// By code point up to U+00FF: 0 for a character outside the order, else 1 and up in its sequence.
constexpr std::array<unsigned char, 0x100> Weights = [] {
    std::array<unsigned char, 0x100> weights{};
    for (std::size_t i = 0; i < Order.size(); ++i)
        weights[Order[i]] = static_cast<unsigned char>(i + 1);
    for (char32_t c = U'a'; c <= U'z'; ++c)
        weights[c - U'a' + U'A'] = weights[c];
    weights[U'\u00B2'] = weights[U'2'];
    weights[U'\u00B3'] = weights[U'3'];
    return weights;
}();

// The weights of a UTF-8 text, one character after the other; 0 once the text ends.
class WeightReader {
public:
    explicit WeightReader(std::string_view text) : text_(text) {}

    bool AtEnd() const noexcept { return at_ == text_.size(); }

    // The next character's weight, 0 when the order does not know it (or the text ends).
    unsigned Next() noexcept {
        if (AtEnd()) return 0;
        const auto lead = static_cast<unsigned char>(text_[at_++]);
        if (lead < 0x80) return Weights[lead];
        // Two-byte sequences of U+0080 to U+00FF; anything longer is unknown.
        if ((lead == 0xC2 || lead == 0xC3) && !AtEnd()) {
            const auto trail = static_cast<unsigned char>(text_[at_]);
            if ((trail & 0xC0) == 0x80) {
                ++at_;
                return Weights[((lead & 0x1Fu) << 6) | (trail & 0x3Fu)];
            }
        }
        return 0;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool AllKnown(std::string_view text) {
    WeightReader reader(text);
    while (!reader.AtEnd())
        if (reader.Next() == 0) return false;
    return true;
}

bool IsLanguage(std::string_view s) {
    return s.size() >= 2 && s.size() <= 3 &&
           std::ranges::all_of(s, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsRegion(std::string_view s) {
    const auto all = [s](auto pred) { return std::ranges::all_of(s, pred); };
    return (s.size() == 2 && all([](char c) { return c >= 'A' && c <= 'Z'; })) ||
           (s.size() == 3 && all([](char c) { return c >= '0' && c <= '9'; }));
}

} // namespace

bool KeepsRootOrder(std::string_view locale) {
    if (locale.empty()) return true;
    // Languages whose collations, in every region ICU knows, tailor none of these characters and
    // set no option that would change their order. A variant (en_US_POSIX) may.
    constexpr std::string_view languages[] = {"de", "en", "es", "fr", "it", "nl", "pt"};
    const std::size_t underscore = locale.find('_');
    const std::string_view language = locale.substr(0, underscore);
    if (!IsLanguage(language) || std::ranges::find(languages, language) == std::end(languages))
        return false;
    return underscore == std::string_view::npos || IsRegion(locale.substr(underscore + 1));
}

std::optional<int> CompareInRootOrder(std::string_view a, std::string_view b) {
    if (!AllKnown(a) || !AllKnown(b)) return std::nullopt;
    WeightReader readerA(a);
    WeightReader readerB(b);
    unsigned weightA = 0;
    unsigned weightB = 0;
    do {
        weightA = readerA.Next();
        weightB = readerB.Next();
    } while (weightA == weightB && weightA != 0);
    return (weightA > weightB) - (weightA < weightB);
}

} // namespace menzar
