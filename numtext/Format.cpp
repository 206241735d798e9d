// The formatter of the program's messages: "%" [-] [width] [.precision] letter.

#include "numtext/FixedLayout.h"
#include "numtext/NumberText.h"

#include <algorithm>
#include <optional>

namespace menzar {
namespace {

// Widths and precisions beyond this count as this, so that a stray format string cannot ask for
// an unbounded amount of padding.
constexpr int kFieldLimit = 4096;
constexpr int kGeneralDefaultPrecision = 15;
constexpr int kGeneralMaxPrecision = 18;
constexpr int kFixedDefaultPrecision = 2;

// Precision is optional because a missing one and a zero differ: "%f" writes two decimals, "%.0f"
// none.
struct TDirective {
    bool LeftJustify = false;
    int Width = 0;
    std::optional<int> Precision;
    char Letter = '\0'; // lower case
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leaves pos at the first character that is not a digit. Without digits the result is 0, so "%.s"
// has precision 0. Capping at every step, not once at the end, keeps a long run of digits from
// overflowing int.
int ReadCount(std::string_view format, std::size_t& pos) {
    int count = 0;
    for (; pos < format.size() && IsDigit(format[pos]); ++pos)
        count = std::min(count * 10 + (format[pos] - '0'), kFieldLimit);
    return count;
}

// Reads the directive starting at the "%" at pos; pos ends after what was read. Nothing when the
// text there is not a complete directive with a known letter.
std::optional<TDirective> ReadDirective(std::string_view format, std::size_t& pos) {
    TDirective directive;
    ++pos;
    if (pos < format.size() && format[pos] == '-') {
        directive.LeftJustify = true;
        ++pos;
    }
    directive.Width = ReadCount(format, pos);
    if (pos < format.size() && format[pos] == '.') {
        ++pos;
        directive.Precision = ReadCount(format, pos);
    }
    if (pos == format.size()) return std::nullopt;
    // Setting bit 0x20 folds upper case to lower, so "%D" is read as "%d".
    const char letter = static_cast<char>(format[pos] | 0x20);
    // pos stays on the unknown letter, so the caller copies only what precedes it and scans on
    // from there: in "%5%d" the text "%5" is copied and "%d" is still read as a directive.
    if (letter != 's' && letter != 'd' && letter != 'x' && letter != 'g' && letter != 'f')
        return std::nullopt;
    ++pos;
    directive.Letter = letter;
    return directive;
}

// A UTF-8 text's length in characters: its bytes less the continuation bytes.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first `count` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    // Stops at the first byte of the character after the last one wanted, so continuation bytes
    // stay with their character. For "aéb" and a count of 2 the loop ends at "b", after three
    // bytes.
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == count) break;
    }
    return text.substr(0, end);
}

// Digits are produced from the lowest up and then reversed. The do loop runs at least once, so
// zero gives "0" even with a minimum of 0. The sign is not counted in minDigits: -7 with a minimum
// of 3 gives "-007".
std::string IntegerText(bool negative, std::uint32_t magnitude, unsigned base,
                        std::optional<int> minDigits) {
    char reversed[16];
    int count = 0;
    do {
        reversed[count++] = "0123456789ABCDEF"[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    std::string text;
    if (negative) text += '-';
    text.append(static_cast<std::size_t>(std::max(minDigits.value_or(0) - count, 0)), '0');
    while (count > 0)
        text += reversed[--count];
    return text;
}

// The directive's text for its argument, or nothing when the argument does not suit the letter.
std::optional<std::string> Convert(const TDirective& directive, const FormatArg& arg) {
    const auto* text = std::get_if<std::string_view>(&arg);
    const auto* signedValue = std::get_if<std::int32_t>(&arg);
    const auto* unsignedValue = std::get_if<std::uint32_t>(&arg);
    const auto* number = std::get_if<double>(&arg);
    switch (directive.Letter) {
    case 's':
        if (!text) return std::nullopt;
        return std::string(directive.Precision ? FirstCharacters(*text, static_cast<std::size_t>(
                                                                            *directive.Precision))
                                               : *text);
    case 'd':
        if (signedValue) {
            // Negated in 64 bits, because -2147483648 has no positive counterpart in 32; its
            // magnitude 2147483648 does fit uint32_t.
            const auto magnitude = static_cast<std::uint32_t>(
                *signedValue < 0 ? -static_cast<std::int64_t>(*signedValue) : *signedValue);
            return IntegerText(*signedValue < 0, magnitude, 10, directive.Precision);
        }
        if (unsignedValue) return IntegerText(false, *unsignedValue, 10, directive.Precision);
        return std::nullopt;
    // A negative value is written as its 32-bit two's complement pattern without a sign: -1 gives
    // "FFFFFFFF".
    case 'x':
        if (signedValue)
            return IntegerText(false, static_cast<std::uint32_t>(*signedValue), 16,
                               directive.Precision);
        if (unsignedValue) return IntegerText(false, *unsignedValue, 16, directive.Precision);
        return std::nullopt;
    case 'g':
        if (!number) return std::nullopt;
        {
            // A precision above 18 falls back to 15 instead of being capped at 18, so "%.20g"
            // writes like "%g". Precisions below 2 are raised to 2 by FormatGeneral.
            const int precision = directive.Precision.value_or(kGeneralDefaultPrecision);
            return FormatGeneral(
                *number, precision > kGeneralMaxPrecision ? kGeneralDefaultPrecision : precision);
        }
    default: // 'f'
        if (!number) return std::nullopt;
        return numtext::FixedText(*number, directive.Precision.value_or(kFixedDefaultPrecision),
                                  NumberMarks().DecimalMark);
    }
}

// The width is measured in characters, not bytes, so accented text lines up. It is a minimum:
// longer text is appended whole, and the comparison keeps the unsigned subtraction from wrapping
// round.
void AppendPadded(std::string& out, std::string_view text, const TDirective& directive) {
    const std::size_t length = CharacterCount(text);
    const std::size_t padding =
        length < static_cast<std::size_t>(directive.Width) ? directive.Width - length : 0;
    if (!directive.LeftJustify) out.append(padding, ' ');
    out.append(text);
    if (directive.LeftJustify) out.append(padding, ' ');
}

} // namespace

// Alternates between copying literal text up to the next "%" and handling what stands there. Each
// round moves pos past at least that "%", because ReadDirective steps over it even when it fails,
// so the loop ends for any format string.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 32);
    auto arg = args.begin();
    std::size_t pos = 0;
    while (pos < format.size()) {
        const std::size_t percent = std::min(format.find('%', pos), format.size());
        out.append(format.substr(pos, percent - pos));
        pos = percent;
        if (pos == format.size()) break;
        // Tested before ReadDirective, which would take the second "%" for an unknown letter. This
        // also means "%%" uses up no argument.
        if (pos + 1 < format.size() && format[pos + 1] == '%') {
            out += '%';
            pos += 2;
            continue;
        }
        const std::size_t start = pos;
        const auto directive = ReadDirective(format, pos);
        const std::string_view asWritten = format.substr(start, pos - start);
        if (!directive) {
            out.append(asWritten);
            continue;
        }
        // The argument is stepped over before its kind is known, so a mismatch does not shift the
        // later ones: "%d %s" with a text and then another text writes "%d" and the second text. A
        // directive that could not be read never gets here and uses up none.
        const auto text = arg != args.end() ? Convert(*directive, *arg++) : std::nullopt;
        if (text)
            AppendPadded(out, *text, *directive);
        else
            out.append(asWritten);
    }
    return out;
}

} // namespace menzar
