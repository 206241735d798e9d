#include "platform/linux/RootOrder.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <array>

namespace menzar {
namespace {

// The characters in the root collation's primary order, lowest first: blank, punctuation,
// symbols, currency signs, digits, Latin letters, the micro sign. A capital letter differs from
// its small one, and "²", "³" and "₂" from "2" and "3", only at the third strength, so at the
// second they weigh the same; "″" weighs as "′′". Each of these characters has exactly one primary
// weight (two for "″") and takes part in no contraction, so texts of them compare character by
// character, the shorter first when one begins the other.
constexpr std::u32string_view Order =
    U" _-,;:!?.\u00B7'\"()[]{}@*/\\&#%\u2032`^\u00B0+<=>|~$\u00A3\u00A5\u20AC"
    U"0123456789abcdefghijklmnopqrstuvwxyz\u00B5";

// Latin-1's letters with an accent, each above the letter it is written on. Such a letter weighs
// as that letter at the first strength and adds its accent at the second, which is compared only
// after all of the first. "ñ" is left out: Spanish makes it a letter of its own.
constexpr std::u32string_view Accented = U"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïòóôõöùúûüýÿ";
constexpr std::u32string_view Unaccented = U"AAAAAACEEEEIIIIOOOOOUUUUYaaaaaaceeeeiiiiooooouuuuyy";
static_assert(Accented.size() == Unaccented.size());

// A character's weight at the first strength, 0 for one outside the order; whether it weighs that
// twice; whether it bears an accent.
struct Weight {
    unsigned char Primary = 0;
    bool Twice = false;
    bool Accent = false;
};

constexpr unsigned char PrimaryOf(char32_t c) {
    const char32_t small = c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
    return static_cast<unsigned char>(Order.find(small) + 1);
}

// By code point up to U+00FF.
constexpr std::array<Weight, 0x100> Latin1 = [] {
    std::array<Weight, 0x100> weights{};
    for (const char32_t c : Order)
        if (c < weights.size()) weights[c].Primary = PrimaryOf(c);
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        weights[c].Primary = PrimaryOf(c);
    weights[U'\u00B2'].Primary = PrimaryOf(U'2');
    weights[U'\u00B3'].Primary = PrimaryOf(U'3');
    for (std::size_t i = 0; i < Accented.size(); ++i)
        weights[Accented[i]] = {PrimaryOf(Unaccented[i]), false, true};
    return weights;
}();

constexpr Weight WeightOf(char32_t c) {
    if (c < Latin1.size()) return Latin1[c];
    switch (c) {
    case U'\u2032': // prime
    case U'\u20AC': // euro sign
        return {PrimaryOf(c)};
    case U'\u2033': // double prime
        return {PrimaryOf(U'\u2032'), true};
    case U'\u2082': // subscript two
        return {PrimaryOf(U'2')};
    default:
        return {};
    }
}

// The first-strength weights of a UTF-8 text, one after the other; 0 once the text ends, or at a
// character the order does not know.
class WeightReader {
public:
    explicit WeightReader(std::string_view text) : text_(text) {}

    // Whether a character read so far bears an accent.
    bool Accent() const noexcept { return accent_; }
    // Whether every character of the text is one the order knows, those not read yet included.
    bool AllKnown() noexcept {
        while (!unknown_ && (!text_.empty() || repeats_))
            Next();
        return !unknown_;
    }

    unsigned Next() noexcept {
        if (repeats_) {
            repeats_ = false;
            return primary_;
        }
        if (text_.empty()) return 0;
        const auto lead = static_cast<unsigned char>(text_.front());
        // ASCII, nearly every character read, needs no decoding.
        const TUtf8Sequence sequence =
            lead < 0x80 ? TUtf8Sequence{lead, 1} : ReadUtf8Sequence(text_);
        text_.remove_prefix(std::max<std::size_t>(sequence.Length, 1));
        const Weight weight = sequence.Length == 0 ? Weight() : WeightOf(sequence.CodePoint);
        primary_ = weight.Primary;
        repeats_ = weight.Primary != 0 && weight.Twice;
        accent_ = accent_ || weight.Accent;
        unknown_ = unknown_ || weight.Primary == 0;
        return primary_;
    }

private:
    std::string_view text_;
    unsigned primary_ = 0;
    bool repeats_ = false;
    bool accent_ = false;
    bool unknown_ = false;
};

// The answer for two texts of printable ASCII, read a byte at a time; nothing for any other texts.
std::optional<int> CompareAscii(std::string_view a, std::string_view b) {
    const auto weight = [](char c) {
        return c >= ' ' && c <= '~' ? Latin1[static_cast<unsigned char>(c)].Primary : 0;
    };
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < common && weight(a[i]) != 0 && weight(a[i]) == weight(b[i]))
        ++i;
    const bool ascii =
        std::ranges::all_of(a.substr(i), weight) && std::ranges::all_of(b.substr(i), weight);
    if (!ascii) return std::nullopt;
    if (i == common) return (a.size() > b.size()) - (a.size() < b.size());
    return (weight(a[i]) > weight(b[i])) - (weight(a[i]) < weight(b[i]));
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
    if (const std::optional<int> order = CompareAscii(a, b)) return order;
    WeightReader readerA(a);
    WeightReader readerB(b);
    unsigned weightA = 0;
    unsigned weightB = 0;
    do {
        weightA = readerA.Next();
        weightB = readerB.Next();
    } while (weightA == weightB && weightA != 0);
    // A character the order does not know may weigh in anywhere, even after the first difference
    // (joined to the letter before it): ICU decides then.
    if (!readerA.AllKnown() || !readerB.AllKnown()) return std::nullopt;
    if (weightA != weightB) return (weightA > weightB) - (weightA < weightB);
    // The same letters: the accents decide. Every accent weighs more than none, so a text with
    // accents follows one without, read forwards or (as French Canadian reads them) backwards;
    // between accents of both, their kinds and places would have to be weighed as ICU does.
    if (readerA.Accent() && readerB.Accent()) return std::nullopt;
    return readerA.Accent() - readerB.Accent();
}

} // namespace menzar
