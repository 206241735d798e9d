#pragma once
// What one unit name means to the unit algebra: the declared unit it names, from the unit table
// (names/AliasTable.h) and DeclaredUnits, as its dimension and exact factor.
//
// A name is read, in this order:
//   1. as a declared name as written: a description, symbol or name of the unit table (separators,
//      "²", "³", "µ" and "°" as the name index takes them: "N m" is "N·m"), or a symbol or name
//      of DeclaredUnits but the symbols the clash table gives to the unit table ("F" stays
//      Fahrenheit);
//   2. as a prefix and a symbol that takes it, both exactly as written ("mPa", "µF", "MiB");
//   3. as a declared name ignoring ASCII case ("KG", "mpa" for MPa), never as a prefixed one; a
//      name of one character only as a capital typed for a small letter ("M" for m), since a
//      small letter says its case ("k" is no K).
// The first step that finds anything decides. Readings that give one unit (kW in Power and in
// Heat Flow Rate) are one reading; a unit without an exact definition (a date, an exchange rate)
// is no reading.

#include "algebra/UnitReduction.h"
#include "platform/Exception.h"

#include <string_view>
#include <vector>

namespace menzar {

// A name that names no unit, or several: "unknown unit 'k'", "'MM' may be any of: mm, Mm",
// "'ton' names units of different sizes: Tons (Mass), Tons (Heat Flow Rate)".
class EUnitNameError : public Exception {
public:
    using Exception::Exception;
};

// A name that names no unit at all: "unknown unit 'k'".
class EUnknownUnitName : public EUnitNameError {
public:
    using EUnitNameError::EUnitNameError;
};

struct TUnitReading {
    algebra::TUnitMeasure Measure;
    // A unit of the unit table whose catalogue registers a rounded trade value for it, so that
    // its family's line differs from the algebra's answer.
    bool CatalogueDiffers = false;
    // The declared name that a name read ignoring case stands for, which answers write in its
    // place ("kg" for "KG", "MPa" for "mpa"); empty for a name read as written.
    std::string_view Declared = {};
};

// Raises EUnknownUnitName when the name names no unit, EUnitNameError when it names units of
// different sizes or, ignoring case, several units.
TUnitReading ReadUnitName(std::string_view name);

// A unit of the unit table: its description and what it is.
struct TFamilyUnit {
    std::string_view Description;
    TUnitReading Reading;
};

// The units of the unit table that measure `dimension` and have an exact definition, in table
// order, each description once ("kW" is in two families).
std::vector<TFamilyUnit> FamilyUnitsOf(const algebra::TDimension& dimension);

// Whether the text is a declared name that itself holds a blank or a dot ("sq ft", "fl oz", "N m"
// for N·m), as written or ignoring case; names that only run together are none ("m s" is no ms).
bool IsSpacedName(std::string_view text);

} // namespace menzar
