/*
 * Splits a typed number into its parts without computing its value. ScanDecimalText drives a
 * TReader once from left to right, each step taking what it recognises and leaving the rest, so
 * anything left at the end rejects the text. SignificantDigits then works on the parts found.
 */
#include "numtext/DecimalText.h"

namespace menzar::numtext {
namespace {

constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A cursor over the text that only moves forward; a failed Take leaves it in place, so optional
// characters can simply be tried.
class TReader {
public:
    explicit TReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    void SkipBlanks() {
        while (Take(' ')) {
        }
    }
    std::string_view TakeDigits() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsDigit(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }
    // The digit that brings the running value to the limit is the last one read.
    int TakeExponentDigits() {
        // Leading zeros do not count towards the limit. The largest result is 499 × 10 + 9 = 4999,
        // so the int cannot overflow; "5000" stops at 500 and leaves a "0" unread.
        int value = 0;
        while (value < kExponentReadLimit && !AtEnd() && IsDigit(text_[pos_]))
            value = value * 10 + (text_[pos_++] - '0');
        return value;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

// The digit parts are views into `text` and must not outlive it.
std::optional<TDecimalText> ScanDecimalText(std::string_view text, char decimalMark) {
    TReader reader(text);
    TDecimalText number;
    reader.SkipBlanks();
    number.Negative = reader.Take('-');
    if (!number.Negative) reader.Take('+');
    number.IntegerDigits = reader.TakeDigits();
    const bool hasMark = reader.Take(decimalMark);
    if (hasMark) number.FractionDigits = reader.TakeDigits();
    // Digits may be missing on either side of the mark, as in ".5" or "5.".
    if (number.IntegerDigits.empty() && !hasMark) return std::nullopt;
    if (reader.Take('e') || reader.Take('E')) {
        const bool negativeExponent = reader.Take('-');
        if (!negativeExponent) reader.Take('+');
        const int exponent = reader.TakeExponentDigits();
        number.Exponent = negativeExponent ? -exponent : exponent;
    }
    reader.SkipBlanks();
    if (!reader.AtEnd()) return std::nullopt;
    return number;
}

std::string SignificantDigits(const TDecimalText& text) {
    std::string digits;
    digits.reserve(text.IntegerDigits.size() + text.FractionDigits.size());
    digits.append(text.IntegerDigits).append(text.FractionDigits);
    // "0012" and "500" join to "0012500" and give "125"; the place of the mark is lost, and zeros
    // alone give an empty string.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    return digits.substr(first, digits.find_last_not_of('0') + 1 - first);
}

} // namespace menzar::numtext
