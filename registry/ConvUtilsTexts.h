/*
 * Holds the wording of the registry's exceptions and handle descriptions; placeholders are filled
 * by position, so their order is tied to the arguments of the Format calls.
 */
#pragma once
// The texts of the conversion registry: its messages and the descriptions of illegal handles.

#include <string_view>

namespace menzar::texts::conv_utils {

inline constexpr std::string_view IllegalFamily = "Illegal family";
inline constexpr std::string_view IllegalType = "Illegal type";
// Filled with "$" and the handle: "[$0000002A]".
inline constexpr std::string_view UnknownHandle = "[%s%.8x]";
inline constexpr std::string_view HexPrefix = "$";

inline constexpr std::string_view DuplicateFamily = "Conversion family (%s) already registered";
// The type's description comes first, then the family's, as RaiseDuplicateType passes them.
inline constexpr std::string_view DuplicateType = "Conversion type (%s) already registered in %s";
// The argument comes from UnknownHandleText and brings its own brackets.
inline constexpr std::string_view UnknownFamily = "Unknown conversion family %s";
inline constexpr std::string_view ZeroFactor = "%s has a factor of zero";
inline constexpr std::string_view IncompatibleTypes = "Incompatible conversion types [%s, %s]";

// HandleTable::NextHandle raises this text and the next one as they are, without Format, so a
// placeholder would not be filled.
inline constexpr std::string_view TooManyFamilies = "Too many conversion families registered";
inline constexpr std::string_view TooManyTypes = "Too many conversion types registered";
inline constexpr std::string_view NoConversionFunction = "%s has no conversion function";
inline constexpr std::string_view NotRunning = "The conversion registry is not running";
inline constexpr std::string_view NoTypeRecord = "No conversion type record to register";

} // namespace menzar::texts::conv_utils
