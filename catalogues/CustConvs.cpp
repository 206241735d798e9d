/*
 * Holds one ordered compile-time table of measurement families and their units, and either
 * registers it with the conversion registry or turns it into a list of declarations. A unit row
 * doesn't name its family: it belongs to the last family row above it, so the order of the table
 * carries meaning. The exception is a row bound for the standard Volume family, which has to be
 * available before this catalogue is registered. Registration keeps the handle of each family it
 * creates in a file-wide array, which both the shut-down and the lookup by description depend on.
 * The declarations are built from the table alone and need no earlier registration.
 */
#include "catalogues/CustConvs.h"

#include "catalogues/CustConvsTexts.h"
#include "catalogues/StdConvs.h"
#include "catalogues/StdConvsTexts.h"
#include "catalogues/UnitTable.h"
#include "registry/ConvUtils.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace menzar {

namespace {

namespace c = texts::cust_convs;

// One step of the registering table: a family, a unit of the family registered last, or a unit of
// the standard Volume family. A factor is the number of base units in one unit.
enum class TStepKind { Family, Type, StandardVolumeType };

// Kind decides which of the two rows counts: Family for a family step, Unit for the other two
// kinds. The unused row is left value-initialized, so check Kind before reading either.
struct TStep {
    TStepKind Kind;
    TFamilyRow Family;
    // Carries the factor twice, as a double and as an expression in text, and the two need not be
    // equal. PoundsPerSquareInch has 6895 beside 0.45359237*9.80665/0.00064516, which is about
    // 6894.757.
    TUnitRow Unit;
};

// Starts a new group: the Type steps below it, up to the next Family step, go into this family.
constexpr TStep Family(TFamilyRow family) {
    return {TStepKind::Family, family, {}};
}

// Records no family, so moving such a row past a Family step changes where the unit is registered.
// The same unit can therefore stand under two families, as Kilowatts does under HeatFlowRate and
// again under Power.
constexpr TStep Type(TUnitRow unit) {
    return {TStepKind::Type, {}, unit};
}

// Doesn't open a group. Barrels stands between the Velocity units and the Energy family, and
// Velocity is still the current family after it.
constexpr TStep StandardVolumeType(TUnitRow unit) {
    return {TStepKind::StandardVolumeType, {}, unit};
}

using namespace algebra::dimensions;
using enum TMeasureSystem;

// A factor written 1/x below is the exact quotient rounded once to a double. For 1/2.205 and
// 1/3.281 that is one unit in the last place above the double division 1.0 / x.
constexpr TStep Steps[] = {
    Family({c::VolumeFlow, Volume / Time, "1"}),
    Type(Unit(c::CubicMetersPerSecond, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("cumec|cu m/s|m³/sec|cubic meters per second|cubic metres per second")
             .Ranked(1)),
    Type(Unit(c::CubicMetersPerHour, 0.0002777777777777778, "1/3600", Metric)
             .ShownAsDescribed()
             .Called("m³/h|cu m/hr|cubic meters per hour|cubic metres per hour")
             .Ranked(3)), // 1/3600
    Type(Unit(c::CubicFeetPerMinute, 0.00047192071731949034, "0.028316846592/60", Customary)
             .ShownAsDescribed()
             .Called("ft³/min|cu ft/min|cubic feet per minute")
             .Ranked(2)
             .Trade()), // 1/2119
    Family({c::MassFlow, Mass / Time, "1"}),
    Type(Unit(c::KilogramsPerSecond, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("kg/sec|kilograms per second")
             .Ranked(1)),
    Type(Unit(c::PoundsPerSecond, 0.45351473922902497, "0.45359237", Customary)
             .ShownAsDescribed()
             .Called("lb/sec|lbm/s|pounds per second")
             .Ranked(2)
             .Trade()), // 1/2.205
    Type(Unit(c::PoundsPerHour, 0.00012597631645250694, "0.45359237/3600", Customary)
             .ShownAsDescribed()
             .Called("lb/h|lbm/h|lbm/hr|pph|pounds per hour")
             .Ranked(3)
             .Trade()), // 1/7938
    Family({c::Conductance, Power / (Area * Temperature), "1"}),
    Type(Unit(c::WattsPerSquareMeterKelvin, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("W/(m²·K)")
             .Ranked(1)),
    Type(Unit(c::BtuPerHourSquareFootFahrenheit, 5.678, "1055.05585262/3600/0.09290304*9/5",
              Customary)
             .ShownAsDescribed()
             .Called("Btu/(h·ft²·°F)|Btu/h·ft²·°F")
             .Ranked(2)
             .Trade()),
    Family({c::Density, Mass / Volume, "1"}),
    Type(Unit(c::KilogramsPerCubicMeter, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("kilograms per cubic meter|kilograms per cubic metre")
             .Ranked(1)),
    Type(Unit(c::PoundsPerCubicFoot, 16.02, "0.45359237/0.028316846592", Customary)
             .ShownAsDescribed()
             .Called("pcf|pounds per cubic foot")
             .Ranked(2)
             .Trade()),
    Family({c::Enthalpy, Energy / Mass, "1000"}),
    Type(Unit(c::KilojoulesPerKilogram, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("kilojoules per kilogram")
             .Ranked(1)),
    Type(Unit(c::BtuPerPound, 2.326, "2.326", Customary)
             .ShownAsDescribed()
             .Called("Btu/lbm|Btu per pound")
             .Ranked(2)),
    Family({c::HeatFlowRate, Power, "1000"}),
    Type(Unit(c::Kilowatts, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("kilowatt|kilowatts")
             .Ranked(1)),
    Type(Unit(c::BtuPerHour, 0.0002929973630237328, "1055.05585262/3600/1000", Customary)
             .ShownAsDescribed()
             .Called("Btu/h|Btuh|Btu per hour")
             .Ranked(2)
             .Trade()), // 1/3413
    Type(Unit(c::KilocaloriesPerHour, 0.0011630611770179111, "4.1868/3600", Metric)
             .ShownAsDescribed()
             .Called("kcal/h|kilocalories per hour")
             .Trade()), // 1/859.8
    Type(Unit(c::RefrigerationTons, 3.516, "12000*1055.05585262/3600/1000", Customary)
             .Shown("TR")
             .Called("ton|refrigeration ton|refrigeration tons|tons of refrigeration")
             .Ranked(3)
             .Trade()),
    Family({c::Power, Power, "1000"}),
    Type(Unit(c::Kilowatts, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("kilowatt|kilowatts")
             .Ranked(1)),
    Type(Unit(c::Horsepower, 0.7457, "550*0.3048*0.45359237*9.80665/1000", Customary)
             .ShownAsDescribed()
             .Called("horsepower|bhp")
             .Ranked(2)
             .Trade()),
    Family({c::Pressure, Pressure, "1"}),
    Type(Unit(c::Pascals, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("pascal|pascals")
             .Prefixes("Pa")
             .Ranked(4)),
    Type(Unit(c::Kilopascals, 1000, "1000", Metric)
             .ShownAsDescribed()
             .Called("kilopascal|kilopascals")
             .Ranked(1)),
    Type(Unit(c::InchesWaterGauge, 249.09, "0.0254*9806.65", Customary)
             .ShownAnyCase("inH₂O")
             .Called("inH2O|in wg|inches of water|inches water gauge")
             .Trade()),
    Type(Unit(c::InchesMercury, 3386, "0.0254*13595.1*9.80665", Customary)
             .ShownAnyCase("inHg")
             .Called("inches of mercury")
             .Trade()),
    Type(Unit(c::Bars, 100000, "100000", Metric)
             .Shown("bar")
             .Called("bars")
             .Prefixes("bar")
             .Ranked(3)),
    Type(Unit(c::Atmospheres, 101325, "101325", Metric)
             .ShownAnyCase("atm")
             .Called("atmosphere|atmospheres|standard atmosphere")),
    Type(Unit(c::MetersHead, 9806, "9806.65", Metric)
             .ShownAnyCase("mH₂O")
             .Called("mH2O|meters of water|metres of water")
             .Trade()),
    Type(Unit(c::FeetHead, 2989, "0.3048*9806.65", Customary)
             .ShownAnyCase("ftH₂O")
             .Called("ftH2O|feet of water|feet head")
             .Trade()),
    Type(Unit(c::PoundsPerSquareInch, 6895, "0.45359237*9.80665/0.00064516", Customary)
             .ShownAsDescribed()
             .Called("lbf/in²|pounds per square inch")
             .Ranked(2)
             .Trade()),
    Family({c::SpecificHeat, Energy / (Mass * Temperature), "1000"}),
    Type(Unit(c::KilojoulesPerKilogramKelvin, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("kJ/(kg·K)")
             .Ranked(1)),
    Type(Unit(c::BtuPerPoundFahrenheit, 4.187, "4.1868", Customary)
             .ShownAsDescribed()
             .Called("Btu/(lb·°F)")
             .Ranked(2)
             .Trade()),
    Family({c::SpecificVolume, Volume / Mass, "1"}),
    Type(Unit(c::CubicMetersPerKilogram, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("cubic meters per kilogram|cubic metres per kilogram")
             .Ranked(1)),
    Type(Unit(c::CubicFeetPerPound, 0.062421972534332085, "0.028316846592/0.45359237", Customary)
             .ShownAsDescribed()
             .Called("cu ft/lb|cubic feet per pound")
             .Ranked(2)
             .Trade()), // 1/16.02
    Family({c::Velocity, Length / Time, "1"}),
    Type(Unit(c::MetersPerSecond, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("m/sec|meters per second|metres per second")
             .Ranked(3)),
    Type(Unit(c::FeetPerSecond, 0.3047851264858275, "0.3048", Customary)
             .ShownAsDescribed()
             .Called("fps|ft/sec|feet per second")
             .Ranked(5)
             .Trade()), // 1/3.281
    Type(Unit(c::FeetPerMinute, 0.00508001016002032, "0.3048/60", Customary)
             .ShownAsDescribed()
             .Called("ft/min|feet per minute")
             .Trade()), // 1/196.85
    StandardVolumeType(Unit(c::Barrels, 0.159, "42*0.003785411784", Customary)
                           .ShownAnyCase("bbl")
                           .Called("barrels|oil barrel|oil barrels")
                           .Trade()), // cubic meters
    Family({c::Energy, Energy, "1000"}),
    Type(Unit(c::Joules, 0.001, "0.001", Metric).Shown("J").Called("joule").Prefixes("J")),
    Type(Unit(c::Kilojoules, 1, "1", Metric).Shown("kJ").Called("kilojoule|kilojoules").Ranked(1)),
    Type(Unit(c::BritishThermalUnits, 1.055, "1.05505585262", Customary)
             .ShownAsDescribed()
             .Called("Btus|British thermal unit|British thermal units")
             .Ranked(3)
             .Trade()),
    Family({c::ThermalConductivity, Power / (Length * Temperature), "1"}),
    Type(Unit(c::WattsPerMeterKelvin, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("W/(m·K)")
             .Ranked(1)),
    Type(Unit(c::BtuInchPerHourSquareFootFahrenheit, 0.1442,
              "1055.05585262*0.0254/3600/0.09290304*9/5", Customary)
             .ShownAsDescribed()
             .Called("Btu·in/(h·ft²·°F)")
             .Ranked(2)
             .Trade()),
    Type(Unit(c::BtuFootPerHourSquareFootFahrenheit, 1.731,
              "1055.05585262*0.3048/3600/0.09290304*9/5", Customary)
             .ShownAsDescribed()
             .Called("Btu·ft/(h·ft²·°F)")
             .Ranked(3)
             .Trade()),
};

// Counted from the table at compile time through the projection on Kind, so a new Family step
// enlarges the handle array by itself. The present table gives 13.
constexpr auto FamilyCount = std::ranges::count(Steps, TStepKind::Family, &TStep::Kind);

// The handles of the catalogue's own families, in registration order, kept for the shut-down.
std::array<TConvFamily, FamilyCount> families{};

} // namespace

// Walks the table once from top to bottom. Call UnregisterEngineeringCatalogue before running this
// again, because a second pass writes over the stored handles and the first families could no
// longer be reached through them. The array is written without a lock here, so no lookup may run
// at the same time.
void RegisterEngineeringCatalogue() {
    // Index of the next free handle slot. It moves only on Family steps, the same ones FamilyCount
    // counts, so it can't run past the end of the array.
    std::size_t registered = 0;
    // Stays illegal until the first Family step, so the table has to begin with a family. A Type
    // step placed before it would be registered under IllegalFamily.
    TConvFamily current = IllegalFamily;
    for (const TStep& step : Steps) {
        switch (step.Kind) {
        case TStepKind::Family:
            // The handle goes to two places: current, for the units that follow, and the array,
            // for the shut-down. VolumeFlow lands in families[0], MassFlow in families[1], and so
            // on in table order.
            current = families[registered++] = RegisterFamily(step.Family.Description);
            break;
        case TStepKind::Type:
            RegisterUnit(current, step.Unit);
            break;
        case TStepKind::StandardVolumeType:
            // Asks the standard catalogue for the handle and leaves current alone, so this family
            // never enters the array and isn't unregistered with the others.
            RegisterUnit(VolumeFamily(), step.Unit);
            break;
        }
    }
}

// Removes the families in the order they were registered. Barrels isn't taken out here, because it
// sits in the standard Volume family, whose handle this catalogue doesn't hold.
void UnregisterEngineeringCatalogue() {
    for (TConvFamily& family : families) {
        UnregisterFamily(family);
        // Clears the slot so that a later lookup can't hand out the handle of a family that is
        // gone.
        family = IllegalFamily;
    }
}

// Follows the same table as the registration, so a row added there shows up in both. The result
// keeps table order, with one entry per step except for a standard Volume step, which gives two.
std::vector<TDeclaration> EngineeringDeclarations() {
    std::vector<TDeclaration> declarations;
    for (const TStep& step : Steps) {
        switch (step.Kind) {
        case TStepKind::Family:
            declarations.push_back(FamilyDeclaration(step.Family));
            break;
        case TStepKind::Type:
            declarations.push_back(UnitDeclaration(step.Unit));
            break;
        case TStepKind::StandardVolumeType:
            // Names the target family first, since by position alone Barrels would follow the
            // Velocity units. Nothing switches back afterwards, so keep a Family step next after
            // such a row, as Energy is now. A Type step there would be registered in Velocity but
            // listed after the Volume entry.
            declarations.push_back(IntoDeclaration(texts::std_convs::Volume));
            declarations.push_back(UnitDeclaration(step.Unit));
            break;
        }
    }
    return declarations;
}

// Compares the description the registry gives for each stored handle, in registration order, and
// returns the first exact match; another case or spelling doesn't match. Once the catalogue is
// unregistered each slot holds IllegalFamily, so even a match could return nothing else.
TConvFamily EngineeringFamily(std::string_view description) {
    for (const TConvFamily family : families)
        if (FamilyDescription(family) == description) return family;
    // Also the answer for the standard Volume family, although this catalogue adds a unit to it:
    // only the catalogue's own handles are searched.
    return IllegalFamily;
}

} // namespace menzar
