/*
 * Registers the distance, area, volume, mass, temperature and time families, and can list the same
 * units as plain declarations. The first four are constexpr tables whose rows chain a numeric
 * factor, a factor text, a measure system, spellings and an optional rank; the other two come from
 * TemperatureTime. kFactorFamilies ties each of the four tables to its family row and to the field
 * of handles that receives the registered handle, and registration and declaration both walk it in
 * the same order. startUpCount lets nested start-ups share one registration. The family accessors
 * only read handles, so registration has to come first.
 */
#include "catalogues/StdConvs.h"

#include "catalogues/StdConvsTexts.h"
#include "catalogues/TemperatureTime.h"
#include "catalogues/UnitTable.h"

#include <span>
#include <string_view>
#include <vector>

namespace menzar {
namespace {

namespace t = texts::std_convs;
using enum TMeasureSystem;

// Distance: base "Meters", factors in metres.
constexpr TUnitRow kDistanceTypes[] = {
    Unit(t::Micromicrons, 0.000000000001, "1e-12", Metric)
        .Shown("pm")
        .Called("micromicron|picometer|picometers|picometre|picometres"),
    Unit(t::Angstroms, 0.0000000001, "1e-10", Metric)
        .ShownAnyCase("Å")
        .Called("angstrom|ångström|ångströms"),
    Unit(t::Millimicrons, 0.000000001, "1e-9", Metric)
        .Shown("nm")
        .Called("millimicron|nanometer|nanometers|nanometre|nanometres"),
    Unit(t::Microns, 0.000001, "1e-6", Metric)
        .Shown("µm")
        .Called("micron|micrometer|micrometers|micrometre|micrometres"),
    Unit(t::Millimeters, 0.001, "0.001", Metric)
        .Shown("mm")
        .Called("millimeter|millimetre|millimetres"),
    Unit(t::Centimeters, 0.01, "0.01", Metric)
        .Shown("cm")
        .Called("centimeter|centimetre|centimetres"),
    Unit(t::Decimeters, 0.1, "0.1", Metric).Shown("dm").Called("decimeter|decimetre|decimetres"),
    Unit(t::Meters, 1, "1", Metric).Shown("m").Called("meter|metre|metres").Prefixes("m").Ranked(1),
    Unit(t::Decameters, 10, "10", Metric)
        .Shown("dam")
        .Called("decameter|decametre|decametres|dekameter|dekameters"),
    Unit(t::Hectometers, 100, "100", Metric)
        .Shown("hm")
        .Called("hectometer|hectometre|hectometres"),
    Unit(t::Kilometers, 1000, "1000", Metric)
        .Shown("km")
        .Called("kilometer|kilometre|kilometres")
        .Ranked(3),
    Unit(t::Megameters, 1000000, "1e6", Metric)
        .Shown("Mm")
        .Called("megameter|megametre|megametres"),
    Unit(t::Gigameters, 1000000000, "1e9", Metric)
        .Shown("Gm")
        .Called("gigameter|gigametre|gigametres"),
    Unit(t::Inches, 0.0254, "0.0254", Customary).ShownAnyCase("in").Called("inch"),
    Unit(t::Feet, 0.3048, "0.3048", Customary).ShownAnyCase("ft").Called("foot").Ranked(2),
    Unit(t::Yards, 0.9144, "0.9144", Customary).ShownAnyCase("yd").Called("yard"),
    Unit(t::Miles, 1609.344, "1609.344", Customary)
        .ShownAnyCase("mi")
        .Called("mile|statute mile|statute miles")
        .Ranked(4),
    Unit(t::NauticalMiles, 1852, "1852", Customary)
        .Shown("NM")
        .Called("nmi|nautical mile|nautical miles"),
    Unit(t::AstronomicalUnits, 149598000000, "149597870700", Metric)
        .ShownAnyCase("au")
        .Called("ua|astronomical unit|astronomical units")
        .Trade(),
    Unit(t::LightYears, 9460528404879358, "299792458*86400*365.25", Metric)
        .ShownAnyCase("ly")
        .Called("light year|light years")
        .Trade(),
    Unit(t::Parsecs, 30856802484953068, "149597870700*648000/pi", Metric)
        .ShownAnyCase("pc")
        .Called("parsec")
        .Trade(),
    Unit(t::Cubits, 0.4572, "0.4572", Customary).Called("cubit"),
    Unit(t::Fathoms, 1.8288, "1.8288", Customary).ShownAnyCase("ftm").Called("fathom"),
    Unit(t::Furlongs, 201.168, "201.168", Customary).ShownAnyCase("fur").Called("furlong"),
    Unit(t::Hands, 0.1016, "0.1016", Customary).Called("hand"),
    Unit(t::Paces, 0.762, "0.762", Customary).Called("pace"),
    Unit(t::Rods, 5.0292, "5.0292", Customary)
        .ShownAnyCase("rd")
        .Called("rod|perch|perches|pole|poles"),
    Unit(t::Chains, 20.1168, "20.1168", Customary).ShownAnyCase("ch").Called("chain"),
    Unit(t::Links, 0.201168, "0.201168", Customary).ShownAnyCase("li").Called("link"),
    Unit(t::Picas, 0.0042175176, "0.0042175176", Customary).Called("pica"),
    Unit(t::Points, 0.0003514598, "0.0003514598", Customary).Called("point"),
};

// Area: base "SquareMeters", factors in square metres.
constexpr TUnitRow kAreaTypes[] = {
    Unit(t::SquareMillimeters, 0.000001, "1e-6", Metric)
        .Shown("mm²")
        .Called("sq mm|square millimeter|square millimeters|square millimetre|square millimetres"),
    Unit(t::SquareCentimeters, 0.0001, "1e-4", Metric)
        .Shown("cm²")
        .Called("sq cm|square centimeter|square centimeters|square centimetre|square centimetres"),
    Unit(t::SquareDecimeters, 0.01, "0.01", Metric)
        .Shown("dm²")
        .Called("sq dm|square decimeter|square decimeters|square decimetre|square decimetres"),
    Unit(t::SquareMeters, 1, "1", Metric)
        .Shown("m²")
        .Called("sq m|square meter|square meters|square metre|square metres")
        .Ranked(1),
    Unit(t::SquareDecameters, 100, "100", Metric)
        .Shown("dam²")
        .Called("square decameter|square decameters|square decametre|square decametres"),
    Unit(t::SquareHectometers, 10000, "1e4", Metric)
        .Shown("hm²")
        .Called("square hectometer|square hectometers|square hectometre|square hectometres"),
    Unit(t::SquareKilometers, 1000000, "1e6", Metric)
        .Shown("km²")
        .Called("sq km|square kilometer|square kilometers|square kilometre|square kilometres"),
    Unit(t::SquareInches, 0.00064516, "0.00064516", Customary)
        .ShownAnyCase("in²")
        .Called("sq in|square inch"),
    Unit(t::SquareFeet, 0.09290304, "0.09290304", Customary)
        .ShownAnyCase("ft²")
        .Called("sq ft|square foot")
        .Ranked(2),
    Unit(t::SquareYards, 0.83612736, "0.83612736", Customary)
        .ShownAnyCase("yd²")
        .Called("sq yd|square yard"),
    Unit(t::SquareMiles, 2589988.110336, "2589988.110336", Customary)
        .ShownAnyCase("mi²")
        .Called("sq mi|square mile"),
    Unit(t::Acres, 4046.8564224, "4046.8564224", Customary)
        .ShownAnyCase("ac")
        .Called("acre")
        .Ranked(4),
    Unit(t::Centares, 1, "1", Metric).Shown("ca").Called("centare|centiare|centiares"),
    Unit(t::Ares, 100, "100", Metric).Shown("a").Called("are"),
    Unit(t::Hectares, 10000, "1e4", Metric).Shown("ha").Called("hectare").Ranked(3),
    Unit(t::SquareRods, 25.29285264, "25.29285264", Customary)
        .ShownAnyCase("rd²")
        .Called("sq rd|square rod|square perch|square perches"),
};

// Volume: base "CubicMeters", factors in cubic metres.
constexpr TUnitRow kVolumeTypes[] = {
    Unit(t::CubicMillimeters, 0.000000001, "1e-9", Metric)
        .Shown("mm³")
        .Called("cu mm|cubic millimeter|cubic millimeters|cubic millimetre|cubic millimetres"),
    Unit(t::CubicCentimeters, 0.000001, "1e-6", Metric)
        .Shown("cm³")
        .Called("cc|cu cm|cubic centimeter|cubic centimeters|cubic centimetre|cubic centimetres"),
    Unit(t::CubicDecimeters, 0.001, "0.001", Metric)
        .Shown("dm³")
        .Called("cu dm|cubic decimeter|cubic decimeters|cubic decimetre|cubic decimetres"),
    Unit(t::CubicMeters, 1, "1", Metric)
        .Shown("m³")
        .Called("cu m|cubic meter|cubic meters|cubic metre|cubic metres"),
    Unit(t::CubicDecameters, 1000, "1000", Metric)
        .Shown("dam³")
        .Called("cubic decameter|cubic decameters|cubic decametre|cubic decametres"),
    Unit(t::CubicHectometers, 1000000, "1e6", Metric)
        .Shown("hm³")
        .Called("cubic hectometer|cubic hectometers|cubic hectometre|cubic hectometres"),
    Unit(t::CubicKilometers, 1000000000, "1e9", Metric)
        .Shown("km³")
        .Called("cu km|cubic kilometer|cubic kilometers|cubic kilometre|cubic kilometres"),
    Unit(t::CubicInches, 0.000016387064, "0.000016387064", Customary)
        .ShownAnyCase("in³")
        .Called("cu in|cubic inch"),
    Unit(t::CubicFeet, 0.028316846592, "0.028316846592", Customary)
        .ShownAnyCase("ft³")
        .Called("cu ft|cubic foot"),
    Unit(t::CubicYards, 0.764554857984, "0.764554857984", Customary)
        .ShownAnyCase("yd³")
        .Called("cu yd|cubic yard"),
    Unit(t::CubicMiles, 4168181825.4405794, "1609.344*1609.344*1609.344", Customary)
        .ShownAnyCase("mi³")
        .Called("cu mi|cubic mile"),
    Unit(t::MilliLiters, 0.000001, "1e-6", Metric)
        .Shown("mL")
        .Also("ml")
        .Called("milliliter|millilitre|millilitres")
        .Ranked(1),
    Unit(t::CentiLiters, 0.00001, "1e-5", Metric)
        .Shown("cL")
        .Also("cl")
        .Called("centiliter|centilitre|centilitres"),
    Unit(t::DeciLiters, 0.0001, "1e-4", Metric)
        .Shown("dL")
        .Also("dl")
        .Called("deciliter|decilitre|decilitres"),
    Unit(t::Liters, 0.001, "0.001", Metric)
        .Shown("L")
        .Also("l")
        .Called("liter|litre|litres")
        .Prefixes("L|l")
        .Ranked(2),
    Unit(t::DecaLiters, 0.01, "0.01", Metric)
        .Shown("daL")
        .Also("dal")
        .Called("decaliter|decalitre|decalitres|dekaliter|dekaliters"),
    Unit(t::HectoLiters, 0.1, "0.1", Metric)
        .Shown("hL")
        .Also("hl")
        .Called("hectoliter|hectolitre|hectolitres"),
    Unit(t::KiloLiters, 1, "1", Metric)
        .Shown("kL")
        .Also("kl")
        .Called("kiloliter|kilolitre|kilolitres"),
    Unit(t::AcreFeet, 1233.48183754752, "1233.48183754752", Customary)
        .ShownAnyCase("ac ft")
        .Called("acre foot|acre feet"),
    Unit(t::AcreInches, 102.79015312896, "102.79015312896", Customary)
        .Called("ac in|acre inch|acre inches"),
    Unit(t::Cords, 3.624556363776, "3.624556363776", Customary).ShownAnyCase("cd").Called("cord"),
    Unit(t::CordFeet, 0.453069545472, "0.453069545472", Customary).Called("cord foot|cord feet"),
    Unit(t::Decisteres, 0.1, "0.1", Metric).ShownAnyCase("dst").Called("decistere"),
    Unit(t::Steres, 1, "1", Metric).Called("stere"),
    Unit(t::Decasteres, 10, "10", Metric)
        .ShownAnyCase("dast")
        .Called("decastere|dekastere|dekasteres"),
    Unit(t::FluidGallons, 0.003785411784, "0.003785411784", Customary)
        .ShownAnyCase("gal")
        .Called("US gal|gallon|gallons|US gallon|US gallons|liquid gallon|liquid gallons")
        .Ranked(3),
    Unit(t::FluidQuarts, 0.000946352946, "0.000946352946", Customary)
        .ShownAnyCase("qt")
        .Called("US qt|quart|quarts|US quart|US quarts|liquid quart|liquid quarts"),
    Unit(t::FluidPints, 0.000473176473, "0.000473176473", Customary)
        .ShownAnyCase("pt")
        .Called("US pt|pint|pints|US pint|US pints|liquid pint|liquid pints"),
    Unit(t::FluidCups, 0.0002365882365, "0.0002365882365", Customary)
        .ShownAnyCase("cup")
        .Called("cups|US cup|US cups")
        .Ranked(4),
    Unit(t::FluidGills, 0.00011829411825, "0.00011829411825", Customary)
        .ShownAnyCase("gi")
        .Called("gill|gills|US gill|US gills"),
    Unit(t::FluidOunces, 0.0000295735295625, "0.0000295735295625", Customary)
        .ShownAnyCase("fl oz")
        .Called("US fl oz|fluid ounce|fluid ounces|US fluid ounce|US fluid ounces"),
    Unit(t::FluidTablespoons, 0.00001478676478125, "0.00001478676478125", Customary)
        .ShownAnyCase("tbsp")
        .Called("tablespoon|tablespoons"),
    Unit(t::FluidTeaspoons, 0.00000492892159375, "0.00000492892159375", Customary)
        .ShownAnyCase("tsp")
        .Called("teaspoon|teaspoons"),
    Unit(t::DryGallons, 0.00440488377086, "0.00440488377086", Customary)
        .Called("dry gal|dry gallon|dry gallons"),
    Unit(t::DryQuarts, 0.001101220942715, "0.001101220942715", Customary)
        .Called("dry qt|dry quart|dry quarts"),
    Unit(t::DryPints, 0.0005506104713575, "0.0005506104713575", Customary)
        .Called("dry pt|dry pint|dry pints"),
    Unit(t::DryPecks, 0.00880976754172, "0.00880976754172", Customary)
        .ShownAnyCase("pk")
        .Called("peck|pecks|dry peck|dry pecks"),
    Unit(t::DryBuckets, 0.01761953508344, "0.01761953508344", Customary)
        .Called("bucket|buckets|dry bucket|dry buckets"),
    Unit(t::DryBushels, 0.03523907016688, "0.03523907016688", Customary)
        .ShownAnyCase("bu")
        .Called("bushel|bushels|dry bushel|dry bushels"),
    Unit(t::UKGallons, 0.00454609, "0.00454609", Customary)
        .Called("UK gal|imp gal|UK gallon|UK gallons|imperial gallon|imperial gallons"),
    Unit(t::UKPottle, 0.002273045, "0.002273045", Customary).Called("pottle|pottles|UK pottles"),
    Unit(t::UKQuarts, 0.0011365225, "0.0011365225", Customary)
        .Called("UK qt|UK quart|imperial quart|imperial quarts"),
    Unit(t::UKPints, 0.00056826125, "0.00056826125", Customary)
        .Called("UK pt|UK pint|imperial pint|imperial pints"),
    Unit(t::UKGill, 0.0001420653125, "0.0001420653125", Customary)
        .Called("UK gills|imperial gill|imperial gills"),
    Unit(t::UKOunces, 0.0000284130625, "0.0000284130625", Customary)
        .Called(
            "UK fl oz|UK fluid ounce|UK fluid ounces|imperial fluid ounce|imperial fluid ounces"),
    Unit(t::UKPecks, 0.00909218, "0.00909218", Customary)
        .Called("UK peck|imperial peck|imperial pecks"),
    Unit(t::UKBuckets, 0.01818436, "0.01818436", Customary)
        .Called("UK bucket|imperial bucket|imperial buckets"),
    Unit(t::UKBushels, 0.03636872, "0.03636872", Customary)
        .Called("UK bu|UK bushel|imperial bushel|imperial bushels"),
};

// Mass: base "Grams", factors in grams.
constexpr TUnitRow kMassTypes[] = {
    Unit(t::Nanograms, 0.000000001, "1e-9", Metric)
        .Shown("ng")
        .Called("nanogram|nanogramme|nanogrammes"),
    Unit(t::Micrograms, 0.000001, "1e-6", Metric)
        .Shown("µg")
        .Called("mcg|microgram|microgramme|microgrammes"),
    Unit(t::Milligrams, 0.001, "0.001", Metric)
        .Shown("mg")
        .Called("milligram|milligramme|milligrammes"),
    Unit(t::Centigrams, 0.01, "0.01", Metric)
        .Shown("cg")
        .Called("centigram|centigramme|centigrammes"),
    Unit(t::Decigrams, 0.1, "0.1", Metric).Shown("dg").Called("decigram|decigramme|decigrammes"),
    Unit(t::Grams, 1, "1", Metric).Shown("g").Called("gram|gramme|grammes").Prefixes("g").Ranked(3),
    Unit(t::Decagrams, 10, "10", Metric)
        .Shown("dag")
        .Called("decagram|decagramme|decagrammes|dekagram|dekagrams"),
    Unit(t::Hectograms, 100, "100", Metric)
        .Shown("hg")
        .Called("hectogram|hectogramme|hectogrammes"),
    Unit(t::Kilograms, 1000, "1000", Metric)
        .Shown("kg")
        .Called("kilo|kilos|kilogram|kilogramme|kilogrammes")
        .Ranked(1),
    Unit(t::MetricTons, 1000000, "1e6", Metric)
        .Shown("t")
        .Called("tonne|tonnes|metric ton")
        .Prefixes("t"),
    Unit(t::Drams, 1.7718451953125, "1.7718451953125", Customary).ShownAnyCase("dr").Called("dram"),
    Unit(t::Grains, 0.06479891, "0.06479891", Customary).ShownAnyCase("gr").Called("grain"),
    Unit(t::Tons, 907184.74, "907184.74", Customary)
        .ShownAnyCase("ton")
        .Called("short ton|short tons|US ton|US tons"),
    Unit(t::LongTons, 1016046.9088, "1016046.9088", Customary)
        .Called("long ton|UK ton|UK tons|imperial ton|imperial tons"),
    Unit(t::Ounces, 28.349523125, "28.349523125", Customary)
        .ShownAnyCase("oz")
        .Called("ounce")
        .Ranked(4),
    Unit(t::Pounds, 453.59237, "453.59237", Customary)
        .ShownAnyCase("lb")
        .Called("lbs|lbm|pound")
        .Ranked(2),
    Unit(t::Stones, 6350.29318, "6350.29318", Customary).ShownAnyCase("st").Called("stone"),
};

// One handle per family, each IllegalFamily until the first registration. Unregistering does not
// reset the fields, so a value other than IllegalFamily does not show that the family is
// registered now; startUpCount below 0 does.
struct FamilyHandles {
    // This and the next three fields are written through the pointers in kFactorFamilies, so a new
    // table-driven family needs a field here, a row there and an entry in the list that
    // UnregisterStandardCatalogue walks.
    TConvFamily distance = IllegalFamily;
    TConvFamily area = IllegalFamily;
    TConvFamily volume = IllegalFamily;
    TConvFamily mass = IllegalFamily;
    // Temperature and time have no row in kFactorFamilies. Their fields are handed to
    // RegisterTemperatureAndTime by name instead.
    TConvFamily temperature = IllegalFamily;
    TConvFamily time = IllegalFamily;
};

// Written by the start-up step that registers, read afterwards.
FamilyHandles handles;

// Below 0 while registered: minus the number of start-up steps not yet balanced by a shut-down.
int startUpCount = 0;

// Joins what is needed to register or declare one table-driven family. Registration uses the
// description, the rows and the handle pointer; declaration uses the whole family row and the unit
// rows and leaves the pointer alone.
struct FactorFamily {
    // The last part of the row sizes the family's base unit. It is 1 for metre, square metre and
    // cubic metre, but 1/1000 for mass, whose rows count grams: a pound is 453.59237 g, and times
    // 1/1000 that is 0.45359237 kg. Changing the base of a table means changing this text and
    // every factor in the table together.
    TFamilyRow family;
    // A view that owns nothing. The tables it points to are namespace-scope arrays, so it stays
    // valid for the whole run, and it takes its length from the array, so adding a row needs no
    // count to be updated.
    std::span<const TUnitRow> types;
    // Points to a field of handles. The pointer is constant but its target is not, so a constexpr
    // row can still be used to store a handle at run time. The address is a constant expression
    // only because handles has static storage; moving handles into a function's local scope would
    // break the table.
    TConvFamily* handle;
};

using namespace algebra::dimensions;

// In registration order; the base units are the metre, square metre, cubic metre and gram.
constexpr FactorFamily kFactorFamilies[] = {
    {{t::Distance, Length, "1"}, kDistanceTypes, &handles.distance},
    {{t::Area, Area, "1"}, kAreaTypes, &handles.area},
    {{t::Volume, Volume, "1"}, kVolumeTypes, &handles.volume},
    {{t::Mass, Mass, "1/1000"}, kMassTypes, &handles.mass},
};

} // namespace

// Only the call that finds the count at 0 registers; later ones are just counted. Two calls in a
// row take the count from 0 to -1, with registration, and then to -2, without. Neither the count
// nor the handles are guarded by a lock, so calls must not overlap with each other or with the
// accessors.
void RegisterStandardCatalogue() {
    // The old value is tested and the count is lowered either way, so a call that returns early
    // still has to be balanced by its own shut-down.
    if (startUpCount-- != 0) return;
    // Each handle is stored as soon as its table is registered, in the order distance, area,
    // volume, mass.
    for (const FactorFamily& family : kFactorFamilies)
        *family.handle = RegisterUnitTable(family.family.Description, family.types);
    // Comes after the four tables, just as StandardDeclarations lists temperature and time last.
    // Keep the two functions in step when changing the order.
    RegisterTemperatureAndTime(handles.temperature, handles.time);
}

// Undoes the registration only when the last outstanding start-up is balanced. Calls must pair
// with RegisterStandardCatalogue and come after it: an extra call here would lift the count to 1,
// and the next registration call would then merely bring it back to 0 without registering
// anything.
void UnregisterStandardCatalogue() {
    // The new value is tested here, whereas registration tests the old one. After two start-ups
    // the count goes from -2 to -1 and the function returns; the second shut-down reaches 0 and
    // goes on to remove the families.
    if (++startUpCount != 0) return;
    // The list copies the six current handles and removes them in the order they were registered,
    // not in reverse. It is written out by hand, so a family missing from it would stay registered
    // after the shut-down.
    for (TConvFamily family : {handles.distance, handles.area, handles.volume, handles.mass,
                               handles.temperature, handles.time})
        UnregisterFamily(family);
}

// Builds a flat list in which each family entry is followed by its units, and returns it by value,
// so the caller owns it. It reads the tables rather than handles or startUpCount, so the four
// table-driven families are listed whether or not the catalogue is registered.
std::vector<TDeclaration> StandardDeclarations() {
    std::vector<TDeclaration> declarations;
    // Shared by both loops so that all families get the same layout. It captures the result vector
    // by reference and appends to it, so the order of the calls is the order of the list.
    const auto declare = [&](const TFamilyRow& family, std::span<const TUnitRow> units) {
        // The family has to go in before its units, because position ties a unit to its family: a
        // unit belongs to the nearest family entry before it. Distance is entry 0 with its 31
        // units at 1 to 31, Area is entry 32 with 16 units, and Volume follows at 49.
        declarations.push_back(FamilyDeclaration(family));
        // Rows keep their table order and none are merged, even where sizes agree: cubic metres,
        // kilolitres and steres all have factor 1 and give three entries.
        for (const TUnitRow& unit : units)
            declarations.push_back(UnitDeclaration(unit));
    };
    // Walks the same array as the registration, so a row added to kFactorFamilies shows up in both
    // without further work.
    for (const FactorFamily& family : kFactorFamilies)
        declare(family.family, family.types);
    // These tables carry their own family row and units, so the same lambda serves them. They are
    // appended after Mass.
    for (const TFamilyTable& table : TemperatureAndTimeTables())
        declare(table.Family, table.Units);
    return declarations;
}

// Gives IllegalFamily before the first registration, as do the accessors below. The field is read
// at the time of the call, so ask again after a new start-up rather than keeping a result from
// before the shut-down.
TConvFamily DistanceFamily() {
    return handles.distance;
}
// Area is a family of its own with its own factors, not worked out from distance at run time. The
// two tables have to agree by hand: a foot of 0.3048 m gives a square foot of 0.3048 × 0.3048 =
// 0.09290304 square metres.
TConvFamily AreaFamily() {
    return handles.area;
}
// Liquid, dry, imperial and timber measures share this one family and its cubic metre base, so
// they relate through their factors: 0.003785411784 / 0.000016387064 makes a fluid gallon 231
// cubic inches.
TConvFamily VolumeFamily() {
    return handles.volume;
}
// Factors in this family count grams, not kilograms, so the kilogram row is 1000. A pound is
// 453.59237 / 28.349523125 = 16 ounces.
TConvFamily MassFamily() {
    return handles.mass;
}
// Reads a field that no row of kFactorFamilies fills; it depends on the RegisterTemperatureAndTime
// call at the end of the registration.
TConvFamily TemperatureFamily() {
    return handles.temperature;
}
// Like the temperature handle, this one is available only once the whole registration has run, not
// after the loop over the four tables.
TConvFamily TimeFamily() {
    return handles.time;
}

} // namespace menzar
