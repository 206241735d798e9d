#include "catalogues/EverydayConvs.h"

#include "catalogues/CustConvs.h"
#include "catalogues/CustConvsTexts.h"
#include "catalogues/EverydayConvsTexts.h"
#include "catalogues/UnitTable.h"
#include "platform/Extended.h"
#include "registry/ConvUtils.h"

#include <iterator>
#include <mutex>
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
    std::string_view EngineeringFamily;
    TFamilyRow OwnFamily;
    TUnitRow Unit;
};

constexpr TStep Into(std::string_view engineeringFamily) {
    return {engineeringFamily, {}, {}};
}

constexpr TStep Family(TFamilyRow family) {
    return {{}, family, {}};
}

constexpr TStep Type(TUnitRow unit) {
    return {{}, {}, unit};
}

namespace c = texts::cust_convs;
using namespace algebra::dimensions;
using enum TMeasureSystem;

// A factor is the number of base units in one unit: the exact value of the definition (NIST SP
// 811, BIPM) rounded once to a double. Where that value is worked out from other definitions, the
// comment gives the working.
constexpr TStep Steps[] = {
    Into(c::Velocity), // m/s
    Type(Unit(e::MilesPerHour, 0.44704, "0.44704", Customary)
             .ShownAsDescribed()
             .Called("mi/h|miles per hour")
             .Ranked(2)),
    Type(Unit(e::KilometersPerHour, 0.27777777777777779, "1/3.6", Metric)
             .ShownAsDescribed()
             .Called("kph|kmph|km/hr|kilometers per hour|kilometres per hour")
             .Ranked(1)), // 1 / 3.6
    Type(Unit(e::Knots, 0.51444444444444448, "1852/3600", Customary)
             .ShownAnyCase("kt")
             .Called("knot")
             .Ranked(4)), // 1852 / 3600
    Into(c::Energy),      // kJ
    Type(Unit(e::WattHours, 3.6, "3.6", Metric)
             .ShownAsDescribed()
             .Called("watt hour|watt hours")
             .Prefixes("Wh")),
    Type(Unit(e::KilowattHours, 3600, "3600", Metric)
             .ShownAsDescribed()
             .Called("kilowatt hour|kilowatt hours")
             .Ranked(2)),
    Type(Unit(e::Megajoules, 1000, "1000", Metric)
             .ShownAsDescribed()
             .Called("megajoule|megajoules")),
    Type(Unit(e::Calories, 0.0041868, "0.0041868", Metric)
             .ShownAsDescribed()
             .Called("calorie|calories")
             .Prefixes("cal")), // international table calorie
    Type(Unit(e::Kilocalories, 4.1868, "4.1868", Metric)
             .ShownAsDescribed()
             .Called("kilocalorie|kilocalories")
             .Ranked(4)),
    Type(Unit(e::Therms, 105480.4, "105480.4", Customary)
             .ShownAnyCase("thm")
             .Called("therms")), // US therm
    // 0.3048 m × 4.4482216152605 N / 1000
    Type(
        Unit(e::FootPoundsForce, 0.0013558179483314004, "0.3048*0.45359237*9.80665/1000", Customary)
            .ShownAsDescribed()
            .Called("ft·lb|foot pound|foot pounds|foot pound force")),
    Into(c::Power), // kW
    Type(Unit(e::Watts, 0.001, "0.001", Metric)
             .ShownAsDescribed()
             .Called("watt|watts")
             .Prefixes("W")
             .Ranked(3)),
    Type(Unit(e::Megawatts, 1000, "1000", Metric)
             .ShownAsDescribed()
             .Called("megawatt|megawatts")
             .Ranked(4)),
    Into(c::HeatFlowRate), // kW
    Type(Unit(e::Watts, 0.001, "0.001", Metric).ShownAsDescribed().Called("watt|watts")),
    Type(Unit(e::Megawatts, 1000, "1000", Metric).ShownAsDescribed().Called("megawatt|megawatts")),
    Into(c::VolumeFlow), // m³/s
    Type(Unit(e::LitersPerSecond, 0.001, "0.001", Metric)
             .ShownAsDescribed()
             .Called("lps|liters per second|litres per second")),
    Type(Unit(e::LitersPerMinute, 1.6666666666666667e-05, "0.001/60", Metric)
             .ShownAsDescribed()
             .Called("lpm|liters per minute|litres per minute")), // 1 / 60000
    Type(Unit(e::CubicMetersPerMinute, 0.016666666666666666, "1/60", Metric)
             .ShownAsDescribed()
             .Called("cu m/min|cubic meters per minute|cubic metres per minute")), // 1 / 60
    Type(Unit(e::GallonsPerMinute, 6.30901964e-05, "0.003785411784/60", Customary)
             .ShownAsDescribed()
             .Called("gal/min|US gpm|gallons per minute")), // US gallon 0.003785411784 m³ / 60
    Into(c::Pressure),                                      // Pa
    Type(Unit(e::Hectopascals, 100, "100", Metric)
             .ShownAsDescribed()
             .Called("hectopascal|hectopascals")),
    Type(Unit(e::Millibars, 100, "100", Metric).ShownAsDescribed().Called("mb|millibar|millibars")),
    Type(Unit(e::Megapascals, 1000000, "1e6", Metric)
             .ShownAsDescribed()
             .Called("megapascal|megapascals")),
    Type(Unit(e::MillimetersOfMercury, 133.322387415, "133.322387415", Metric)
             .ShownAsDescribed()
             .Called("millimeters of mercury|millimetres of mercury")),
    Type(Unit(e::Torr, 133.32236842105263, "101325/760", Metric)
             .ShownAsDescribed()
             .Called("torrs")), // 101325 / 760
    Type(Unit(e::KilogramsForcePerSquareCentimeter, 98066.5, "98066.5", Metric)
             .ShownAsDescribed()
             .Called("at|kg/cm²|technical atmosphere|technical atmospheres")),
    // A thousand psi, as its name says, so that the family's lines agree with psi's trade value.
    Type(MultipleOf(e::KipsPerSquareInch, 1000, c::PoundsPerSquareInch,
                    "1000*0.45359237*9.80665/0.00064516", Customary)
             .ShownAsDescribed()
             .Called("kip/in²|kips per square inch")
             .Trade()),
    Family({e::Force, Force, "1"}),
    Type(Unit(e::Newtons, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("newton|newtons")
             .Prefixes("N")
             .Ranked(1)),
    Type(Unit(e::Kilonewtons, 1000, "1000", Metric)
             .ShownAsDescribed()
             .Called("kilonewton|kilonewtons")
             .Ranked(4)),
    Type(Unit(e::PoundsForce, 4.4482216152605, "0.45359237*9.80665", Customary)
             .ShownAsDescribed()
             .Called("pound force|pounds force")
             .Ranked(2)),
    Type(Unit(e::KilogramsForce, 9.80665, "9.80665", Metric)
             .ShownAsDescribed()
             .Called("kp|kilogram force|kilograms force|kilopond|kiloponds")
             .Ranked(3)),
    Type(Unit(e::Dynes, 1e-05, "1e-5", Metric).ShownAsDescribed().Called("dyne|dynes")),
    Family({e::Torque, Energy, "1"}),
    Type(Unit(e::NewtonMeters, 1, "1", Metric)
             .ShownAsDescribed()
             .Called("newton meter|newton meters|newton metre|newton metres")
             .Ranked(1)),
    Type(Unit(e::KilonewtonMeters, 1000, "1000", Metric)
             .ShownAsDescribed()
             .Called("kilonewton meter|kilonewton meters|kilonewton metre|kilonewton metres")),
    Type(Unit(e::PoundForceFeet, 1.3558179483314004, "0.45359237*9.80665*0.3048", Customary)
             .ShownAsDescribed()
             .Called("lb·ft|pound foot|pound feet|pound force foot")
             .Ranked(2)), // 4.4482216152605 × 0.3048, exact
    Type(Unit(e::PoundForceInches, 0.1129848290276167, "0.45359237*9.80665*0.0254", Customary)
             .ShownAsDescribed()
             .Called("lb·in|in·lbf|in·lb|pound inch|pound inches|pound force inch|inch pound|inch "
                     "pounds")
             .Ranked(3)), // 4.4482216152605 × 0.0254, exact
    Type(Unit(e::KilogramForceMeters, 9.80665, "9.80665", Metric)
             .ShownAsDescribed()
             .Called("kilogram force meter|kilogram force metre")),
    Family({e::FuelEconomy, One / Area,
            "1000000"}), // base km/L; litres per 100 km is its reciprocal, so all are formulas
    Type(Formula(e::LitersPer100Kilometers, &HundredOver, &HundredOver, "", Metric)
             .ShownAsDescribed()
             .Called("liters per 100 km|litres per 100 km")
             .Ranked(1)),
    Type(Formula(e::KilometersPerLiter, &Unchanged, &Unchanged, "1", Metric)
             .ShownAsDescribed()
             .Called("kmpl|kilometers per liter|kilometres per litre")
             .Ranked(3)),
    Type(Formula(e::MilesPerUsGallon, &KmPerLiterFromMpg<KmPerLiterPerMpgUs>,
                 &MpgFromKmPerLiter<KmPerLiterPerMpgUs>, "1.609344/3.785411784", Customary)
             .ShownAnyCase("mpg")
             .Called("US mpg|miles per gallon|miles per US gallon")
             .Ranked(2)),
    Type(Formula(e::MilesPerImperialGallon, &KmPerLiterFromMpg<KmPerLiterPerMpgUk>,
                 &MpgFromKmPerLiter<KmPerLiterPerMpgUk>, "1.609344/4.54609", Customary)
             .ShownAsDescribed()
             .Called("UK mpg|imperial mpg|miles per imperial gallon")
             .Ranked(4)),
    Family({e::Angle, Angle, "pi/180"}),
    Type(Unit(e::Degrees, 1, "1", Metric).ShownAnyCase("°").Called("deg|degree").Ranked(1)),
    Type(Unit(e::Radians, 57.295779513082323, "180/pi", Metric)
             .Shown("rad")
             .Called("radian")
             .Prefixes("rad")
             .Ranked(2)), // 180 / π
    Type(Unit(e::Gradians, 0.9, "0.9", Metric)
             .ShownAnyCase("gon")
             .Called("grad|grads|gradian|gons")),
    Type(Unit(e::Turns, 360, "360", Neither)
             .ShownAnyCase("rev")
             .Called("revs|revolution|revolutions|turn")
             .Ranked(3)),
    Type(Unit(e::Arcminutes, 0.016666666666666666, "1/60", Metric)
             .ShownAnyCase("′")
             .Called("arcmin|arcminute|minute of arc|minutes of arc")), // 1 / 60
    Type(Unit(e::Arcseconds, 0.00027777777777777778, "1/3600", Metric)
             .ShownAnyCase("″")
             .Called("arcsec|arcsecond|second of arc|seconds of arc")), // 1 / 3600
};

// What the first registration added, hidden and shown again by the later ones: the units put into
// engineering families, and the catalogue's own families (whose units are hidden with them).
// Guarded by `stateLock`, so that the catalogue is turned on and off whole also from several
// threads.
std::mutex stateLock;
std::vector<TConvType> addedTypes;
std::vector<TConvFamily> ownFamilies;
bool registered = false;

void RegisterSteps() {
    addedTypes.reserve(std::size(Steps));
    ownFamilies.reserve(std::size(Steps));
    TConvFamily family = IllegalFamily;
    bool engineering = false;
    for (const TStep& step : Steps) {
        if (!step.EngineeringFamily.empty()) {
            family = EngineeringFamily(step.EngineeringFamily);
            engineering = true;
        } else if (!step.OwnFamily.Description.empty()) {
            ownFamilies.push_back(family = RegisterFamily(step.OwnFamily.Description));
            engineering = false;
        } else {
            const TConvType type = RegisterUnit(family, step.Unit);
            if (engineering) addedTypes.push_back(type);
        }
    }
}

void HideAll() {
    for (TConvType type : addedTypes)
        HideType(type);
    for (TConvFamily family : ownFamilies)
        HideFamily(family);
}

// Removes what this registration added; an earlier one's hidden records are not touched, since
// after a restart of the registry their handles may name other units.
void RemoveAll() {
    for (TConvType type : addedTypes)
        UnregisterType(type);
    for (TConvFamily family : ownFamilies)
        UnregisterFamily(family);
    addedTypes.clear();
    ownFamilies.clear();
}

// Shows what an earlier registration hid. False when the registry no longer holds all of it (it
// was restarted, or an engineering family went); what it showed is then hidden again, as on a
// failure.
bool ShowAll() {
    std::size_t types = 0;
    std::size_t families = 0;
    const auto hideShown = [&] {
        for (std::size_t i = 0; i < types; ++i)
            HideType(addedTypes[i]);
        for (std::size_t i = 0; i < families; ++i)
            HideFamily(ownFamilies[i]);
    };
    try {
        while (types < addedTypes.size() && ShowType(addedTypes[types]))
            ++types;
        if (types == addedTypes.size())
            while (families < ownFamilies.size() && ShowFamily(ownFamilies[families]))
                ++families;
    } catch (...) {
        hideShown();
        throw;
    }
    if (types == addedTypes.size() && families == ownFamilies.size()) return true;
    hideShown();
    return false;
}

} // namespace

void RegisterEverydayCatalogue() {
    const std::lock_guard guard(stateLock);
    if (registered) return;
    if (addedTypes.empty() || !ShowAll()) {
        addedTypes.clear();
        ownFamilies.clear();
        try {
            RegisterSteps();
        } catch (...) {
            RemoveAll();
            throw;
        }
    }
    registered = true;
}

void UnregisterEverydayCatalogue() {
    const std::lock_guard guard(stateLock);
    if (!registered) return;
    HideAll();
    registered = false;
}

std::vector<TDeclaration> EverydayDeclarations() {
    std::vector<TDeclaration> declarations;
    for (const TStep& step : Steps) {
        if (!step.EngineeringFamily.empty())
            declarations.push_back(IntoDeclaration(step.EngineeringFamily));
        else if (!step.OwnFamily.Description.empty())
            declarations.push_back(FamilyDeclaration(step.OwnFamily));
        else
            declarations.push_back(UnitDeclaration(step.Unit));
    }
    return declarations;
}

bool EverydayCatalogueRegistered() {
    const std::lock_guard guard(stateLock);
    return registered;
}

} // namespace menzar
