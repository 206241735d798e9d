#pragma once
// The conversion registry: the process-wide store of measurement families and their types
// (units). Catalogues register families and types at start-up and unregister them at shut-down;
// the converter lists them, describes them and converts values between two types of one family
// through the family's base unit.
//
// Handles count up from 1 in registration order (families and types separately) and are never
// reused. All operations are safe for concurrent readers and writers (two re-entrant
// multi-reader, single-writer locks, family lock before type lock).
//
// Look-ups by handle index a table; a registration, a look-up by description or a family's
// unregistration costs O(log n) comparisons per record, and each list comes out already in its
// order, so no work grows faster than n log n with the size of a family.

#include "platform/Exception.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

using TConvFamily = std::uint16_t;
using TConvType = std::uint16_t;

inline constexpr TConvFamily IllegalFamily = 0;
inline constexpr TConvType IllegalType = 0;

using TConvFamilyArray = std::vector<TConvFamily>;
using TConvTypeArray = std::vector<TConvType>;

// A plain function from double to double: the building block of formula types.
using TConvFunction = double (*)(double);

// Every registry failure except the zero factor, which raises EZeroDivide.
class EConversionError : public Exception {
public:
    using Exception::Exception;
};

class TConvFamilyInfo {
public:
    TConvFamilyInfo(std::string description, TConvFamily handle)
        : description_(std::move(description)), handle_(handle) {}
    const std::string& Description() const noexcept { return description_; }
    TConvFamily Handle() const noexcept { return handle_; }

private:
    std::string description_;
    TConvFamily handle_;
};

// A unit of one family. Construction fails with EConversionError ("Unknown conversion family
// [$XXXXXXXX]") unless the family is registered at that moment.
class TConvTypeInfo {
public:
    virtual ~TConvTypeInfo() = default;
    TConvTypeInfo(const TConvTypeInfo&) = delete;
    TConvTypeInfo& operator=(const TConvTypeInfo&) = delete;

    // A value in this unit expressed in the family's base unit, and back.
    virtual double ToBase(double value) const = 0;
    virtual double FromBase(double value) const = 0;

    const std::string& Description() const noexcept { return description_; }
    TConvFamily Family() const noexcept { return family_; }
    TConvType Handle() const noexcept { return handle_; } // 0 until registered

protected:
    TConvTypeInfo(TConvFamily family, std::string description);

private:
    friend bool RegisterType(std::unique_ptr<TConvTypeInfo>& info, TConvType& type);
    std::string description_;
    TConvFamily family_;
    TConvType handle_ = IllegalType;
};

// A fixed multiple of the base unit: ToBase(x) = x * Factor, FromBase(x) = x / Factor, each formed
// in extended precision and rounded to a double. A zero (either sign) or NaN factor is refused with
// EZeroDivide ("<description> has a factor of zero"), after the family check.
class TConvTypeFactor : public TConvTypeInfo {
public:
    TConvTypeFactor(TConvFamily family, std::string description, double factor);
    double ToBase(double value) const override;
    double FromBase(double value) const override;
    double Factor() const noexcept { return factor_; }

private:
    double factor_;
};

// A unit given by two conversion functions. Their results are not checked; a missing function is
// refused with EConversionError ("<description> has no conversion function").
class TConvTypeProcs : public TConvTypeInfo {
public:
    TConvTypeProcs(TConvFamily family, std::string description, TConvFunction toBaseProc,
                   TConvFunction fromBaseProc);
    double ToBase(double value) const override;
    double FromBase(double value) const override;

private:
    TConvFunction toBaseProc_;
    TConvFunction fromBaseProc_;
};

// Process lifetime of the one registry. Start creates the family lock, then the type lock, with
// empty tables and both counters at 0; Stop runs ClearRegistry and destroys the locks. Either does
// nothing when the registry already is in that state. Any other operation before Start or after
// Stop raises EConversionError ("The conversion registry is not running"). A Stop/Start pair
// gives a fresh registry.
void StartConversionRegistry();
void StopConversionRegistry();

// Raises EConversionError "Conversion family (%s) already registered" for a duplicate
// description (ignoring case, by locale), and "Too many conversion families registered" once all
// 65 535 handles have been used.
TConvFamily RegisterFamily(std::string_view description);

// Takes ownership of info and returns true with its new handle; when the family already has a type
// of that description, stores nothing, leaves info with the caller and returns false with the
// handle of the type already there. Raises EConversionError "Too many conversion types
// registered" once all 65 535 handles have been used (info stays with the caller).
bool RegisterType(std::unique_ptr<TConvTypeInfo>& info, TConvType& type);

TConvType RegisterFactorType(TConvFamily family, std::string_view description, double factor);
TConvType RegisterFormulaType(TConvFamily family, std::string_view description,
                              TConvFunction toBase, TConvFunction fromBase);

// Raises EConversionError "Conversion type (%s) already registered in %s".
[[noreturn]] void RaiseDuplicateType(TConvFamily family, std::string_view description);

// Removes the family and every type of it (also types another catalogue added), shown or hidden.
// Unknown: no-op.
void UnregisterFamily(TConvFamily family);
// Removes one type from its family, shown or hidden; its handle is not given again. Unknown: no-op.
void UnregisterType(TConvType type);

// A hidden family or type is out of every list, look-up and conversion, as if unregistered, but
// keeps its record and its handle, so that showing it again gives back the same unit under the same
// handle: a catalogue turned off and on spends no handles. A family is hidden with all its types;
// a type can be hidden alone. A hidden family takes no new types, and a registration of its
// description (or, into a family, of a hidden type's description) succeeds meanwhile. Hiding what
// is not shown does nothing.
void HideFamily(TConvFamily family);
void HideType(TConvType type);
// Shows the hidden family with the types hidden with it, or the hidden type in its family, and
// returns true; false when nothing of that handle is hidden or the type's family is not shown (it
// stays hidden). Raises "Conversion family (%s) already registered" or "Conversion type (%s)
// already registered in %s" when one of that description was registered meanwhile; it stays
// hidden.
bool ShowFamily(TConvFamily family);
bool ShowType(TConvType type);
// Destroys every record, hidden ones too; the counters stay where they are.
void ClearRegistry();

TConvFamilyArray ListFamilies();              // registration order
TConvTypeArray ListTypes(TConvFamily family); // registration order; empty for unknown families

// The same handles in ascending CompareText order of their descriptions, the order of the
// converter's lists. No two of them compare equal, since duplicates are refused.
TConvFamilyArray ListFamiliesByDescription();
TConvTypeArray ListTypesByDescription(TConvFamily family);

// The record, owned by the registry and valid until its family is unregistered; nullptr if none.
const TConvFamilyInfo* LookupFamily(TConvFamily family);
const TConvTypeInfo* LookupType(TConvType type);

// "Illegal family" for 0, the description, or "[$0000002A]" for an unregistered handle.
std::string FamilyDescription(TConvFamily family);
std::string TypeDescription(TConvType type);

bool FindFamily(std::string_view description, TConvFamily& family);
bool FindType(TConvFamily family, std::string_view description, TConvType& type);

// to.FromBase(from.ToBase(value)); EConversionError "Incompatible conversion types [%s, %s]"
// unless both are registered in one family. Floating-point errors pass through unchanged.
double ConvertValue(double value, TConvType from, TConvType to);

} // namespace menzar
