#pragma once
// The JSON that menzar-convert --json prints: one object per call, on one line, whose members are
// texts, numbers, null, objects or lists of texts or objects.

#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// The text as a JSON string literal: quotation mark, backslash and the control characters below
// U+0020 escaped ("\n", "\u001f", ...), every other character written as UTF-8 ("²" stays "²").
// Bytes that are not well-formed UTF-8 become U+FFFD, so the output is always valid JSON.
std::string JsonString(std::string_view text);

// The shortest JSON number that reads back as the same double ("43560", "0.1", "1e+300");
// "null" for infinities and NaNs, which JSON cannot write.
std::string JsonNumber(double value);

// An object whose members are written in the order they are added.
class TJsonObject {
public:
    TJsonObject& Add(std::string_view key, std::string_view value);
    TJsonObject& Add(std::string_view key, const std::vector<std::string>& values);
    TJsonObject& Add(std::string_view key, double value);
    TJsonObject& Add(std::string_view key, const TJsonObject& object);
    TJsonObject& Add(std::string_view key, const std::vector<TJsonObject>& objects);
    TJsonObject& AddNull(std::string_view key);
    // "{"key":"value","list":["a","b"]}", without blanks or a line end.
    std::string Text() const;

private:
    void AddKey(std::string_view key);
    template <typename Item, typename Write>
    void AddList(std::string_view key, const std::vector<Item>& items, Write write);
    std::string members_;
};

} // namespace menzar
