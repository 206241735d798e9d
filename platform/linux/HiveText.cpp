#include "platform/linux/HiveText.h"

#include "platform/linux/Utf16Text.h"

#include <algorithm>
#include <cstdint>

namespace menzar {
namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kOldHeader = "REGEDIT4";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16ByteOrderMark = "\xFF\xFE";
constexpr std::string_view kRoot = "HKEY_CURRENT_USER";
constexpr std::size_t kMaxKeyPartBytes = 255;
constexpr std::size_t kMaxValueNameBytes = 16383;
constexpr char kHexDigits[] = "0123456789abcdef";

// ---- names ----------------------------------------------------------------------------------

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Folded(std::string_view s) {
    std::string folded(s);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldCase);
    return folded;
}

bool StartsWithFolded(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char a, char b) { return FoldCase(a) == FoldCase(b); });
}

bool HasControlCharacter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// Calls `part` for every non-empty part of a "\"-separated key path.
template <typename F> void ForEachKeyPart(std::string_view path, F part) {
    while (!path.empty()) {
        const std::size_t end = std::min(path.find('\\'), path.size());
        if (end > 0) part(path.substr(0, end));
        path.remove_prefix(std::min(end + 1, path.size()));
    }
}

std::string NormalKeyPath(std::string_view path) {
    std::string normal;
    ForEachKeyPart(path, [&](std::string_view part) {
        if (!normal.empty()) normal += '\\';
        normal += part;
    });
    return normal;
}

// ---- reading the text layout ------------------------------------------------------------------

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimStart(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    s = TrimStart(s);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// What may continue a hex list: hex digits, commas, blanks and a final "\".
bool IsHexListPart(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) {
        return HexDigit(c) >= 0 || c == ',' || c == '\\' || IsBlank(c);
    });
}

// The lines of a text, without their "\n" or "\r\n" ends.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}

    bool Next(std::string_view& line) {
        if (rest_.empty()) return false;
        const std::size_t end = std::min(rest_.find('\n'), rest_.size());
        line = rest_.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return true;
    }

    // The next line when it can continue a hex list; otherwise it stays the next line.
    bool NextHexListPart(std::string_view& line) {
        Lines ahead = *this;
        if (!ahead.Next(line) || !IsHexListPart(line)) return false;
        *this = ahead;
        return true;
    }

private:
    std::string_view rest_;
};

// One to `maxDigits` hex digits and nothing else.
std::optional<std::uint32_t> ParseHexNumber(std::string_view s, std::size_t maxDigits) {
    if (s.empty() || s.size() > maxDigits) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : s) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// "01,ab, 2f": bytes of one or two hex digits, separated by commas; an empty list is no bytes.
std::optional<std::string> ParseHexList(std::string_view list) {
    std::string bytes;
    list = Trim(list);
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const auto byte = ParseHexNumber(Trim(list.substr(0, comma)), 2);
        if (!byte || comma == list.size() - 1) return std::nullopt;
        bytes += static_cast<char>(*byte);
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return bytes;
}

// A quoted text at the start of `s`, \\ and \" being the only escapes; `s` is left after it.
std::optional<std::string> TakeQuoted(std::string_view& s) {
    std::string text;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return text;
        }
        if (c == '\\') {
            if (i + 1 == s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
            c = s[++i];
        }
        text += c;
    }
    return std::nullopt;
}

// REG_EXPAND_SZ data as the file holds it -> as the program uses it; see the header.
std::string ExpandSzFromFile(std::string bytes) {
    if (bytes.size() % 2 == 0 && bytes.ends_with(std::string_view("\0\0", 2)))
        return Utf16LeToUtf8(bytes);
    return bytes;
}

std::string ExpandSzForFile(const std::string& data) {
    return data.ends_with('\0') ? Utf8ToUtf16Le(data) : data;
}

// The data after "=": a quoted text, dword:, or a hex list that may go on over the next lines.
std::optional<RegValue> ParseData(std::string_view data, Lines& lines) {
    if (data.starts_with('"')) {
        auto text = TakeQuoted(data);
        if (!text || !Trim(data).empty()) return std::nullopt;
        return RegValue{{}, RegKind::Sz, *text + '\0'};
    }
    if (StartsWithFolded(data, "dword:")) {
        const auto v = ParseHexNumber(Trim(data.substr(6)), 8);
        if (!v) return std::nullopt;
        return RegValue{{}, RegKind::Dword, DwordData(*v)};
    }
    if (!StartsWithFolded(data, "hex")) return std::nullopt;
    data.remove_prefix(3);
    RegKind kind = RegKind::Binary;
    if (data.starts_with('(')) {
        const std::size_t close = data.find(')');
        const auto number = close == std::string_view::npos
                                ? std::nullopt
                                : ParseHexNumber(data.substr(1, close - 1), 8);
        if (!number) return std::nullopt;
        kind = static_cast<RegKind>(*number);
        data.remove_prefix(close + 1);
    }
    if (!data.starts_with(':')) return std::nullopt;
    std::string list(data.substr(1));
    std::string_view next;
    while (list.ends_with('\\')) {
        list.pop_back();
        if (!lines.NextHexListPart(next)) return std::nullopt;
        list += Trim(next);
    }
    auto bytes = ParseHexList(list);
    if (!bytes) return std::nullopt;
    if (kind == RegKind::ExpandSz) *bytes = ExpandSzFromFile(std::move(*bytes));
    return RegValue{{}, kind, std::move(*bytes)};
}

