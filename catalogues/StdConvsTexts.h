/*
 * Gives four measurement families and their units their texts as compile-time string views, each
 * constant named exactly as its text reads. Such a text is more than a label: it works as a key,
 * because the declaration lookups compare family and unit descriptions with ==, so case, spacing
 * and plural form all count. Every view points at a string literal, which lives as long as the
 * program, so a table row can hold the view without owning a copy. Being inline constexpr, a
 * constant is one object however many sources include the header, and constexpr tables can use it.
 */
#pragma once
// The texts of the Distance, Area, Volume and Mass families: family and unit descriptions,
// fetched when the families are registered.

#include <string_view>

namespace menzar::texts::std_convs {

// Each of the four groups opens with its family text and continues with its units. A catalogue
// that adds units to another's family finds it by this text, so a changed family text must change
// there too.
inline constexpr std::string_view Distance = "Distance";
// From here to Gigameters the units rise in size. A micromicron is a millionth of a micron (1 pm),
// an angstrom is 0.1 nm and a millimicron is a thousandth of a micron (1 nm).
inline constexpr std::string_view Micromicrons = "Micromicrons";
inline constexpr std::string_view Angstroms = "Angstroms";
inline constexpr std::string_view Millimicrons = "Millimicrons";
inline constexpr std::string_view Microns = "Microns";
inline constexpr std::string_view Millimeters = "Millimeters";
inline constexpr std::string_view Centimeters = "Centimeters";
inline constexpr std::string_view Decimeters = "Decimeters";
inline constexpr std::string_view Meters = "Meters";
inline constexpr std::string_view Decameters = "Decameters";
inline constexpr std::string_view Hectometers = "Hectometers";
inline constexpr std::string_view Kilometers = "Kilometers";
inline constexpr std::string_view Megameters = "Megameters";
inline constexpr std::string_view Gigameters = "Gigameters";
inline constexpr std::string_view Inches = "Inches";
inline constexpr std::string_view Feet = "Feet";
inline constexpr std::string_view Yards = "Yards";
inline constexpr std::string_view Miles = "Miles";
// Written without a space, as are all texts of several words here; an exact lookup needs it in
// this form.
inline constexpr std::string_view NauticalMiles = "NauticalMiles";
inline constexpr std::string_view AstronomicalUnits = "AstronomicalUnits";
inline constexpr std::string_view LightYears = "LightYears";
inline constexpr std::string_view Parsecs = "Parsecs";
inline constexpr std::string_view Cubits = "Cubits";
inline constexpr std::string_view Fathoms = "Fathoms";
inline constexpr std::string_view Furlongs = "Furlongs";
inline constexpr std::string_view Hands = "Hands";
inline constexpr std::string_view Paces = "Paces";
inline constexpr std::string_view Rods = "Rods";
// The surveying lengths nest: a chain is 4 rods or 100 links, and 10 chains make a furlong.
inline constexpr std::string_view Chains = "Chains";
inline constexpr std::string_view Links = "Links";
inline constexpr std::string_view Picas = "Picas";
inline constexpr std::string_view Points = "Points";

inline constexpr std::string_view Area = "Area";
// Squaring a length squares its step, so neighbours from here to SquareKilometers differ by 100,
// not by 10.
inline constexpr std::string_view SquareMillimeters = "SquareMillimeters";
inline constexpr std::string_view SquareCentimeters = "SquareCentimeters";
inline constexpr std::string_view SquareDecimeters = "SquareDecimeters";
inline constexpr std::string_view SquareMeters = "SquareMeters";
inline constexpr std::string_view SquareDecameters = "SquareDecameters";
inline constexpr std::string_view SquareHectometers = "SquareHectometers";
inline constexpr std::string_view SquareKilometers = "SquareKilometers";
inline constexpr std::string_view SquareInches = "SquareInches";
inline constexpr std::string_view SquareFeet = "SquareFeet";
inline constexpr std::string_view SquareYards = "SquareYards";
inline constexpr std::string_view SquareMiles = "SquareMiles";
inline constexpr std::string_view Acres = "Acres";
// By definition a centare, an are and a hectare are as large as a square meter, a square decameter
// and a square hectometer. They remain units of their own, and an exact lookup by one text does
// not find the other.
inline constexpr std::string_view Centares = "Centares";
inline constexpr std::string_view Ares = "Ares";
inline constexpr std::string_view Hectares = "Hectares";
inline constexpr std::string_view SquareRods = "SquareRods";

inline constexpr std::string_view Volume = "Volume";
// Neighbours from here to CubicKilometers differ by 1000, the cube of the step between the
// lengths.
inline constexpr std::string_view CubicMillimeters = "CubicMillimeters";
inline constexpr std::string_view CubicCentimeters = "CubicCentimeters";
inline constexpr std::string_view CubicDecimeters = "CubicDecimeters";
inline constexpr std::string_view CubicMeters = "CubicMeters";
inline constexpr std::string_view CubicDecameters = "CubicDecameters";
inline constexpr std::string_view CubicHectometers = "CubicHectometers";
inline constexpr std::string_view CubicKilometers = "CubicKilometers";
inline constexpr std::string_view CubicInches = "CubicInches";
inline constexpr std::string_view CubicFeet = "CubicFeet";
inline constexpr std::string_view CubicYards = "CubicYards";
inline constexpr std::string_view CubicMiles = "CubicMiles";
// The capital L inside the word belongs to the key. A liter is a cubic decimeter, so a milliliter
// is as large as a cubic centimeter and a kiloliter as a cubic meter.
inline constexpr std::string_view MilliLiters = "MilliLiters";
inline constexpr std::string_view CentiLiters = "CentiLiters";
inline constexpr std::string_view DeciLiters = "DeciLiters";
inline constexpr std::string_view Liters = "Liters";
inline constexpr std::string_view DecaLiters = "DecaLiters";
inline constexpr std::string_view HectoLiters = "HectoLiters";
inline constexpr std::string_view KiloLiters = "KiloLiters";
// An area times a depth: an acre of 43560 square feet covered one foot deep is 43560 cubic feet,
// and one inch deep a twelfth of that, 3630.
inline constexpr std::string_view AcreFeet = "AcreFeet";
inline constexpr std::string_view AcreInches = "AcreInches";
inline constexpr std::string_view Cords = "Cords";
// A cord foot is an eighth of a cord: 16 of its 128 cubic feet.
inline constexpr std::string_view CordFeet = "CordFeet";
inline constexpr std::string_view Decisteres = "Decisteres";
// A stere is one cubic meter, so its tenth and its tenfold are 0.1 and 10 cubic meters.
inline constexpr std::string_view Steres = "Steres";
inline constexpr std::string_view Decasteres = "Decasteres";
// Gallons, quarts and pints occur three times, under Fluid, Dry and UK, and differ in size each
// time. The prefix is what keeps the descriptions distinct within the family, so no bare "Gallons"
// exists here.
inline constexpr std::string_view FluidGallons = "FluidGallons";
inline constexpr std::string_view FluidQuarts = "FluidQuarts";
inline constexpr std::string_view FluidPints = "FluidPints";
inline constexpr std::string_view FluidCups = "FluidCups";
inline constexpr std::string_view FluidGills = "FluidGills";
inline constexpr std::string_view FluidOunces = "FluidOunces";
inline constexpr std::string_view FluidTablespoons = "FluidTablespoons";
inline constexpr std::string_view FluidTeaspoons = "FluidTeaspoons";
inline constexpr std::string_view DryGallons = "DryGallons";
inline constexpr std::string_view DryQuarts = "DryQuarts";
inline constexpr std::string_view DryPints = "DryPints";
inline constexpr std::string_view DryPecks = "DryPecks";
inline constexpr std::string_view DryBuckets = "DryBuckets";
inline constexpr std::string_view DryBushels = "DryBushels";
inline constexpr std::string_view UKGallons = "UKGallons";
// Singular, as is UKGill, while the other UK texts are plural; a lookup must use the form given
// here.
inline constexpr std::string_view UKPottle = "UKPottle";
inline constexpr std::string_view UKQuarts = "UKQuarts";
inline constexpr std::string_view UKPints = "UKPints";
inline constexpr std::string_view UKGill = "UKGill";
inline constexpr std::string_view UKOunces = "UKOunces";
inline constexpr std::string_view UKPecks = "UKPecks";
inline constexpr std::string_view UKBuckets = "UKBuckets";
inline constexpr std::string_view UKBushels = "UKBushels";

inline constexpr std::string_view Mass = "Mass";
inline constexpr std::string_view Nanograms = "Nanograms";
inline constexpr std::string_view Micrograms = "Micrograms";
inline constexpr std::string_view Milligrams = "Milligrams";
inline constexpr std::string_view Centigrams = "Centigrams";
inline constexpr std::string_view Decigrams = "Decigrams";
inline constexpr std::string_view Grams = "Grams";
inline constexpr std::string_view Decagrams = "Decagrams";
inline constexpr std::string_view Hectograms = "Hectograms";
inline constexpr std::string_view Kilograms = "Kilograms";
// Three different tons share this family: the metric ton is 1000 kilograms and the long ton 2240
// pounds, so a lookup must name the right one.
inline constexpr std::string_view MetricTons = "MetricTons";
inline constexpr std::string_view Drams = "Drams";
inline constexpr std::string_view Grains = "Grains";
inline constexpr std::string_view Tons = "Tons";
inline constexpr std::string_view LongTons = "LongTons";
// A mass; the ounces of volume are FluidOunces and UKOunces in the Volume family.
inline constexpr std::string_view Ounces = "Ounces";
inline constexpr std::string_view Pounds = "Pounds";
inline constexpr std::string_view Stones = "Stones";

} // namespace menzar::texts::std_convs
