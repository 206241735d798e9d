/*
 * Reads amounts such as "5 ft 10 in" into exact fractions with their units, and writes values and
 * amounts back as text. ReadAmount hands the text to TReader, which takes a sign and then numbers
 * and units in turn until the text ends. InFirstUnit later sums the parts, reading their units as
 * expressions only when there are several. Values stay rational until ValueBoxText rounds them to
 * a double. The regional decimal mark from NumberMarks affects both reading and writing.
 */
#include "names/AmountReading.h"

#include "names/TextCursor.h"
#include "names/UnitExpression.h"
#include "numtext/NumberText.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace menzar {
namespace {

constexpr char32_t MinusSign = U'\u2212';
// Digits in a row that an amount may have: far more than any double holds (a number of 309 digits
// is beyond them), and few enough that exact fractions of them stay cheap. Longer numbers are the
// value box's alone.
constexpr std::size_t MaxDigits = 400;

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsFootMark(char32_t c) {
    return c == U'\'' || c == U'\u2032';
}

bool IsInchMark(char32_t c) {
    return c == U'"' || c == U'\u2033';
}

// The value of a vulgar fraction character; nothing for any other character.
std::optional<algebra::TRational> VulgarFraction(char32_t c) {
    struct TVulgar {
        char32_t Character;
        int Numerator;
        int Denominator;
    };
    static constexpr std::array<TVulgar, 18> Fractions{{
        {U'\u00BC', 1, 4},
        {U'\u00BD', 1, 2},
        {U'\u00BE', 3, 4},
        {U'\u2150', 1, 7},
        {U'\u2151', 1, 9},
        {U'\u2152', 1, 10},
        {U'\u2153', 1, 3},
        {U'\u2154', 2, 3},
        {U'\u2155', 1, 5},
        {U'\u2156', 2, 5},
        {U'\u2157', 3, 5},
        {U'\u2158', 4, 5},
        {U'\u2159', 1, 6},
        {U'\u215A', 5, 6},
        {U'\u215B', 1, 8},
        {U'\u215C', 3, 8},
        {U'\u215D', 5, 8},
        {U'\u215E', 7, 8},
    }};
    const auto found = std::ranges::find(Fractions, c, &TVulgar::Character);
    if (found == Fractions.end()) return std::nullopt;
    return algebra::TRational(found->Numerator, found->Denominator);
}

// The methods share position_, a byte offset into text_. Number and FractionAfterBlanks move it
// only when they succeed, while Unit always moves it to the next number or the end.
class TReader : TTextCursor {
public:
    using TTextCursor::TTextCursor;

    std::optional<TAmount> Read() {
        // Checked before any digits become a fraction, so the cost of exact arithmetic stays
        // bounded: a run of 400 digits passes, one of 401 makes the text no amount.
        if (LongestDigitRun() > MaxDigits) return std::nullopt;
        TAmount amount;
        SkipBlanks();
        const std::size_t signStart = position_;
        if (const char32_t c = Peek(); c == U'+' || c == U'-' || c == MinusSign) {
            amount.Negative = c != U'+';
            Next();
        }
        // Blanks are skipped before the sign but not after it, so "- 5 ft" is no amount.
        amount.Sign = std::string(text_.substr(signStart, position_ - signStart));
        while (!AtEnd()) {
            const std::size_t numberStart = position_;
            std::optional<algebra::TRational> value = Number();
            if (!value) return std::nullopt;
            // The order inside the braces matters: initializers run from left to right, so the
            // typed number is cut out before Unit() moves position_ on.
            TAmountPart part{std::string(text_.substr(numberStart, position_ - numberStart)),
                             std::move(*value), Unit()};
            if (part.Unit.empty()) return std::nullopt;
            amount.Parts.push_back(std::move(part));
        }
        if (amount.Parts.empty()) return std::nullopt;
        // Marks become feet and inches only once a second part is known, since a lone "5'" must
        // keep its mark as arcminutes.
        if (amount.Parts.size() > 1)
            for (TAmountPart& part : amount.Parts)
                part.Unit = MarkUnit(part.Unit);
        return amount;
    }

private:
    // Gives the position itself when no digit stands there, which callers use to test for an empty
    // run.
    std::size_t DigitsEnd(std::size_t position) const {
        while (IsDigit(PeekAt(position)))
            ++position;
        return position;
    }
    std::size_t LongestDigitRun() const {
        std::size_t longest = 0;
        // The step goes past the character that ended the run: "12 345" is measured at 0 and 3,
        // giving runs of 2 and 3.
        for (std::size_t i = 0; i < text_.size(); i = DigitsEnd(i) + 1)
            longest = std::max(longest, DigitsEnd(i) - i);
        return longest;
    }
    std::string_view Span(std::size_t begin, std::size_t end) const {
        return text_.substr(begin, end - begin);
    }

