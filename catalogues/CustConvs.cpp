#include "catalogues/CustConvs.h"

#include "catalogues/CustConvsTexts.h"
#include "catalogues/StdConvs.h"
#include "registry/ConvUtils.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace menzar {

namespace {

namespace c = texts::cust_convs;

// One step of the registering table: a family, a factor type of the family registered last, or a
// factor type of the standard Volume family. A factor is the number of base units in one unit.
enum class TStepKind { Family, Type, StandardVolumeType };

struct TStep {
    TStepKind Kind;
    std::string_view Description;
    double Factor;
};

constexpr TStep Family(std::string_view description) {
    return {TStepKind::Family, description, 0};
}

constexpr TStep Type(std::string_view description, double factor) {
    return {TStepKind::Type, description, factor};
}

constexpr TStep StandardVolumeType(std::string_view description, double factor) {
    return {TStepKind::StandardVolumeType, description, factor};
}

// A factor written 1/x below is the exact quotient rounded once to a double. For 1/2.205 and
// 1/3.281 that is one unit in the last place above the double division 1.0 / x.
constexpr TStep Steps[] = {
    Family(c::VolumeFlow),
    Type(c::CubicMetersPerSecond, 1),
    Type(c::CubicMetersPerHour, 0.0002777777777777778),  // 1/3600
    Type(c::CubicFeetPerMinute, 0.00047192071731949034), // 1/2119
    Family(c::MassFlow),
    Type(c::KilogramsPerSecond, 1),
    Type(c::PoundsPerSecond, 0.45351473922902497),  // 1/2.205
    Type(c::PoundsPerHour, 0.00012597631645250694), // 1/7938
    Family(c::Conductance),
    Type(c::WattsPerSquareMeterKelvin, 1),
    Type(c::BtuPerHourSquareFootFahrenheit, 5.678),
    Family(c::Density),
    Type(c::KilogramsPerCubicMeter, 1),
    Type(c::PoundsPerCubicFoot, 16.02),
    Family(c::Enthalpy),
    Type(c::KilojoulesPerKilogram, 1),
    Type(c::BtuPerPound, 2.326),
    Family(c::HeatFlowRate),
    Type(c::Kilowatts, 1),
    Type(c::BtuPerHour, 0.0002929973630237328),          // 1/3413
    Type(c::KilocaloriesPerHour, 0.0011630611770179111), // 1/859.8
    Type(c::RefrigerationTons, 3.516),
    Family(c::Power),
    Type(c::Kilowatts, 1),
    Type(c::Horsepower, 0.7457),
    Family(c::Pressure),
    Type(c::Pascals, 1),
    Type(c::Kilopascals, 1000),
    Type(c::InchesWaterGauge, 249.09),
    Type(c::InchesMercury, 3386),
    Type(c::Bars, 100000),
    Type(c::Atmospheres, 101325),
    Type(c::MetersHead, 9806),
    Type(c::FeetHead, 2989),
    Type(c::PoundsPerSquareInch, 6895),
    Family(c::SpecificHeat),
    Type(c::KilojoulesPerKilogramKelvin, 1),
    Type(c::BtuPerPoundFahrenheit, 4.187),
    Family(c::SpecificVolume),
    Type(c::CubicMetersPerKilogram, 1),
    Type(c::CubicFeetPerPound, 0.062421972534332085), // 1/16.02
    Family(c::Velocity),
    Type(c::MetersPerSecond, 1),
    Type(c::FeetPerSecond, 0.3047851264858275),  // 1/3.281
    Type(c::FeetPerMinute, 0.00508001016002032), // 1/196.85
    StandardVolumeType(c::Barrels, 0.159),       // cubic meters
    Family(c::Energy),
    Type(c::Joules, 0.001),
    Type(c::Kilojoules, 1),
    Type(c::BritishThermalUnits, 1.055),
    Family(c::ThermalConductivity),
    Type(c::WattsPerMeterKelvin, 1),
    Type(c::BtuInchPerHourSquareFootFahrenheit, 0.1442),
    Type(c::BtuFootPerHourSquareFootFahrenheit, 1.731),
};

constexpr auto FamilyCount = std::ranges::count(Steps, TStepKind::Family, &TStep::Kind);

// The handles of the catalogue's own families, in registration order, kept for the shut-down.
std::array<TConvFamily, FamilyCount> families{};

// The place of a family's handle in families[], found in the table while compiling.
consteval std::size_t FamilyIndex(std::string_view description) {
    std::size_t index = 0;
    for (const TStep& step : Steps) {
        if (step.Kind != TStepKind::Family) continue;
        if (step.Description == description) return index;
        ++index;
    }
    throw "not a family of this catalogue";
}

} // namespace

void RegisterEngineeringCatalogue() {
    std::size_t registered = 0;
    TConvFamily current = IllegalFamily;
    for (const TStep& step : Steps) {
        switch (step.Kind) {
        case TStepKind::Family:
            current = families[registered++] = RegisterFamily(step.Description);
            break;
        case TStepKind::Type:
            RegisterFactorType(current, step.Description, step.Factor);
            break;
        case TStepKind::StandardVolumeType:
            RegisterFactorType(VolumeFamily(), step.Description, step.Factor);
            break;
        }
    }
}

void UnregisterEngineeringCatalogue() {
    for (TConvFamily& family : families) {
        UnregisterFamily(family);
        family = IllegalFamily;
    }
}

TConvFamily VolumeFlowFamily() {
    return families[FamilyIndex(c::VolumeFlow)];
}
TConvFamily HeatFlowRateFamily() {
    return families[FamilyIndex(c::HeatFlowRate)];
}
TConvFamily PowerFamily() {
    return families[FamilyIndex(c::Power)];
}
TConvFamily PressureFamily() {
    return families[FamilyIndex(c::Pressure)];
}
TConvFamily VelocityFamily() {
    return families[FamilyIndex(c::Velocity)];
}
TConvFamily EnergyFamily() {
    return families[FamilyIndex(c::Energy)];
}

} // namespace menzar
