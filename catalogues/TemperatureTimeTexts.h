/*
 * Holds the texts that the temperature and time tables use as family and unit descriptions, each
 * equal to the name of its constant. Lookups by description compare them exactly, so a changed
 * text changes the key under which its unit is found.
 */
#pragma once
// The texts of the Temperature and Time families: family and unit descriptions, fetched when the
// families are registered.

#include <string_view>

namespace menzar::texts::temperature_time {

inline constexpr std::string_view Temperature = "Temperature";
inline constexpr std::string_view Celsius = "Celsius";
inline constexpr std::string_view Kelvin = "Kelvin";
inline constexpr std::string_view Fahrenheit = "Fahrenheit";
inline constexpr std::string_view Rankine = "Rankine";
inline constexpr std::string_view Reaumur = "Reaumur";

inline constexpr std::string_view Time = "Time";
// The capital S inside the word is part of the key.
inline constexpr std::string_view MilliSeconds = "MilliSeconds";
inline constexpr std::string_view Seconds = "Seconds";
inline constexpr std::string_view Minutes = "Minutes";
inline constexpr std::string_view Hours = "Hours";
inline constexpr std::string_view Days = "Days";
inline constexpr std::string_view Weeks = "Weeks";
inline constexpr std::string_view Fortnights = "Fortnights";
inline constexpr std::string_view Months = "Months";
inline constexpr std::string_view Years = "Years";
inline constexpr std::string_view Decades = "Decades";
inline constexpr std::string_view Centuries = "Centuries";
inline constexpr std::string_view Millennia = "Millennia";
// The three date texts sit in the Time family beside the durations, so values of both kinds
// convert through the same base, the day.
inline constexpr std::string_view DateTime = "DateTime";
inline constexpr std::string_view JulianDate = "JulianDate";
inline constexpr std::string_view ModifiedJulianDate = "ModifiedJulianDate";

} // namespace menzar::texts::temperature_time
