#include "catalogues/EverydayConvs.h"

#include "catalogues/CustConvs.h"
#include "catalogues/EverydayConvsTexts.h"
#include "catalogues/UnitTable.h"
#include "platform/Extended.h"
#include "registry/ConvUtils.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace menzar {

namespace {

namespace e = texts::everyday_convs;

// Fuel economy, based on kilometres per litre. Each conversion below the base's own forms its
// result in extended precision and rounds it once to a double.

double Unchanged(double kmPerLiter) {
    return kmPerLiter;
}

// Litres per 100 km and kilometres per litre are 100 over each other, both ways. A zero on
// either side is a division by zero (EZeroDivide), so the line fails instead of showing an
// infinity.
double HundredOver(double value) {
    return ext::ToDouble(ext::Div(100, value));
}

constexpr double KmPerLiterPerMpgUs = 0.42514370743027202; // 1.609344 / 3.785411784
constexpr double KmPerLiterPerMpgUk = 0.35400618993464711; // 1.609344 / 4.54609

// Miles per gallon is a fixed multiple of kilometres per litre: the multiple is the exact quotient
// of a mile in kilometres over a gallon in litres rounded once to a double, applied as a factor
// type applies its factor. The multiple is passed by reference, which every compiler takes as a
// template argument (a double itself needs a newer one).
template <const double& KmPerLiterPerMpg> double KmPerLiterFromMpg(double mpg) {
    return ext::ToDouble(ext::Mul(mpg, KmPerLiterPerMpg));
}

template <const double& KmPerLiterPerMpg> double MpgFromKmPerLiter(double kmPerLiter) {
    return ext::ToDouble(ext::Div(kmPerLiter, KmPerLiterPerMpg));
}

// One step of the registering table: the engineering family the following units go into, a family
// of this catalogue that the following units go into, or a unit of the family named last.
struct TStep {
    TConvFamily (*EngineeringFamily)() = nullptr;
    std::string_view OwnFamily;
    TUnitRow Unit;
};

constexpr TStep Into(TConvFamily (*engineeringFamily)()) {
    return {engineeringFamily, {}, {}};
}

constexpr TStep Family(std::string_view description) {
    return {nullptr, description, {}};
}

constexpr TStep Type(std::string_view description, double factor) {
    return {nullptr, {}, {description, factor}};
}

constexpr TStep Type(std::string_view description, TConvFunction toBase, TConvFunction fromBase) {
    return {nullptr, {}, Formula(description, toBase, fromBase)};
}

// A factor is the number of base units in one unit: the exact value of the definition (NIST SP
// 811, BIPM) rounded once to a double. Where that value is worked out from other definitions, the
// comment gives the working.
constexpr TStep Steps[] = {
    Into(VelocityFamily), // m/s
    Type(e::MilesPerHour, 0.44704),
    Type(e::KilometersPerHour, 0.27777777777777779), // 1 / 3.6
    Type(e::Knots, 0.51444444444444448),             // 1852 / 3600
    Into(EnergyFamily),                              // kJ
    Type(e::WattHours, 3.6),
    Type(e::KilowattHours, 3600),
    Type(e::Megajoules, 1000),
    Type(e::Calories, 0.0041868), // international table calorie
    Type(e::Kilocalories, 4.1868),
    Type(e::Therms, 105480.4),                       // US therm
    Type(e::FootPoundsForce, 0.0013558179483314004), // 0.3048 m × 4.4482216152605 N / 1000
    Into(PowerFamily),                               // kW
    Type(e::Watts, 0.001),
    Type(e::Megawatts, 1000),
    Into(HeatFlowRateFamily), // kW
    Type(e::Watts, 0.001),
    Type(e::Megawatts, 1000),
    Into(VolumeFlowFamily), // m³/s
    Type(e::LitersPerSecond, 0.001),
    Type(e::LitersPerMinute, 1.6666666666666667e-05),    // 1 / 60000
    Type(e::CubicMetersPerMinute, 0.016666666666666666), // 1 / 60
    Type(e::GallonsPerMinute, 6.30901964e-05),           // US gallon 0.003785411784 m³ / 60
    Into(PressureFamily),                                // Pa
    Type(e::Hectopascals, 100),
    Type(e::Millibars, 100),
    Type(e::Megapascals, 1000000),
    Type(e::MillimetersOfMercury, 133.322387415),
    Type(e::Torr, 133.32236842105263), // 101325 / 760
    Type(e::KilogramsForcePerSquareCentimeter, 98066.5),
    Type(e::KipsPerSquareInch, 6894757.2931683613), // 4.4482216152605 N / 0.00064516 m² × 1000
    Family(e::Force),
    Type(e::Newtons, 1),
    Type(e::Kilonewtons, 1000),
    Type(e::PoundsForce, 4.4482216152605),
    Type(e::KilogramsForce, 9.80665),
    Type(e::Dynes, 1e-05),
    Family(e::Torque),
    Type(e::NewtonMeters, 1),
    Type(e::KilonewtonMeters, 1000),
    Type(e::PoundForceFeet, 1.3558179483314004),   // 4.4482216152605 × 0.3048, exact
    Type(e::PoundForceInches, 0.1129848290276167), // 4.4482216152605 × 0.0254, exact
    Type(e::KilogramForceMeters, 9.80665),
    Family(e::FuelEconomy), // base km/L; litres per 100 km is its reciprocal, so all are formulas
    Type(e::LitersPer100Kilometers, &HundredOver, &HundredOver),
    Type(e::KilometersPerLiter, &Unchanged, &Unchanged),
    Type(e::MilesPerUsGallon, &KmPerLiterFromMpg<KmPerLiterPerMpgUs>,
         &MpgFromKmPerLiter<KmPerLiterPerMpgUs>),
    Type(e::MilesPerImperialGallon, &KmPerLiterFromMpg<KmPerLiterPerMpgUk>,
         &MpgFromKmPerLiter<KmPerLiterPerMpgUk>),
    Family(e::Angle),
    Type(e::Degrees, 1),
    Type(e::Radians, 57.295779513082323), // 180 / π
    Type(e::Gradians, 0.9),
    Type(e::Turns, 360),
    Type(e::Arcminutes, 0.016666666666666666),   // 1 / 60
    Type(e::Arcseconds, 0.00027777777777777778), // 1 / 3600
};

// What the registration added, for the unregistration: the units put into engineering families,
// and the catalogue's own families (whose units go with them).
std::vector<TConvType> addedTypes;
std::vector<TConvFamily> ownFamilies;
bool registered = false;

void RegisterSteps() {
    addedTypes.reserve(std::size(Steps));
    ownFamilies.reserve(std::size(Steps));
    TConvFamily family = IllegalFamily;
    bool engineering = false;
    for (const TStep& step : Steps) {
        if (step.EngineeringFamily) {
            family = step.EngineeringFamily();
            engineering = true;
        } else if (!step.OwnFamily.empty()) {
            ownFamilies.push_back(family = RegisterFamily(step.OwnFamily));
            engineering = false;
        } else {
            const TConvType type = RegisterUnit(family, step.Unit);
            if (engineering) addedTypes.push_back(type);
        }
    }
}

} // namespace

void RegisterEverydayCatalogue() {
    if (registered) return;
    try {
        RegisterSteps();
    } catch (...) {
        UnregisterEverydayCatalogue();
        throw;
    }
    registered = true;
}

void UnregisterEverydayCatalogue() {
    for (TConvType type : addedTypes)
        UnregisterType(type);
    for (TConvFamily family : ownFamilies)
        UnregisterFamily(family);
    addedTypes.clear();
    ownFamilies.clear();
    registered = false;
}

bool EverydayCatalogueRegistered() {
    return registered;
}

} // namespace menzar
