/*
 * Holds the family and unit names of the engineering catalogue as compile-time views over string
 * literals, so a view taken from here stays valid for the whole run. Some family names are also
 * lookup keys: the everyday catalogue passes them to EngineeringFamily, which compares the
 * description exactly, and adds its own units to the family it finds. Text typed out by hand
 * elsewhere would stop matching once a name changes here.
 */
#pragma once
// The texts of the engineering catalogue: family and unit descriptions, fetched when the catalogue
// registers. "²", "³", "·" and "°" are single characters (UTF-8).

#include <string_view>

namespace menzar::texts::cust_convs {

inline constexpr std::string_view VolumeFlow = "Volume Flow";
inline constexpr std::string_view CubicMetersPerSecond = "m³/s";
inline constexpr std::string_view CubicMetersPerHour = "m³/hr";
inline constexpr std::string_view CubicFeetPerMinute = "cfm";

inline constexpr std::string_view MassFlow = "Mass Flow";
inline constexpr std::string_view KilogramsPerSecond = "kg/s";
inline constexpr std::string_view PoundsPerSecond = "lb/s";
inline constexpr std::string_view PoundsPerHour = "lb/hr";

inline constexpr std::string_view Conductance = "Conductance";
inline constexpr std::string_view WattsPerSquareMeterKelvin = "W/m²K";
inline constexpr std::string_view BtuPerHourSquareFootFahrenheit = "Btu/hr·ft²·°F";

inline constexpr std::string_view Density = "Density";
inline constexpr std::string_view KilogramsPerCubicMeter = "kg/m³";
inline constexpr std::string_view PoundsPerCubicFoot = "lb/ft³";

inline constexpr std::string_view Enthalpy = "Enthalpy";
inline constexpr std::string_view KilojoulesPerKilogram = "kJ/kg";
inline constexpr std::string_view BtuPerPound = "Btu/lb";

// Kept apart from Power although the everyday catalogue counts both in kW: it looks up each name
// separately and adds watts and megawatts to both families.
inline constexpr std::string_view HeatFlowRate = "Heat Flow Rate";
inline constexpr std::string_view Kilowatts = "kW";
inline constexpr std::string_view BtuPerHour = "Btu/hr";
inline constexpr std::string_view KilocaloriesPerHour = "kCal/hr";
inline constexpr std::string_view RefrigerationTons = "Tons";

inline constexpr std::string_view Power = "Power";
inline constexpr std::string_view Horsepower = "HP";

inline constexpr std::string_view Pressure = "Pressure";
inline constexpr std::string_view Pascals = "Pa";
inline constexpr std::string_view Kilopascals = "kPa";
inline constexpr std::string_view InchesWaterGauge = "IWG";
inline constexpr std::string_view InchesMercury = "InchHG";
inline constexpr std::string_view Bars = "Bar";
inline constexpr std::string_view Atmospheres = "Atm";
inline constexpr std::string_view MetersHead = "m head";
inline constexpr std::string_view FeetHead = "ft head";
// Also a reference for the everyday catalogue, which defines kips per square inch as 1000 times
// the unit with this description.
inline constexpr std::string_view PoundsPerSquareInch = "psi";

inline constexpr std::string_view SpecificHeat = "Specific Heat";
inline constexpr std::string_view KilojoulesPerKilogramKelvin = "kJ/kg·K";
inline constexpr std::string_view BtuPerPoundFahrenheit = "Btu/lb·°F";

inline constexpr std::string_view SpecificVolume = "Specific Volume";
inline constexpr std::string_view CubicMetersPerKilogram = "m³/kg";
inline constexpr std::string_view CubicFeetPerPound = "ft³/lb";

inline constexpr std::string_view Velocity = "Velocity";
inline constexpr std::string_view MetersPerSecond = "m/s";
inline constexpr std::string_view FeetPerSecond = "ft/s";
inline constexpr std::string_view FeetPerMinute = "fpm";

inline constexpr std::string_view Barrels = "barrel";

// The units that the everyday catalogue adds under this name are counted in kilojoules, not
// joules: its kilowatt hour has the factor 3600.
inline constexpr std::string_view Energy = "Energy";
inline constexpr std::string_view Joules = "Joules";
inline constexpr std::string_view Kilojoules = "KJ";
inline constexpr std::string_view BritishThermalUnits = "Btu";

inline constexpr std::string_view ThermalConductivity = "Thermal Conductivity";
inline constexpr std::string_view WattsPerMeterKelvin = "W/mK";
// Differs from the next unit only in inch against foot. One Btu·ft unit equals twelve Btu·in
// units, so swapping the two constants changes a value twelvefold.
inline constexpr std::string_view BtuInchPerHourSquareFootFahrenheit = "Btu·in/h·ft²°F";
inline constexpr std::string_view BtuFootPerHourSquareFootFahrenheit = "Btu·ft/h·ft²°F";

} // namespace menzar::texts::cust_convs