    // A foot or inch mark that stands alone as the unit of a mixed amount's part.
    static std::string MarkUnit(const std::string& unit) {
        const TUtf8Sequence mark = ReadUtf8Sequence(unit);
        // Only a mark that is the entire unit is replaced; longer units that merely begin with one
        // stay as typed.
        if (mark.Length != unit.size()) return unit;
        if (IsFootMark(mark.CodePoint)) return "ft";
        if (IsInchMark(mark.CodePoint)) return "in";
        return unit;
    }

    // Whether a number begins at the position: a digit, a vulgar fraction, or a decimal mark and
    // a digit.
    bool NumberBeginsAt(std::size_t position) const {
        const char32_t c = PeekAt(position);
        if (IsDigit(c) || VulgarFraction(c)) return true;
        return IsDecimalMark(c) && IsDigit(PeekAt(After(position)));
    }

    static bool IsDecimalMark(char32_t c) {
        return c == U'.' || c == static_cast<char32_t>(NumberMarks().DecimalMark);
    }

    // The number at the position, read up to its end; nothing when none begins there or it has
    // an exponent.
    std::optional<algebra::TRational> Number() {
        // The forms are tried from the most specific on: a fraction character, "1/8", "1½", a
        // decimal, and last a whole that a fraction may follow after blanks.
        if (const auto vulgar = VulgarFraction(Peek())) {
            Next();
            return vulgar;
        }
        const std::size_t start = position_;
        std::size_t end = DigitsEnd(start);
        const char32_t after = PeekAt(end);
        if (end != start && after == U'/' && IsDigit(PeekAt(end + 1))) {
            const std::size_t denominatorEnd = DigitsEnd(end + 1);
            const algebra::TRational denominator = Whole(Span(end + 1, denominatorEnd));
            // A zero denominator is turned away before the division, so "1/0 ft" is no amount.
            if (denominator.IsZero()) return std::nullopt;
            position_ = denominatorEnd;
            return Whole(Span(start, end)) / denominator;
        }
        if (end != start && VulgarFraction(after)) {
            position_ = After(end);
            return Whole(Span(start, end)) + *VulgarFraction(after);
        }
        // Must come before the decimal test, which would not take this comma and would leave ",5"
        // to the unit.
        if (after == U',' && IsDigit(PeekAt(end + 1)) && NumberMarks().DecimalMark != ',')
            throw EAmountError("write " + std::string(Span(start, end)) + "." +
                               std::string(Span(end + 1, DigitsEnd(end + 1))) +
                               " for a decimal number; ',' is no decimal mark here");
        const bool decimal = IsDecimalMark(after) && IsDigit(PeekAt(end + 1));
        if (decimal) end = DigitsEnd(end + 1);
        if (end == start) return std::nullopt;
        // An exponent needs digits after the letter: "1e3 m" is refused here, but in "5eV" the "e"
        // begins the unit.
        if (const char32_t e = PeekAt(end); e == U'e' || e == U'E') {
            const char32_t next = PeekAt(end + 1);
            if (IsDigit(next) || ((next == U'+' || next == U'-') && IsDigit(PeekAt(end + 2))))
                return std::nullopt;
        }
        position_ = end;
        if (decimal) {
            std::string digits(Span(start, end));
            // The first character that is no digit is the decimal mark, so a regional "1,5"
            // reaches Decimal as "1.5".
            digits[digits.find_first_not_of("0123456789")] = '.';
            return algebra::TRational::Decimal(digits);
        }
        algebra::TRational whole = Whole(Span(start, end));
        // Only a whole takes a fraction: "1 1/2" gives 1 + 1/2 = 3/2.
        if (const auto fraction = FractionAfterBlanks()) whole = whole + *fraction;
        return whole;
    }

    // Callers pass at least one digit, having checked that the run is not empty.
    static algebra::TRational Whole(std::string_view digits) {
        return algebra::TRational::Decimal(digits);
    }

