/*
 * Writes JSON as text, without building a tree: each Add appends a finished member to one string,
 * in the order of the calls. AddKey puts the comma and the key before every value, and the braces
 * are added only by Text, so an object can be read or nested at any time and still grow
 * afterwards.
 */
#include "cli/JsonText.h"

#include "platform/Utf8.h"

#include <charconv>
#include <cmath>

namespace menzar {
namespace {

// The short escapes JSON defines; other control characters are written as "\u00XX".
std::string_view ShortEscape(char32_t c) {
    switch (c) {
    case U'"':
        return "\\\"";
    case U'\\':
        return "\\\\";
    case U'\b':
        return "\\b";
    case U'\f':
        return "\\f";
    case U'\n':
        return "\\n";
    case U'\r':
        return "\\r";
    case U'\t':
        return "\\t";
    default:
        return {};
    }
}

} // namespace

// Characters from 0x20 up, non-ASCII ones included, are written as UTF-8 unless they have a short
// escape.
std::string JsonString(std::string_view text) {
    constexpr std::string_view HexDigits = "0123456789abcdef";
    std::string literal = "\"";
    for (const char32_t c : DecodeUtf8(text)) {
        if (const std::string_view escape = ShortEscape(c); !escape.empty()) {
            literal += escape;
        } else if (c < 0x20) {
            literal += "\\u00";
            literal += HexDigits[c >> 4];
            literal += HexDigits[c & 0xF];
        } else {
            AppendUtf8(literal, c);
        }
    }
    literal += '"';
    return literal;
}

TJsonObject& TJsonObject::Add(std::string_view key, std::string_view value) {
    AddKey(key);
    members_ += JsonString(value);
    return *this;
}

std::string JsonNumber(double value) {
    // JSON has no infinity or NaN.
    if (!std::isfinite(value)) return "null";
    char text[32];
    // Gives the shortest text that reads back as the same double, whatever the locale: 0.1 stays
    // "0.1". It writes no final NUL, so the end comes from result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The write function must return finished JSON, as its result is not escaped here. An empty list
// gives "[]".
template <typename Item, typename Write>
void TJsonObject::AddList(std::string_view key, const std::vector<Item>& items, Write write) {
    AddKey(key);
    members_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) members_ += ',';
        members_ += write(items[i]);
    }
    members_ += ']';
}

TJsonObject& TJsonObject::Add(std::string_view key, const std::vector<std::string>& values) {
    AddList(key, values, [](const std::string& value) { return JsonString(value); });
    return *this;
}

TJsonObject& TJsonObject::Add(std::string_view key, double value) {
    AddKey(key);
    members_ += JsonNumber(value);
    return *this;
}

TJsonObject& TJsonObject::Add(std::string_view key, const TJsonObject& object) {
    AddKey(key);
    // Copies the text as it is now; members added to the nested object later do not appear here.
    members_ += object.Text();
    return *this;
}

TJsonObject& TJsonObject::Add(std::string_view key, const std::vector<TJsonObject>& objects) {
    AddList(key, objects, [](const TJsonObject& object) { return object.Text(); });
    return *this;
}

TJsonObject& TJsonObject::AddNull(std::string_view key) {
    AddKey(key);
    members_ += "null";
    return *this;
}

std::string TJsonObject::Text() const {
    return "{" + members_ + "}";
}

void TJsonObject::AddKey(std::string_view key) {
    // Empty members_ means this is the first key, which takes no comma. A repeated key is not
    // detected and would be written twice.
    if (!members_.empty()) members_ += ',';
    members_ += JsonString(key);
    members_ += ':';
}

} // namespace menzar
