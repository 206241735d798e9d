#include "names/Query.h"

#include "names/NameIndex.h"

#include "numtext/NumberText.h"

#include <algorithm>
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

} // namespace

bool IsNumberText(std::string_view text) {
    try {
        return TryParseNumber(text).has_value();
    } catch (const EOverflow&) {
        return true;
    }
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
            if (IsIn(wordText(words[i]))) connector = i;

    if (!connector) {
        query.From = span(first, words.size());
        return query;
    }
    const std::string connectorText(wordText(words[*connector]));
    if (*connector == first) throw EQueryError("missing FROM before '" + connectorText + "'");
    if (*connector + 1 == words.size())
        throw EQueryError("missing TO after '" + connectorText + "'");
    query.From = span(first, *connector);
    query.To = span(*connector + 1, words.size());
    return query;
}

TQueryText WithNamesApart(TQueryText query) {
    const std::string_view names = query.From;
    // Each split looks both sides up, so only texts of a length names have are split.
    if (query.To || names.size() > LongestSplitNames || !UnitsCalled(names).empty()) return query;
    for (std::size_t i = names.size(); i-- > 1;) {
        if (!IsBlank(names[i - 1]) || IsBlank(names[i])) continue;
        const std::string_view to = names.substr(i);
        std::size_t fromEnd = i - 1;
        while (fromEnd > 0 && IsBlank(names[fromEnd - 1]))
            --fromEnd;
        const std::string_view from = names.substr(0, fromEnd);
        if (!UnitsCalled(to).empty() && !UnitsCalled(from).empty()) {
            query.To = std::string(to);
            query.From = std::string(from);
            return query;
        }
    }
    return query;
}

} // namespace menzar
