#include "names/UnitExpression.h"

#include "names/TextCursor.h"
#include "names/UnitReading.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace menzar {
namespace {

constexpr std::size_t MaxExpressionBytes = 256;
constexpr int MaxDepth = 16;
constexpr std::size_t MostWordsInAName = 4; // "US fl oz" is the longest met

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// The digit a superscript character stands for; nothing for any other character.
std::optional<int> SuperscriptDigit(char32_t c) {
    switch (c) {
    case U'\u2070':
        return 0;
    case U'\u00B9':
        return 1;
    case U'\u00B2':
        return 2;
    case U'\u00B3':
        return 3;
    default:
        if (c >= U'\u2074' && c <= U'\u2079') return static_cast<int>(c - U'\u2070');
        return std::nullopt;
    }
}

constexpr char32_t SuperscriptMinus = U'\u207B';
constexpr char32_t MinusSign = U'\u2212';

bool IsJoiner(char32_t c) {
    return c == U'·' || c == U'\u22C5' || c == U'*' || c == U'-';
}

// Whether the character ends a name: an operator, a parenthesis, a blank or a superscript.
bool EndsName(char32_t c) {
    return IsBlank(c) || IsJoiner(c) || c == U'/' || c == U'(' || c == U')' || c == U'^' ||
           c == SuperscriptMinus || SuperscriptDigit(c).has_value();
}

int Bounded(long exponent) {
    if (exponent > algebra::MaxExponent || exponent < -algebra::MaxExponent)
        algebra::RaiseExponentBeyondBound();
    return static_cast<int>(exponent);
}

// A factor as read: its name as typed, what it names, its exponent.
struct TFactor {
    std::string Name;
    TUnitReading Reading;
    int Exponent = 1;
};
using TFactors = std::vector<TFactor>;

void Append(TFactors& factors, TFactors more) {
    std::ranges::move(more, std::back_inserter(factors));
}

class TReader : TTextCursor {
public:
    using TTextCursor::TTextCursor;

    TFactors Read() {
        TFactors factors = Quotient(0);
        SkipBlanks();
        if (Peek() == U')') Raise("unbalanced parentheses in ");
        if (!AtEnd()) Raise("missing unit in ");
        return factors;
    }

private:
    [[noreturn]] void Raise(const std::string& what) const {
        throw EUnitExpressionError(what + "'" + std::string(text_) + "'");
    }

    TFactors Quotient(int depth) {
        TFactors factors = Product(depth);
        while (SkipBlanks(), Peek() == U'/') {
            Next();
            TFactors denominator = Product(depth);
            for (TFactor& factor : denominator)
                factor.Exponent = -factor.Exponent;
            Append(factors, std::move(denominator));
        }
        return factors;
    }

    TFactors Product(int depth) {
        TFactors factors = Factor(depth);
        for (;;) {
            const bool blank = SkipBlanks();
            const char32_t c = Peek();
            if (IsJoiner(c) && !(c == U'*' && PeekAt(After(position_)) == U'*')) {
                Next();
                Append(factors, Factor(depth));
            } else if (blank && !AtEnd() && (c == U'(' || !EndsName(c))) {
                Append(factors, Factor(depth));
            } else {
                return factors;
            }
        }
    }

    TFactors Factor(int depth) {
        SkipBlanks();
        TFactors factors;
        bool named = false;
        if (Peek() == U'(') {
            if (depth == MaxDepth)
                Raise("parentheses nested deeper than " + std::to_string(MaxDepth) + " in ");
            Next();
            factors = Quotient(depth + 1);
            SkipBlanks();
            if (Peek() != U')') Raise("unbalanced parentheses in ");
            Next();
        } else if (!AtEnd() && !EndsName(Peek()) && !IsDigit(Peek())) {
            factors.push_back(Name());
            named = true;
        } else {
            Raise("missing unit in ");
        }
        const int exponent = Exponent(named);
        for (TFactor& factor : factors)
            factor.Exponent = Bounded(static_cast<long>(factor.Exponent) * exponent);
        return factors;
    }

    // The end of the name that begins at `position`: before the first character that ends names,
    // and before the digits that end it ("m2" is m squared).
    std::size_t NameEnd(std::size_t position) const {
        std::size_t end = position;
        std::size_t letters = position; // the end of the name without its last digits
        while (end < text_.size() && !EndsName(PeekAt(end))) {
            const bool digit = IsDigit(PeekAt(end));
            end = After(end);
            if (!digit) letters = end;
        }
        return letters;
    }

    // Where the word after `position` begins: past blanks, or past one joiner before a name
    // ("ft-lb"); `position` itself when neither follows.
    std::size_t NextWord(std::size_t position) const {
        std::size_t next = position;
        while (IsBlank(PeekAt(next)))
            next = After(next);
        const char32_t c = PeekAt(next);
        if (next == position && IsJoiner(c) && !(c == U'*' && PeekAt(After(next)) == U'*') &&
            !IsDigit(PeekAt(After(next))))
            next = After(next);
        return next;
    }

    TFactor Name() {
        const std::size_t start = position_;
        std::size_t end = NameEnd(start);
        // A name that holds blanks or joiners: the longest run of words that is one ("sq ft",
        // "ft-lb" for the declared ft·lb, never a length times the pound).
        std::size_t wordEnd = end;
        for (std::size_t words = 1; words < MostWordsInAName; ++words) {
            const std::size_t next = NextWord(wordEnd);
            if (next == wordEnd || next == text_.size() || EndsName(PeekAt(next))) break;
            wordEnd = NameEnd(next);
            if (IsSpacedName(text_.substr(start, wordEnd - start))) end = wordEnd;
        }
        position_ = end;
        std::string name(text_.substr(start, end - start));
        TUnitReading reading = ReadUnitName(name);
        if (!reading.Declared.empty()) name = reading.Declared;
        return {std::move(name), std::move(reading), 1};
    }

