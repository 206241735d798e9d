#include "names/Query.h"

#include "algebra/AlgebraError.h"
#include "names/NameIndex.h"
#include "names/NameShape.h"
#include "names/UnitExpression.h"
#include "names/UnitReading.h"

#include "numtext/NumberText.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace menzar {
namespace {

constexpr std::string_view Arrow = "->";
constexpr std::size_t LongestSplitNames = 128;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the word is `lower` (ASCII lower-case letters) in any case.
bool IsWord(std::string_view word, std::string_view lower) {
    return std::ranges::equal(word, lower, [](char c, char l) { return (c | 0x20) == l; });
}

// A word of the query: its place in the text.
struct TWord {
    std::size_t Begin;
    std::size_t End;
};

// The words between blanks; "->" is a word of its own also where it stands glued to others.
std::vector<TWord> Words(std::string_view text) {
    std::vector<TWord> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsBlank(text[end]) && text.substr(end, 2) != Arrow)
            ++end;
        if (end == i) end = i + Arrow.size();
        words.push_back({i, end});
        i = end;
    }
    return words;
}

// The length of the number a word begins with, when a unit follows it directly ("6ft", "-40°C"):
// sign, digits and decimal mark, an exponent only when digits follow its letter; the unit begins
// with a letter or a character beyond ASCII. 0 when the word does not begin so.
std::size_t GluedNumberLength(std::string_view word) {
    const char mark = NumberMarks().DecimalMark;
    std::size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    while (i < word.size() && (IsDigit(word[i]) || word[i] == mark))
        ++i;
    if (i + 1 < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        std::size_t j = i + 1;
        if (word[j] == '+' || word[j] == '-') ++j;
        if (j < word.size() && IsDigit(word[j])) {
            while (j < word.size() && IsDigit(word[j]))
                ++j;
            i = j;
        }
    }
    if (i == 0 || i == word.size()) return 0;
    const auto next = static_cast<unsigned char>(word[i]);
    const bool unitFollows = next >= 0x80 || ((next | 0x20) >= 'a' && (next | 0x20) <= 'z');
    return unitFollows && IsNumberText(word.substr(0, i)) ? i : 0;
}

bool IsFirmConnector(std::string_view word) {
    return word == Arrow || IsWord(word, "to") || IsWord(word, "into");
}

bool IsIn(std::string_view word) {
    return IsWord(word, "in");
}

// Whether the word is a number of an amount ("10", "1/8", "½", "1½", "−2"): a unit must follow
// it, so an "in" after it is the inch.
bool IsAmountNumber(std::string_view word) {
    const std::u32string chars = DecodeUtf8(word);
    const auto numeral = [](char32_t c) {
        return (c >= U'0' && c <= U'9') || (c >= U'\u00BC' && c <= U'\u00BE') ||
               (c >= U'\u2150' && c <= U'\u215E');
    };
    const auto mark = [](char32_t c) {
        return c == U'.' || c == U',' || c == U'/' || c == U'+' || c == U'-' || c == U'\u2212';
    };
    return std::ranges::any_of(chars, numeral) &&
           std::ranges::all_of(chars, [&](char32_t c) { return numeral(c) || mark(c); });
}

// FROM and TO of a query whose FROM held both.
struct TSplit {
    std::string_view From;
    std::string_view To;
};

// What one side of a split is: a name of the index as written, and what it measures when the
// algebra reads it (a date, an exchange rate or a reciprocal scale it does not).
struct TSide {
    bool Name = false;
    std::optional<algebra::TReducedUnit> Unit;
};

TSide SideOf(std::string_view text) {
    TSide side{IsNameAsWritten(text), std::nullopt};
    try {
        side.Unit = ReadUnitExpression(text).Unit;
    } catch (const Exception&) {
        // no unit the algebra reads
    }
    return side;
}

// Whether two texts are units that convert one into the other (of one dimension, or rates one
// revolution apart: rpm and Hz), or names of the index both when the algebra reads either not.
bool MeetAsUnits(std::string_view from, std::string_view to) {
    const TSide a = SideOf(from);
    if (!a.Name && !a.Unit) return false;
    const TSide b = SideOf(to);
    if (!a.Unit || !b.Unit) return a.Name && b.Name;
    try {
        algebra::Convert(1, *a.Unit, *b.Unit);
        return true;
    } catch (const algebra::EDimensionError&) {
        return false;
    }
}

// Whether `written` is an amount the value box would not read as the query's VALUE alone ("5 ft
// 10 in", "1/8 in", "½ cup") and `to` a unit it converts to: then `to` is the query's TO.
bool IsAmountBefore(std::string_view written, std::string_view to) {
    try {
        const std::optional<TAmount> amount = ReadAmount(written);
        if (!amount) return false;
        const TAmountPart& first = amount->Parts.front();
        if (amount->Parts.size() == 1 && IsNumberText(amount->Sign + first.Number)) return false;
        InFirstUnit(*amount);
        return MeetAsUnits(first.Unit, to);
    } catch (const Exception&) {
        return false;
    }
}