    // The fraction of a whole and a fraction written apart ("1 1/2", "1 ½"), read up to its end.
    std::optional<algebra::TRational> FractionAfterBlanks() {
        std::size_t start = position_;
        while (IsBlank(PeekAt(start)))
            start = After(start);
        if (start == position_) return std::nullopt;
        std::size_t end = start;
        std::optional<algebra::TRational> fraction = VulgarFraction(PeekAt(start));
        if (fraction) {
            end = After(start);
        } else {
            const std::size_t numeratorEnd = DigitsEnd(start);
            if (numeratorEnd == start || PeekAt(numeratorEnd) != U'/') return std::nullopt;
            end = DigitsEnd(numeratorEnd + 1);
            if (end == numeratorEnd + 1) return std::nullopt;
            const algebra::TRational denominator = Whole(Span(numeratorEnd + 1, end));
            if (denominator.IsZero()) return std::nullopt;
            fraction = Whole(Span(start, numeratorEnd)) / denominator;
        }
        // The fraction must end at a blank or the end of the text; in "1 1/2cup" the number stays
        // 1 and "1/2cup" is left for Unit.
        if (end != text_.size() && !IsBlank(PeekAt(end))) return std::nullopt;
        position_ = end;
        return fraction;
    }

    // The unit after a number: up to the next number, which follows a blank or a foot or inch
    // mark; blanks around it removed.
    std::string Unit() {
        SkipBlanks();
        const std::size_t start = position_;
        std::size_t end = start;
        while (!AtEnd()) {
            const char32_t c = Peek();
            Next();
            // end stays behind on blanks, so those inside a unit are kept and trailing ones
            // dropped.
            if (!IsBlank(c)) end = position_;
            // In "5 ft 10 in" the blank before "10" ends the unit "ft", while the digit in "m2"
            // follows a letter and stays in the unit.
            if ((IsBlank(c) || IsFootMark(c) || IsInchMark(c)) && NumberBeginsAt(position_)) break;
        }
        SkipBlanks();
        return std::string(Span(start, end));
    }
};

} // namespace

std::string TAmount::Text() const {
    // The sign comes from Negative, not from Sign as typed: a "+" disappears and "−" is written as
    // "-".
    std::string text = Negative ? "-" : "";
    for (std::size_t i = 0; i < Parts.size(); ++i)
        text.append(i == 0 ? "" : " ").append(Parts[i].Number).append(" ").append(Parts[i].Unit);
    return text;
}

std::optional<TAmount> ReadAmount(std::string_view text) {
    return TReader(text).Read();
}

algebra::TRational InFirstUnit(const TAmount& amount) {
    // There must be at least one part. A single part returns its value without its unit being
    // read, so errors in that unit do not show here.
    algebra::TRational sum = amount.Parts.front().Value;
    if (amount.Parts.size() > 1) {
        const algebra::TReducedUnit first = ReadUnitExpression(amount.Parts.front().Unit).Unit;
        for (std::size_t i = 1; i < amount.Parts.size(); ++i) {
            const algebra::TReducedUnit unit = ReadUnitExpression(amount.Parts[i].Unit).Unit;
            if (unit.Dimension != first.Dimension)
                throw EAmountError("'" + amount.Text() + "' mixes " + first.Text + " (" +
                                   first.Dimension.Name() + ") and " + unit.Text + " (" +
                                   unit.Dimension.Name() + ")");
            // The factors' ratio converts each part exactly: for 5 ft 10 in it is 1/12, giving 5 +
            // 10/12 = 35/6.
            sum = sum + amount.Parts[i].Value * unit.Factor / first.Factor;
        }
    }
    // The sign applies to the whole sum: "-5 ft 10 in" is -35/6, not -5 + 10/12.
    return amount.Negative ? -sum : sum;
}

std::string ValueBoxText(const algebra::TRational& value) {
    std::array<char, 32> digits{};
    const double nearest = value.ToDouble();
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // double, at most 24 characters, and uses "." in every locale.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), nearest);
    std::string text(digits.data(), written.ptr);
    std::ranges::replace(text, '.', NumberMarks().DecimalMark);
    return text;
}

std::optional<std::vector<std::string>> MixedUnits(std::string_view text) {
    std::vector<std::string> units;
    std::size_t start = 0;
    // The loop runs one past the last byte so that the end closes the last unit as a separator
    // would: "ft + in" gives "ft" at 3 and "in" at 7.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '+' && text[i] != ';') continue;
        const std::string_view unit = text.substr(start, i - start);
        const std::size_t first = unit.find_first_not_of(" \t");
        // An empty piece, as in "ft+" or "ft++in", makes the whole text no mixed unit.
        if (first == std::string_view::npos) return std::nullopt;
        units.emplace_back(unit.substr(first, unit.find_last_not_of(" \t") + 1 - first));
        start = i + 1;
    }
    if (units.size() < 2) return std::nullopt;
    return units;
}

} // namespace menzar
