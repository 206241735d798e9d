#pragma once
// Writes version blocks in the layout platform/VersionBlock.h reads: the build-time generator
// writes the program's own block with it, and the tests write their fixtures with it.

#include "platform/VersionBlock.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace menzar::versionblock {

using TBytes = std::vector<std::byte>;

// One node: a binary value (wType 0, wValueLength in bytes) or a text value (wType 1,
// wValueLength in UTF-16 units including the terminating zero), and its children.
struct TNode {
    std::string Key;
    std::variant<TBytes, std::string> Value;
    std::vector<TNode> Children;
};

// What a program's version resource says: the root's value (normally a fixed record), one string
// table, and the translation list (none: the block has no VarFileInfo).
struct TResource {
    TBytes FixedInfo;
    std::string StringTable = "040904E4";
    std::vector<std::pair<std::string, std::string>> Strings;
    std::vector<std::uint32_t> Translations = {0x04E40409};
};

// UTF-8 text as UTF-16 units; the text is the program's own and taken to be valid.
inline std::u16string Utf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[i + k]); };
        const std::size_t length = byte(0) < 0x80 ? 1 : byte(0) < 0xE0 ? 2 : byte(0) < 0xF0 ? 3 : 4;
        std::uint32_t c = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (byte(k) & 0x3F);
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

inline void AppendWord(TBytes& out, std::uint32_t word) {
    out.push_back(static_cast<std::byte>(word & 0xFF));
    out.push_back(static_cast<std::byte>(word >> 8 & 0xFF));
}

inline void AppendDWord(TBytes& out, std::uint32_t dword) {
    AppendWord(out, dword & 0xFFFF);
    AppendWord(out, dword >> 16);
}

inline void PadTo4(TBytes& out) {
    out.resize((out.size() + 3) & ~std::size_t{3});
}

// Appends node at a 32-bit aligned position of out.
inline void AppendNode(TBytes& out, const TNode& node) {
    PadTo4(out);
    const std::size_t begin = out.size();
    out.resize(begin + 6);
    for (const char16_t unit : Utf16(node.Key) + u'\0')
        AppendWord(out, unit);
    PadTo4(out);
    std::size_t valueLength = 0;
    if (const auto* text = std::get_if<std::string>(&node.Value)) {
        const std::u16string units = Utf16(*text) + u'\0';
        for (const char16_t unit : units)
            AppendWord(out, unit);
        valueLength = units.size();
    } else {
        const TBytes& bytes = std::get<TBytes>(node.Value);
        out.insert(out.end(), bytes.begin(), bytes.end());
        valueLength = bytes.size();
    }
    for (const TNode& child : node.Children)
        AppendNode(out, child);
    const std::size_t length = out.size() - begin;
    if (length > 0xFFFF || valueLength > 0xFFFF)
        throw std::length_error("version block node too long: " + node.Key);
    TBytes header;
    AppendWord(header, static_cast<std::uint32_t>(length));
    AppendWord(header, static_cast<std::uint32_t>(valueLength));
    AppendWord(header, std::holds_alternative<std::string>(node.Value) ? 1 : 0);
    std::copy(header.begin(), header.end(), out.begin() + static_cast<std::ptrdiff_t>(begin));
}

// A fixed record of the given file version (also the product version), flags mask and flags,
// for an application of unknown operating system.
inline TBytes FixedFileInfo(std::array<std::uint16_t, 4> version, std::uint32_t flagsMask,
                            std::uint32_t flags) {
    std::array<std::uint32_t, FixedFileInfoSize / 4> fields{};
    const auto set = [&fields](TFixedField f, std::uint32_t v) {
        fields[static_cast<std::size_t>(f)] = v;
    };
    const std::uint32_t ms = std::uint32_t{version[0]} << 16 | version[1];
    const std::uint32_t ls = std::uint32_t{version[2]} << 16 | version[3];
    set(TFixedField::Signature, FixedFileInfoSignature);
    set(TFixedField::StrucVersion, FixedFileInfoStrucVersion);
    set(TFixedField::FileVersionMS, ms);
    set(TFixedField::FileVersionLS, ls);
    set(TFixedField::ProductVersionMS, ms);
    set(TFixedField::ProductVersionLS, ls);
    set(TFixedField::FileFlagsMask, flagsMask);
    set(TFixedField::FileFlags, flags);
    set(TFixedField::FileType, 1); // VFT_APP
    TBytes out;
    for (const std::uint32_t field : fields)
        AppendDWord(out, field);
    return out;
}

// A program's resource: the product name and the file version (also as the "FileVersion" text),
// no build flags, one translation (U.S. English, code page 1252).
inline TResource ProgramResource(std::string_view productName,
                                 std::array<std::uint16_t, 4> version) {
    TResource resource;
    resource.FixedInfo = FixedFileInfo(version, 0x3F, 0);
    std::string versionText;
    for (const std::uint16_t part : version)
        versionText += (versionText.empty() ? "" : ".") + std::to_string(part);
    resource.Strings = {{"ProductName", std::string(productName)}, {"FileVersion", versionText}};
    return resource;
}

// The whole block: VS_VERSION_INFO with the fixed record, StringFileInfo (when there are strings)
// and VarFileInfo\Translation (when there are translations).
inline TBytes VersionBlock(const TResource& resource) {
    TNode root{"VS_VERSION_INFO", resource.FixedInfo, {}};
    if (!resource.Strings.empty()) {
        TNode table{resource.StringTable, TBytes{}, {}};
        for (const auto& [name, text] : resource.Strings)
            table.Children.push_back({name, text, {}});
        root.Children.push_back({"StringFileInfo", TBytes{}, {std::move(table)}});
    }
    if (!resource.Translations.empty()) {
        TBytes list;
        for (const std::uint32_t translation : resource.Translations)
            AppendDWord(list, translation);
        root.Children.push_back(
            {"VarFileInfo", TBytes{}, {TNode{"Translation", std::move(list), {}}}});
    }
    TBytes out;
    AppendNode(out, root);
    return out;
}

} // namespace menzar::versionblock