// The query with its VALUE and FROM read as the amount `written`, where that is one the value box
// would not read as the query's VALUE.
TQueryText WithAmount(TQueryText query, std::string_view written) {
    try {
        std::optional<TAmount> amount = ReadAmount(written);
        if (!amount) return query;
        const TAmountPart& first = amount->Parts.front();
        if (amount->Parts.size() == 1 && query.Value == amount->Sign + first.Number) return query;
        query.Value = ValueBoxText(InFirstUnit(*amount));
        query.From = first.Unit;
        query.Amount = std::move(amount);
        return query;
    } catch (const EOverflow&) {
        throw EQueryError("'" + std::string(written) + "' is too large");
    } catch (const EAmountError& error) {
        throw EQueryError(error.Message());
    } catch (const EUnitNameError& error) {
        throw EQueryError(error.Message());
    } catch (const EUnitExpressionError& error) {
        throw EQueryError(error.Message());
    } catch (const algebra::EAlgebraError& error) {
        throw EQueryError(error.Message());
    }
}

} // namespace

bool IsNumberText(std::string_view text) {
    try {
        return TryParseNumber(text).has_value();
    } catch (const EOverflow&) {
        return true;
    }
}

bool IsGluedValue(std::string_view word) {
    return GluedNumberLength(word) != 0;
}

bool IsConnectingWord(std::string_view word) {
    return IsFirmConnector(word) || IsIn(word);
}

TQueryText ReadQuery(std::string_view text) {
    std::vector<TWord> words = Words(text);
    const auto wordText = [&](const TWord& w) { return text.substr(w.Begin, w.End - w.Begin); };
    // The text from the first to the last of the words [first, last).
    const auto span = [&](std::size_t first, std::size_t last) {
        return std::string(
            text.substr(words[first].Begin, words[last - 1].End - words[first].Begin));
    };
    if (words.empty()) throw EQueryError("missing VALUE and FROM");

    TQueryText query;
    std::size_t first = 0; // the first word of the names
    const std::size_t amountBegin = words.front().Begin;
    const std::string_view head = wordText(words.front());
    if (IsNumberText(head)) {
        query.Value = std::string(head);
        first = 1;
    } else if (const std::size_t glued = GluedNumberLength(head); glued != 0) {
        query.Value = std::string(head.substr(0, glued));
        words.front().Begin += glued;
    }
    if (first == words.size()) throw EQueryError("missing FROM after the VALUE");

    // The last firm connecting word; else the last "in" with names on both sides.
    std::optional<std::size_t> connector;
    for (std::size_t i = first; i < words.size(); ++i)
        if (IsFirmConnector(wordText(words[i]))) connector = i;
    if (!connector)
        for (std::size_t i = first + 1; i + 1 < words.size(); ++i)
            if (IsIn(wordText(words[i])) && !IsAmountNumber(wordText(words[i - 1]))) connector = i;

    if (!connector) {
        // An amount and a unit of its dimension side by side: "5 ft 10 in cm", "1/8 in mm".
        for (std::size_t k = words.size() - 1; k > 0; --k) {
            const std::string_view amount =
                text.substr(amountBegin, words[k - 1].End - amountBegin);
            if (k <= first || !IsAmountBefore(amount, span(k, words.size()))) continue;
            query.From = span(first, k);
            query.To = span(k, words.size());
            return WithAmount(std::move(query), amount);
        }
        query.From = span(first, words.size());
        return WithAmount(std::move(query), text.substr(amountBegin));
    }
    const std::string connectorText(wordText(words[*connector]));
    if (*connector == first) throw EQueryError("missing FROM before '" + connectorText + "'");
    if (*connector + 1 == words.size())
        throw EQueryError("missing TO after '" + connectorText + "'");
    query.From = span(first, *connector);
    query.To = span(*connector + 1, words.size());
    return WithAmount(std::move(query),
                      text.substr(amountBegin, words[*connector - 1].End - amountBegin));
}

TQueryText WithNamesApart(TQueryText query) {
    const std::string_view names = query.From;
    // Each split reads both sides, so only texts of a length names have are split.
    if (query.To || names.size() > LongestSplitNames || IsNameAsWritten(names)) return query;
    // A blank inside parentheses leaves a side unbalanced, which reads as no unit.
    std::vector<TSplit> splits;
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (!IsBlank(names[i - 1]) || IsBlank(names[i])) continue;
        std::size_t fromEnd = i - 1;
        while (fromEnd > 0 && IsBlank(names[fromEnd - 1]))
            --fromEnd;
        const TSplit split{names.substr(0, fromEnd), names.substr(i)};
        if (MeetAsUnits(split.From, split.To)) splits.push_back(split);
    }
    if (splits.size() > 1)
        throw EQueryError("'" + std::string(names) + "' reads two ways: '" +
                          std::string(splits[0].From) + "' to '" + std::string(splits[0].To) +
                          "', or '" + std::string(splits[1].From) + "' to '" +
                          std::string(splits[1].To) + "'; write 'to' between the units");
    if (splits.size() == 1) {
        query.To = std::string(splits.front().To);
        query.From = std::string(splits.front().From);
    }
    return query;
}

} // namespace menzar
