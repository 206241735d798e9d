/*
 * Checks the two kinds of unit record when they are made and converts values to and from the base
 * unit. The shared constructor runs first and refuses an unregistered family; each derived one
 * then refuses what its own conversions could not work with. The conversions therefore test
 * nothing themselves.
 */
#include "registry/ConvUtils.h"

#include "numtext/NumberText.h"
#include "platform/Extended.h"
#include "registry/ConvUtilsTexts.h"
#include "registry/HandleText.h"

#include <cmath>

namespace menzar {

namespace msg = texts::conv_utils;

// LookupFamily needs a running registry and takes the family lock, so build no record while
// holding the type lock alone.
TConvTypeInfo::TConvTypeInfo(TConvFamily family, std::string description)
    : description_(std::move(description)), family_(family) {
    // Bracketed even for handle 0: the message names the handle, not a family.
    if (LookupFamily(family) == nullptr)
        throw EConversionError(Format(msg::UnknownFamily, {UnknownHandleText(family)}));
}

TConvTypeFactor::TConvTypeFactor(TConvFamily family, std::string description, double factor)
    : TConvTypeInfo(family, std::move(description)), factor_(factor) {
    // The comparison with 0 also catches -0.0, but NaN equals nothing and needs its own test.
    // Negative factors pass.
    if (factor == 0 || std::isnan(factor))
        throw EZeroDivide(Format(msg::ZeroFactor, {Description()}));
}

double TConvTypeFactor::ToBase(double value) const {
    return ext::ToDouble(ext::Mul(value, factor_));
}

double TConvTypeFactor::FromBase(double value) const {
    return ext::ToDouble(ext::Div(value, factor_));
}

TConvTypeProcs::TConvTypeProcs(TConvFamily family, std::string description,
                               TConvFunction toBaseProc, TConvFunction fromBaseProc)
    : TConvTypeInfo(family, std::move(description)), toBaseProc_(toBaseProc),
      fromBaseProc_(fromBaseProc) {
    // A missing function would only show when a value is converted, as a crash.
    if (toBaseProc == nullptr || fromBaseProc == nullptr)
        throw EConversionError(Format(msg::NoConversionFunction, {Description()}));
}

// The pointer cannot be null here, since the constructor throws otherwise.
double TConvTypeProcs::ToBase(double value) const {
    return toBaseProc_(value);
}

double TConvTypeProcs::FromBase(double value) const {
    return fromBaseProc_(value);
}

} // namespace menzar
