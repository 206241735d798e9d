/*
 * Keeps the display strings as inline constexpr views over literals, so includers share one object
 * per name and the views stay valid for the whole run. Blank lines separate the groups by
 * quantity. A group opens with a family name only where the catalogue registers that family
 * itself; the earlier groups hold unit texts alone.
 */
#pragma once
// The texts of the everyday catalogue: its family and unit descriptions, fetched when the
// catalogue registers. "²", "³" and "·" are single characters (UTF-8).

#include <string_view>

namespace menzar::texts::everyday_convs {

inline constexpr std::string_view MilesPerHour = "mph";
inline constexpr std::string_view KilometersPerHour = "km/h";
inline constexpr std::string_view Knots = "knots";

inline constexpr std::string_view WattHours = "Wh";
inline constexpr std::string_view KilowattHours = "kWh";
inline constexpr std::string_view Megajoules = "MJ";
inline constexpr std::string_view Calories = "cal";
inline constexpr std::string_view Kilocalories = "kcal";
inline constexpr std::string_view Therms = "therm";
// The foot comes first here and the pound-force first in the torque text "lbf·ft", which keeps the
// energy and torque units apart although both multiply the same two units.
inline constexpr std::string_view FootPoundsForce = "ft·lbf";

inline constexpr std::string_view Watts = "W";
inline constexpr std::string_view Megawatts = "MW";

inline constexpr std::string_view LitersPerSecond = "L/s";
inline constexpr std::string_view LitersPerMinute = "L/min";
inline constexpr std::string_view CubicMetersPerMinute = "m³/min";
inline constexpr std::string_view GallonsPerMinute = "gpm";

inline constexpr std::string_view Hectopascals = "hPa";
// One millibar equals one hectopascal, 100 Pa, so this and "hPa" are two spellings of the same
// size.
inline constexpr std::string_view Millibars = "mbar";
inline constexpr std::string_view Megapascals = "MPa";
inline constexpr std::string_view MillimetersOfMercury = "mmHg";
inline constexpr std::string_view Torr = "Torr";
// The view's size() counts bytes, not characters: "²" takes two in UTF-8, so this text has 7
// characters and 8 bytes.
inline constexpr std::string_view KilogramsForcePerSquareCentimeter = "kgf/cm²";
inline constexpr std::string_view KipsPerSquareInch = "ksi";

inline constexpr std::string_view Force = "Force";
inline constexpr std::string_view Newtons = "N";
inline constexpr std::string_view Kilonewtons = "kN";
inline constexpr std::string_view PoundsForce = "lbf";
inline constexpr std::string_view KilogramsForce = "kgf";
inline constexpr std::string_view Dynes = "dyn";

inline constexpr std::string_view Torque = "Torque";
inline constexpr std::string_view NewtonMeters = "N·m";
inline constexpr std::string_view KilonewtonMeters = "kN·m";
inline constexpr std::string_view PoundForceFeet = "lbf·ft";
inline constexpr std::string_view PoundForceInches = "lbf·in";
inline constexpr std::string_view KilogramForceMeters = "kgf·m";

inline constexpr std::string_view FuelEconomy = "Fuel Economy";
// Fuel per distance, the reciprocal of the other three: 5 L/100 km is 20 km/L, and a larger number
// means more fuel.
inline constexpr std::string_view LitersPer100Kilometers = "L/100 km";
inline constexpr std::string_view KilometersPerLiter = "km/L";
inline constexpr std::string_view MilesPerUsGallon = "mpg US";
// The gallon must be named because the sizes differ: 30 mpg US is about 36 mpg UK.
inline constexpr std::string_view MilesPerImperialGallon = "mpg UK";

inline constexpr std::string_view Angle = "Angle";
inline constexpr std::string_view Degrees = "Degrees";
inline constexpr std::string_view Radians = "Radians";
inline constexpr std::string_view Gradians = "Gradians";
inline constexpr std::string_view Turns = "Turns";
inline constexpr std::string_view Arcminutes = "Arcminutes";
inline constexpr std::string_view Arcseconds = "Arcseconds";

} // namespace menzar::texts::everyday_convs
