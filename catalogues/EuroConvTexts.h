/*
 * Names the euro family and its currencies for the table in EuroConv.cpp, which uses these
 * constants for registration and declarations alike. Descriptions must differ within the family,
 * because RegisterEuroType raises an error on a repeated one.
 */
#pragma once
// The texts of the euro catalogue: the family and currency descriptions, fetched when the catalogue
// registers.

#include <string_view>

namespace menzar::texts::euro_conv {

// The family's name; the currency itself is the next constant.
inline constexpr std::string_view Euro = "Euro";
inline constexpr std::string_view EUEuro = "EUEuro";
inline constexpr std::string_view BelgianFrancs = "BelgianFrancs";
inline constexpr std::string_view GermanMarks = "GermanMarks";
inline constexpr std::string_view GreekDrachmas = "GreekDrachmas";
inline constexpr std::string_view SpanishPesetas = "SpanishPesetas";
inline constexpr std::string_view FrenchFrancs = "FrenchFrancs";
inline constexpr std::string_view IrishPounds = "IrishPounds";
inline constexpr std::string_view ItalianLire = "ItalianLire";
inline constexpr std::string_view LuxembourgFrancs = "LuxembourgFrancs";
inline constexpr std::string_view DutchGuilders = "DutchGuilders";
inline constexpr std::string_view AustrianSchillings = "AustrianSchillings";
inline constexpr std::string_view PortugueseEscudos = "PortugueseEscudos";
inline constexpr std::string_view FinnishMarks = "FinnishMarks";
// These last three are the currencies converted at stored rates through formula functions, not by
// a fixed euro factor.
inline constexpr std::string_view USDollars = "USDollars";
inline constexpr std::string_view BritishPounds = "BritishPounds";
inline constexpr std::string_view JapaneseYens = "JapaneseYens";

} // namespace menzar::texts::euro_conv
