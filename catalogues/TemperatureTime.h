#pragma once
// The Temperature and Time families of the standard catalogue, registered by its start-up step
// right after Mass.

#include "catalogues/UnitTable.h"
#include "registry/ConvUtils.h"

#include <span>

namespace menzar {

// Registers Temperature with its five scales, then Time with its fifteen types.
void RegisterTemperatureAndTime(TConvFamily& temperature, TConvFamily& time);

// The two families' tables, Temperature first.
std::span<const TFamilyTable> TemperatureAndTimeTables();

// The temperature scales to and from degrees Celsius. 273.15 and 459.67 stay in extended
// precision; each result is formed in extended precision and rounded to a double on return, and
// where one scale builds on Fahrenheit the value passed between them is a double.
double CelsiusFromKelvin(double k);
double KelvinFromCelsius(double c);
double CelsiusFromFahrenheit(double f);
double FahrenheitFromCelsius(double c);
double CelsiusFromRankine(double r);
double RankineFromCelsius(double c);
double CelsiusFromReaumur(double q);
double ReaumurFromCelsius(double c);

} // namespace menzar
