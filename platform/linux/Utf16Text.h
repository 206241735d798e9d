#pragma once
// UTF-16LE, as registry export files and the REG_EXPAND_SZ data in them hold text, and the UTF-8
// bytes this program keeps texts in.
//
// Any bytes survive the way there and back: Utf16LeToUtf8(Utf8ToUtf16Le(bytes)) == bytes. A byte
// that is not part of well-formed UTF-8 travels as the lone surrogate 0xDC00 + byte
// (U+DC80-U+DCFF), and reads back as that byte; any other lone surrogate reads as its three-byte
// UTF-8 pattern, as UTF-16 text may hold one.

#include <string>
#include <string_view>

namespace menzar {

// Little-endian 16-bit units as UTF-8; an odd last byte is not a unit and is left out.
std::string Utf16LeToUtf8(std::string_view units);

std::string Utf8ToUtf16Le(std::string_view bytes);

} // namespace menzar