// "[HKEY_CURRENT_USER\path]" -> "path"; none for another root or an invalid path.
std::optional<std::string_view> ParseKeyLine(std::string_view line) {
    if (!line.ends_with(']') || !StartsWithFolded(line.substr(1), kRoot)) return std::nullopt;
    std::string_view path = line.substr(1 + kRoot.size(), line.size() - 2 - kRoot.size());
    if (!path.empty() && path.front() != '\\') return std::nullopt;
    if (!HiveContent::IsValidKeyPath(path)) return std::nullopt;
    return path;
}

// `"name"=data` or `@=data`.
std::optional<RegValue> ParseValueLine(std::string_view line, Lines& lines) {
    std::string name;
    if (line.starts_with('"')) {
        auto quoted = TakeQuoted(line);
        if (!quoted || !HiveContent::IsValidValueName(*quoted)) return std::nullopt;
        name = std::move(*quoted);
    } else if (line.starts_with('@')) {
        line.remove_prefix(1);
    } else {
        return std::nullopt;
    }
    line = TrimStart(line);
    if (!line.starts_with('=')) return std::nullopt;
    auto value = ParseData(TrimStart(line.substr(1)), lines);
    if (value) value->name = std::move(name);
    return value;
}

// Text that starts with a character and a zero byte is UTF-16LE, whose byte order mark is lost.
bool IsUtf16WithoutMark(std::string_view bytes) {
    return bytes.size() >= 2 && bytes[0] != '\0' && bytes[1] == '\0';
}

// The text of a file as UTF-8, without a byte order mark and the zero characters after its last
// line; `cut` is set when a UTF-16LE file ends in half a unit.
std::string_view DecodedText(std::string_view bytes, std::string& decoded, bool& cut) {
    const bool marked = bytes.starts_with(kUtf16ByteOrderMark);
    if (marked || IsUtf16WithoutMark(bytes)) {
        if (marked) bytes.remove_prefix(kUtf16ByteOrderMark.size());
        cut = cut || bytes.size() % 2 != 0;
        decoded = Utf16LeToUtf8(bytes);
        bytes = decoded;
    } else if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    while (bytes.ends_with('\0'))
        bytes.remove_suffix(1);
    return bytes;
}

// Whether a last line without its line end may have been cut short in a number: dword: needs
// its 8 digits, a hex byte its 2 (what regedit and this program write).
bool MayBeCutShort(std::string_view line) {
    line = Trim(line);
    while (line.ends_with('\r'))
        line.remove_suffix(1);
    std::size_t digits = 0;
    while (digits < line.size() && HexDigit(line[line.size() - 1 - digits]) >= 0)
        ++digits;
    const std::string_view before = line.substr(0, line.size() - digits);
    if (before.size() >= 6 && StartsWithFolded(before.substr(before.size() - 6), "dword:"))
        return digits != 8;
    return (before.empty() || before.ends_with(':') || before.ends_with(',')) && digits == 1;
}

// The text up to its last whole line. A last line without its line end is dropped when the text
// was cut, or when it may have been cut short.
std::string_view WholeLines(std::string_view text, bool cut) {
    const std::size_t lastEnd = text.rfind('\n');
    const std::string_view last = text.substr(lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    if (last.empty() || !(cut || MayBeCutShort(last))) return text;
    return text.substr(0, text.size() - last.size());
}

// ---- writing the text layout ------------------------------------------------------------------

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendHexByte(std::string& out, unsigned char byte) {
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xF];
}

void AppendHexList(std::string& out, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += ',';
        AppendHexByte(out, static_cast<unsigned char>(bytes[i]));
    }
}

bool IsQuotableText(const RegValue& v) {
    return v.kind == RegKind::Sz && v.data.ends_with('\0') &&
           !HasControlCharacter(std::string_view(v.data).substr(0, v.data.size() - 1));
}

void AppendData(std::string& out, const RegValue& v) {
    if (IsQuotableText(v)) {
        AppendQuoted(out, std::string_view(v.data).substr(0, v.data.size() - 1));
    } else if (v.kind == RegKind::Dword && v.data.size() == 4) {
        out += "dword:";
        const std::uint32_t value = DwordValue(v.data);
        for (int shift = 24; shift >= 0; shift -= 8)
            AppendHexByte(out, static_cast<unsigned char>(value >> shift));
    } else {
        out += "hex";
        if (v.kind != RegKind::Binary) {
            std::string number;
            for (auto k = static_cast<std::uint32_t>(v.kind); number.empty() || k != 0; k >>= 4)
                number.insert(number.begin(), kHexDigits[k & 0xF]);
            out += '(' + number + ')';
        }
        out += ':';
        AppendHexList(out, v.kind == RegKind::ExpandSz ? ExpandSzForFile(v.data) : v.data);
    }
}

} // namespace