    // The exponent after a factor, 1 when none is written; digits, and a "-" before digits, are
    // one only glued to a name.
    int Exponent(bool afterName) {
        const char32_t c = Peek();
        if (afterName && (IsDigit(c) || (c == U'-' && IsDigit(PeekAt(After(position_))))))
            return Integer();
        if (c == SuperscriptMinus || SuperscriptDigit(c)) return SuperscriptInteger();
        if (c == U'^' || (c == U'*' && PeekAt(After(position_)) == U'*')) {
            if (c == U'*') Next();
            Next();
            SkipBlanks();
            return Integer();
        }
        return 1;
    }

    int Integer() {
        int sign = 1;
        if (const char32_t c = Peek(); c == U'-' || c == MinusSign || c == U'+') {
            sign = c == U'+' ? 1 : -1;
            Next();
        }
        if (!IsDigit(Peek())) Raise("missing exponent in ");
        long value = 0;
        for (; IsDigit(Peek()); Next())
            value = Bounded(value * 10 + (Peek() - U'0'));
        return sign * static_cast<int>(value);
    }

    int SuperscriptInteger() {
        int sign = 1;
        if (Peek() == SuperscriptMinus) {
            sign = -1;
            Next();
        }
        if (!SuperscriptDigit(Peek())) Raise("missing exponent in ");
        long value = 0;
        for (; SuperscriptDigit(Peek()); Next())
            value = Bounded(value * 10 + *SuperscriptDigit(Peek()));
        return sign * static_cast<int>(value);
    }
};

// The factors with exponents of the sign `sign`, as "kg·m²".
std::string Written(const TFactors& factors, int sign, std::size_t& count) {
    std::string text;
    count = 0;
    for (const TFactor& factor : factors) {
        const int exponent = factor.Exponent * sign;
        if (exponent <= 0) continue;
        text.append(count++ == 0 ? "" : "·").append(factor.Name);
        if (exponent != 1) text.append(algebra::Superscript(exponent));
    }
    return text;
}

std::string Written(const TFactors& factors) {
    std::size_t above = 0;
    std::size_t below = 0;
    const std::string numerator = Written(factors, 1, above);
    const std::string denominator = Written(factors, -1, below);
    const std::string written = above == 0 ? "1" : numerator;
    if (below == 0) return written;
    return written + "/" + (below > 1 ? "(" + denominator + ")" : denominator);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Whether an operator begins or ends the text, which no declared name does ("m·", "/s").
bool OperatorAtAnEnd(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    const auto isOperator = [](char32_t c) { return IsJoiner(c) || c == U'/'; };
    return !characters.empty() && (isOperator(characters.front()) || isOperator(characters.back()));
}

// Whether the text holds a character that the name index leaves out of names.
bool HoldsSeparator(std::string_view text) {
    return text.find_first_of(" \t*-.") != std::string_view::npos ||
           text.find("·") != std::string_view::npos || text.find("⋅") != std::string_view::npos;
}

// The whole text as one declared name, when it is one: never names run together by separators
// ("m·s" is no ms, "m s" neither).
std::optional<TUnitReading> WholeName(std::string_view text) {
    if (OperatorAtAnEnd(text) || (HoldsSeparator(text) && !IsSpacedName(text))) return std::nullopt;
    try {
        return ReadUnitName(text);
    } catch (const EUnitNameError&) {
        return std::nullopt;
    }
}

TUnitExpression Reduced(std::string_view text) {
    if (text.size() > MaxExpressionBytes)
        throw EUnitExpressionError("a unit expression longer than " +
                                   std::to_string(MaxExpressionBytes) + " bytes");
    TFactors factors;
    std::string written;
    if (std::optional<TUnitReading> whole = WholeName(text)) {
        written = whole->Declared.empty() ? text : whole->Declared;
        factors.push_back({written, std::move(*whole), 1});
    } else {
        factors = TReader(text).Read();
        written = Written(factors);
    }
    TUnitExpression expression;
    std::vector<algebra::TUnitPower> powers;
    for (const TFactor& factor : factors) {
        powers.push_back({&factor.Reading.Measure, factor.Exponent});
        if (factor.Reading.CatalogueDiffers &&
            std::ranges::find(expression.CatalogueDiffers, factor.Name) ==
                expression.CatalogueDiffers.end())
            expression.CatalogueDiffers.push_back(factor.Name);
    }
    expression.Unit = algebra::Reduce(std::move(written), powers);
    if (expression.Unit.TemperatureDifference)
        for (const TFactor& factor : factors)
            if (!factor.Reading.Measure.Zero.IsZero())
                expression.TemperatureDifferences.push_back(factor.Name);
    return expression;
}

} // namespace

// A batch of queries, and the desktop search at each key typed, read the same few units again
// and again: the last ones read are kept, per thread, as reading never changes what a text means.
TUnitExpression ReadUnitExpression(std::string_view text) {
    text = Trimmed(text);
    constexpr std::size_t Kept = 64;
    thread_local std::unordered_map<std::string, TUnitExpression> read;
    const std::string key(text);
    if (const auto found = read.find(key); found != read.end()) return found->second;
    TUnitExpression expression = Reduced(text);
    if (read.size() == Kept) read.clear();
    read.emplace(key, expression);
    return expression;
}

} // namespace menzar
