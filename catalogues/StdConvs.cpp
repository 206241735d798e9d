#include "catalogues/StdConvs.h"

#include "catalogues/StdConvsTexts.h"
#include "catalogues/TemperatureTime.h"
#include "catalogues/UnitTable.h"

#include <span>
#include <string_view>

namespace menzar {
namespace {

namespace t = texts::std_convs;

// Distance: base "Meters", factors in metres.
constexpr TUnitRow kDistanceTypes[] = {
    {t::Micromicrons, 0.000000000001},
    {t::Angstroms, 0.0000000001},
    {t::Millimicrons, 0.000000001},
    {t::Microns, 0.000001},
    {t::Millimeters, 0.001},
    {t::Centimeters, 0.01},
    {t::Decimeters, 0.1},
    {t::Meters, 1},
    {t::Decameters, 10},
    {t::Hectometers, 100},
    {t::Kilometers, 1000},
    {t::Megameters, 1000000},
    {t::Gigameters, 1000000000},
    {t::Inches, 0.0254},
    {t::Feet, 0.3048},
    {t::Yards, 0.9144},
    {t::Miles, 1609.344},
    {t::NauticalMiles, 1852},
    {t::AstronomicalUnits, 149598000000},
    {t::LightYears, 9460528404879358},
    {t::Parsecs, 30856802484953068},
    {t::Cubits, 0.4572},
    {t::Fathoms, 1.8288},
    {t::Furlongs, 201.168},
    {t::Hands, 0.1016},
    {t::Paces, 0.762},
    {t::Rods, 5.0292},
    {t::Chains, 20.1168},
    {t::Links, 0.201168},
    {t::Picas, 0.0042175176},
    {t::Points, 0.0003514598},
};

// Area: base "SquareMeters", factors in square metres.
constexpr TUnitRow kAreaTypes[] = {
    {t::SquareMillimeters, 0.000001},
    {t::SquareCentimeters, 0.0001},
    {t::SquareDecimeters, 0.01},
    {t::SquareMeters, 1},
    {t::SquareDecameters, 100},
    {t::SquareHectometers, 10000},
    {t::SquareKilometers, 1000000},
    {t::SquareInches, 0.00064516},
    {t::SquareFeet, 0.09290304},
    {t::SquareYards, 0.83612736},
    {t::SquareMiles, 2589988.110336},
    {t::Acres, 4046.8564224},
    {t::Centares, 1},
    {t::Ares, 100},
    {t::Hectares, 10000},
    {t::SquareRods, 25.29285264},
};

// Volume: base "CubicMeters", factors in cubic metres.
constexpr TUnitRow kVolumeTypes[] = {
    {t::CubicMillimeters, 0.000000001},
    {t::CubicCentimeters, 0.000001},
    {t::CubicDecimeters, 0.001},
    {t::CubicMeters, 1},
    {t::CubicDecameters, 1000},
    {t::CubicHectometers, 1000000},
    {t::CubicKilometers, 1000000000},
    {t::CubicInches, 0.000016387064},
    {t::CubicFeet, 0.028316846592},
    {t::CubicYards, 0.764554857984},
    {t::CubicMiles, 4168181825.4405794},
    {t::MilliLiters, 0.000001},
    {t::CentiLiters, 0.00001},
    {t::DeciLiters, 0.0001},
    {t::Liters, 0.001},
    {t::DecaLiters, 0.01},
    {t::HectoLiters, 0.1},
    {t::KiloLiters, 1},
    {t::AcreFeet, 1233.48183754752},
    {t::AcreInches, 102.79015312896},
    {t::Cords, 3.624556363776},
    {t::CordFeet, 0.453069545472},
    {t::Decisteres, 0.1},
    {t::Steres, 1},
    {t::Decasteres, 10},
    {t::FluidGallons, 0.003785411784},
    {t::FluidQuarts, 0.000946352946},
    {t::FluidPints, 0.000473176473},
    {t::FluidCups, 0.0002365882365},
    {t::FluidGills, 0.00011829411825},
    {t::FluidOunces, 0.0000295735295625},
    {t::FluidTablespoons, 0.00001478676478125},
    {t::FluidTeaspoons, 0.00000492892159375},
    {t::DryGallons, 0.00440488377086},
    {t::DryQuarts, 0.001101220942715},
    {t::DryPints, 0.0005506104713575},
    {t::DryPecks, 0.00880976754172},
    {t::DryBuckets, 0.01761953508344},
    {t::DryBushels, 0.03523907016688},
    {t::UKGallons, 0.00454609},
    {t::UKPottle, 0.002273045},
    {t::UKQuarts, 0.0011365225},
    {t::UKPints, 0.00056826125},
    {t::UKGill, 0.0001420653125},
    {t::UKOunces, 0.0000284130625},
    {t::UKPecks, 0.00909218},
    {t::UKBuckets, 0.01818436},
    {t::UKBushels, 0.03636872},
};

// Mass: base "Grams", factors in grams.
constexpr TUnitRow kMassTypes[] = {
    {t::Nanograms, 0.000000001}, {t::Micrograms, 0.000001},   {t::Milligrams, 0.001},
    {t::Centigrams, 0.01},       {t::Decigrams, 0.1},         {t::Grams, 1},
    {t::Decagrams, 10},          {t::Hectograms, 100},        {t::Kilograms, 1000},
    {t::MetricTons, 1000000},    {t::Drams, 1.7718451953125}, {t::Grains, 0.06479891},
    {t::Tons, 907184.74},        {t::LongTons, 1016046.9088}, {t::Ounces, 28.349523125},
    {t::Pounds, 453.59237},      {t::Stones, 6350.29318},
};

struct FamilyHandles {
    TConvFamily distance = IllegalFamily;
    TConvFamily area = IllegalFamily;
    TConvFamily volume = IllegalFamily;
    TConvFamily mass = IllegalFamily;
    TConvFamily temperature = IllegalFamily;
    TConvFamily time = IllegalFamily;
};

// Written by the start-up step that registers, read afterwards.
FamilyHandles handles;

// Below 0 while registered: minus the number of start-up steps not yet balanced by a shut-down.
int startUpCount = 0;

struct FactorFamily {
    std::string_view description;
    std::span<const TUnitRow> types;
    TConvFamily* handle;
};

// In registration order.
constexpr FactorFamily kFactorFamilies[] = {
    {t::Distance, kDistanceTypes, &handles.distance},
    {t::Area, kAreaTypes, &handles.area},
    {t::Volume, kVolumeTypes, &handles.volume},
    {t::Mass, kMassTypes, &handles.mass},
};

} // namespace

void RegisterStandardCatalogue() {
    if (startUpCount-- != 0) return;
    for (const FactorFamily& family : kFactorFamilies)
        *family.handle = RegisterUnitTable(family.description, family.types);
    RegisterTemperatureAndTime(handles.temperature, handles.time);
}

void UnregisterStandardCatalogue() {
    if (++startUpCount != 0) return;
    for (TConvFamily family : {handles.distance, handles.area, handles.volume, handles.mass,
                               handles.temperature, handles.time})
        UnregisterFamily(family);
}

TConvFamily DistanceFamily() {
    return handles.distance;
}
TConvFamily AreaFamily() {
    return handles.area;
}
TConvFamily VolumeFamily() {
    return handles.volume;
}
TConvFamily MassFamily() {
    return handles.mass;
}
TConvFamily TemperatureFamily() {
    return handles.temperature;
}
TConvFamily TimeFamily() {
    return handles.time;
}

} // namespace menzar