// ---- HiveContent --------------------------------------------------------------------------------

bool HiveContent::IsValidKeyPath(std::string_view path) {
    bool valid = true;
    ForEachKeyPart(path, [&](std::string_view part) {
        valid = valid && part.size() <= kMaxKeyPartBytes && !HasControlCharacter(part);
    });
    return valid;
}

bool HiveContent::IsValidValueName(std::string_view name) {
    return name.size() <= kMaxValueNameBytes && !HasControlCharacter(name);
}

std::size_t HiveContent::IndexOf(std::string_view path) const {
    const auto it = keyIndex_.find(Folded(NormalKeyPath(path)));
    return it == keyIndex_.end() ? std::string::npos : it->second;
}

bool HiveContent::HasKey(std::string_view path) const {
    return IndexOf(path) != std::string::npos;
}

const RegValue* HiveContent::Find(std::string_view path, std::string_view name) const {
    const std::size_t key = IndexOf(path);
    if (key == std::string::npos) return nullptr;
    const auto it = valueIndex_[key].find(Folded(name));
    return it == valueIndex_[key].end() ? nullptr : &keys_[key].values[it->second];
}

std::pair<std::size_t, bool> HiveContent::Insert(std::string_view path) {
    if (!IsValidKeyPath(path)) throw EHiveError("Invalid key name \"" + std::string(path) + "\"");
    std::string normal = NormalKeyPath(path);
    const auto [it, added] = keyIndex_.try_emplace(Folded(normal), keys_.size());
    if (added) {
        keys_.push_back(Key{std::move(normal), {}});
        valueIndex_.emplace_back();
    }
    return {it->second, added};
}

bool HiveContent::SetAt(std::size_t key, const RegValue& value) {
    std::vector<RegValue>& values = keys_[key].values;
    const auto [it, added] = valueIndex_[key].try_emplace(Folded(value.name), values.size());
    if (added) {
        values.push_back(value);
        return true;
    }
    RegValue& old = values[it->second];
    if (old.kind == value.kind && old.data == value.data) return false;
    old.kind = value.kind;
    old.data = value.data;
    return true;
}

bool HiveContent::AddKey(std::string_view path) {
    return Insert(path).second;
}

bool HiveContent::Set(std::string_view path, const RegValue& value) {
    if (!IsValidValueName(value.name))
        throw EHiveError("Invalid value name \"" + value.name + "\"");
    const auto [key, added] = Insert(path);
    return SetAt(key, value) || added;
}

// ---- text layout ------------------------------------------------------------------------------

ParsedHive ParseHive(std::string_view text) {
    ParsedHive parsed{{}, true};
    // An over-size text is read up to the limit.
    bool cut = text.size() > kMaxHiveFileBytes;
    text = text.substr(0, kMaxHiveFileBytes);
    std::string decoded;
    const std::string_view decodedText = DecodedText(text, decoded, cut);
    const std::string_view whole = WholeLines(decodedText, cut);
    parsed.complete = !cut && whole.size() == decodedText.size();
    Lines lines(whole);
    std::string_view line;
    bool header = true;
    // Where the values of the current key line go; none before the first and under one that
    // could not be read.
    std::optional<std::size_t> key;
    while (lines.Next(line)) {
        line = Trim(line);
        if (std::exchange(header, false)) {
            if (line == kHeader || line == kOldHeader) continue;
            parsed.complete = false;
        }
        if (line.empty() || line.starts_with(';')) continue;
        if (line.starts_with('[')) {
            const auto path = ParseKeyLine(line);
            key = path ? std::optional(parsed.content.Insert(*path).first) : std::nullopt;
            parsed.complete = parsed.complete && path.has_value();
            continue;
        }
        const auto value = ParseValueLine(line, lines);
        if (value && key)
            parsed.content.SetAt(*key, *value);
        else
            parsed.complete = false;
    }
    return parsed;
}

std::string FormatHive(const HiveContent& content) {
    std::string out(kHeader);
    out += "\n\n";
    for (const HiveContent::Key& key : content.Keys()) {
        out += '[';
        out += kRoot;
        if (!key.path.empty()) out += '\\' + key.path;
        out += "]\n";
        for (const RegValue& value : key.values) {
            if (value.name.empty())
                out += '@';
            else
                AppendQuoted(out, value.name);
            out += '=';
            AppendData(out, value);
            out += '\n';
        }
        out += '\n';
    }
    return out;
}

} // namespace menzar
