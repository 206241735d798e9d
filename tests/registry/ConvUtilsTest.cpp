/*
 * Checks the conversion registry through its public calls: families and types are registered,
 * found, converted, hidden, shown and unregistered, and the lists, handles and messages are
 * compared with fixed values. The fixture restarts the registry around each test, so handles begin
 * at 1 and the tests can name them as literals. Families and types are numbered by two separate
 * counters, and the type counter runs across families, so a handle expected late in a test depends
 * on the registrations made before it in that test. Inserting or reordering a successful
 * registration therefore shifts the numbers that follow.
 */
#include "registry/ConvUtils.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <string>
#include <utility>

namespace menzar {
namespace {

// The message of the error F raises, or a note that it raised none.
template <typename E, typename F> std::string MessageOf(F call) {
    // Only E and types derived from it are caught. Another kind of exception leaves the helper and
    // fails the test, so comparing a message also checks the kind of error.
    try {
        call();
    } catch (const E& e) {
        return e.Message();
    }
    return "no error";
}

// Twice and Half undo each other. As a formula type's pair, the first function leads to the
// family's base unit and the second leads back from it.
double Twice(double x) {
    return x * 2;
}
double Half(double x) {
    return x / 2;
}
// Fits either function parameter of a formula type and raises instead of returning, so a test can
// see what a conversion does with an error from inside a formula.
double Overflowing(double) {
    throw EOverflow();
}

// Gives each test an empty registry whose two counters start again at 1.
class ConvUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stopping comes first so that a registry left running is discarded with its counters.
        // ClearRegistry would not do here: it removes the records but lets the handles count on.
        StopConversionRegistry();
        StartConversionRegistry();
    }
    // Stopping a stopped registry is allowed, so a test may end with the registry in either state.
    void TearDown() override { StopConversionRegistry(); }
};

TEST_F(ConvUtilsTest, HandlesCountUpFromOneAndFailedRegistrationsUseNone) {
    const TConvFamily distance = RegisterFamily("Distance");
    EXPECT_EQ(distance, 1);
    EXPECT_EQ(RegisterFactorType(distance, "Meters", 1), 1);
    EXPECT_EQ(RegisterFactorType(distance, "Feet", 0.3048), 2);

    // The description differs from the registered one only in case and is still a duplicate. Area
    // then gets 2, so the refused call spent no handle.
    EXPECT_THROW(RegisterFamily("DISTANCE"), EConversionError);
    const TConvFamily area = RegisterFamily("Area");
    EXPECT_EQ(area, 2);

    // Three refusals for three reasons: a zero factor, a family that does not exist, and a
    // description already taken in the family. Ares then gets 3, the number right after the 2 of
    // Feet.
    EXPECT_THROW(RegisterFactorType(area, "Ares", 0), EZeroDivide);
    EXPECT_THROW(RegisterFactorType(7, "Ares", 100), EConversionError);
    EXPECT_THROW(RegisterFactorType(distance, "feet", 1), EConversionError);
    EXPECT_EQ(RegisterFactorType(area, "Ares", 100), 3);
    EXPECT_EQ(ListTypes(area), TConvTypeArray{3});
}

TEST_F(ConvUtilsTest, DescriptionsAndMessages) {
    const TConvFamily distance = RegisterFamily("Distance");
    const TConvType meters = RegisterFactorType(distance, "Meters", 1);
    const TConvFamily temperature = RegisterFamily("Temperature");
    // The two functions only have to be present here: the one conversion to Celsius in the table
    // is refused because Meters belongs to another family.
    const TConvType celsius = RegisterFormulaType(temperature, "Celsius", Twice, Half);

    // The text is a function so that its call runs in the loop below and not while the table is
    // built; call is the label that a failure prints.
    struct Row {
        const char* call;
        std::function<std::string()> text;
        std::string expected;
    };
    // A handle without a record is written as eight hexadecimal digits, so 42 gives [$0000002A]
    // and 99 gives [$00000063]. Handle 0 has words of its own as a description, yet the unknown
    // family message writes it as a number.
    const Row rows[] = {
        {"FamilyDescription(0)", [] { return FamilyDescription(0); }, "Illegal family"},
        {"TypeDescription(0)", [] { return TypeDescription(0); }, "Illegal type"},
        {"TypeDescription(42)", [] { return TypeDescription(42); }, "[$0000002A]"},
        {"FamilyDescription(65535)", [] { return FamilyDescription(65535); }, "[$0000FFFF]"},
        {"FamilyDescription(Distance)", [=] { return FamilyDescription(distance); }, "Distance"},
        {"TypeDescription(Celsius)", [=] { return TypeDescription(celsius); }, "Celsius"},
        {"RegisterFamily(distance)",
         [] { return MessageOf<EConversionError>([] { RegisterFamily("distance"); }); },
         "Conversion family (distance) already registered"},
        {"RegisterFactorType(meters in Distance)",
         [=] {
             // The message quotes the new description as the caller spelled it, meters, but the
             // family as it was registered, Distance.
             return MessageOf<EConversionError>([=] { RegisterFactorType(distance, "meters", 1); });
         },
         "Conversion type (meters) already registered in Distance"},
        {"RegisterFactorType(Inches in 99)",
         [] { return MessageOf<EConversionError>([] { RegisterFactorType(99, "Inches", 1); }); },
         "Unknown conversion family [$00000063]"},
        {"RegisterFactorType(Inches in 0)",
         [] { return MessageOf<EConversionError>([] { RegisterFactorType(0, "Inches", 1); }); },
         "Unknown conversion family [$00000000]"},
        {"RegisterFactorType(Inches, 0)",
         [=] { return MessageOf<EZeroDivide>([=] { RegisterFactorType(distance, "Inches", 0); }); },
         "Inches has a factor of zero"},
        {"RaiseDuplicateType(65535, Inches)",
         [] { return MessageOf<EConversionError>([] { RaiseDuplicateType(65535, "Inches"); }); },
         "Conversion type (Inches) already registered in [$0000FFFF]"},
        {"ConvertValue(1, Meters, Celsius)",
         [=] { return MessageOf<EConversionError>([=] { ConvertValue(1, meters, celsius); }); },
         "Incompatible conversion types [Meters, Celsius]"},
        {"ConvertValue(1, Meters, 65535)",
         [=] { return MessageOf<EConversionError>([=] { ConvertValue(1, meters, 65535); }); },
         "Incompatible conversion types [Meters, [$0000FFFF]]"},
        {"ConvertValue(1, Meters, 0)",
         [=] { return MessageOf<EConversionError>([=] { ConvertValue(1, meters, 0); }); },
         "Incompatible conversion types [Meters, Illegal type]"},
        {"ConvertValue(1, 0, 0)",
         [] { return MessageOf<EConversionError>([] { ConvertValue(1, 0, 0); }); },
         "Incompatible conversion types [Illegal type, Illegal type]"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.text(), row.expected) << row.call;
}

TEST_F(ConvUtilsTest, FactorCheckRefusesOnlyZeroAndNaN) {
    const TConvFamily family = RegisterFamily("Distance");
    // Factors are not judged by sign or size: the smallest positive double is still not zero, and
    // the largest is accepted although converting with it may overflow.
    for (const auto& [description, factor] :
         {std::pair{"Negative", -0.5}, {"Tiny", DBL_TRUE_MIN}, {"Huge", DBL_MAX}})
        EXPECT_NO_THROW(RegisterFactorType(family, description, factor)) << description;
    // Negative zero compares equal to zero, but NaN compares unequal to everything, so a plain
    // comparison with zero would let it through.
    for (double factor : {0.0, -0.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(RegisterFactorType(family, "Zero", factor), EZeroDivide) << factor;
    // The family is checked before the factor.
    EXPECT_THROW(RegisterFactorType(99, "Zero", 0), EConversionError);
    // Only the three accepted factors left a record.
    EXPECT_EQ(ListTypes(family).size(), 3u);
}

TEST_F(ConvUtilsTest, FormulaTypesNeedBothFunctions) {
    const TConvFamily family = RegisterFamily("Temperature");
    // Each function is left out in turn, since a check of only one of them would pass one of these
    // two calls.
    EXPECT_EQ(
        MessageOf<EConversionError>([=] { RegisterFormulaType(family, "Kelvin", nullptr, Half); }),
        "Kelvin has no conversion function");
    EXPECT_THROW(RegisterFormulaType(family, "Kelvin", Twice, nullptr), EConversionError);
    EXPECT_TRUE(ListTypes(family).empty());
}

TEST_F(ConvUtilsTest, ADescriptionIsUniqueWithinItsFamilyOnly) {
    const TConvFamily distance = RegisterFamily("Distance");
    const TConvFamily other = RegisterFamily("Other");
    const TConvType meters = RegisterFactorType(distance, "Meters", 1);
    const TConvType otherMeters = RegisterFactorType(other, "Meters", 2);
    EXPECT_NE(meters, otherMeters);

    TConvType found = IllegalType;
    // The search ignores case and stays within the family: it must give the handle from Other, not
    // that of the equal description in Distance.
    ASSERT_TRUE(FindType(other, "METERS", found));
    EXPECT_EQ(found, otherMeters);
    EXPECT_FALSE(FindType(distance, "Feet", found));
    TConvFamily family = IllegalFamily;
    ASSERT_TRUE(FindFamily("other", family));
    EXPECT_EQ(family, other);
    // A description has to match as a whole; the beginning of one finds nothing.
    EXPECT_FALSE(FindFamily("Oth", family));
}

TEST_F(ConvUtilsTest, RegisterTypeOwnsTheRecordOnlyWhenItSucceeds) {
    const TConvFamily family = RegisterFamily("Distance");
    std::unique_ptr<TConvTypeInfo> meters = std::make_unique<TConvTypeFactor>(family, "Meters", 1);
    // Kept as a plain pointer because a successful registration empties meters. It stays valid as
    // long as the registry holds the record.
    const TConvTypeInfo* record = meters.get();
    EXPECT_EQ(record->Handle(), IllegalType);
    TConvType type = IllegalType;
    ASSERT_TRUE(RegisterType(meters, type));
    // The registry has taken over the object itself, not a copy: the same record now carries its
    // handle and is what LookupType returns.
    EXPECT_EQ(meters, nullptr);
    EXPECT_EQ(record->Handle(), type);
    EXPECT_EQ(LookupType(type), record);

    std::unique_ptr<TConvTypeInfo> again = std::make_unique<TConvTypeFactor>(family, "meters", 2);
    TConvType existing = IllegalType;
    // A duplicate is reported by the result here, not by an error as in RegisterFactorType. The
    // handle of the type that holds the description comes back in existing, and the caller keeps
    // its record, still without a handle.
    EXPECT_FALSE(RegisterType(again, existing));
    EXPECT_EQ(existing, type);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Handle(), IllegalType);
    EXPECT_EQ(ListTypes(family), TConvTypeArray{type});
}

TEST_F(ConvUtilsTest, ConvertValueGoesThroughTheBaseUnitWithADoubleBetween) {
    const TConvFamily family = RegisterFamily("Distance");
    const TConvType decimeters = RegisterFactorType(family, "Decimeters", 0.1);
    const TConvType meters = RegisterFactorType(family, "Meters", 1);
    const TConvType doubled = RegisterFormulaType(family, "Doubled", Twice, Half);
    // 3 * 0.1 rounds to 0.30000000000000004, which divided by 0.1 is not 3 again.
    EXPECT_EQ(ConvertValue(3, decimeters, decimeters), 3.0000000000000004);
    // The first half of the conversion above: one decimeter is 0.1 of the base unit, and dividing
    // by the factor 1 of Meters changes nothing more.
    EXPECT_EQ(ConvertValue(3, decimeters, meters), 0.30000000000000004);
    // Twice turns 3 into 6 base units, and 6 / 0.1 is 60. The next line goes the other way, where
    // Half turns 3 base units into 1.5.
    EXPECT_EQ(ConvertValue(3, doubled, decimeters), 60);
    EXPECT_EQ(ConvertValue(3, meters, doubled), 1.5);
}

TEST_F(ConvUtilsTest, FloatingPointErrorsPassThroughUnchanged) {
    const TConvFamily family = RegisterFamily("Distance");
    const TConvType meters = RegisterFactorType(family, "Meters", 1);
    const TConvType huge = RegisterFactorType(family, "Huge", 1e300);
    const TConvType tiny = RegisterFactorType(family, "Tiny", 1e-300);
    const TConvType failing = RegisterFormulaType(family, "Failing", Overflowing, Overflowing);
    // 1e10 * 1e300 is 1e310, beyond the largest double of about 1.8e308, so this overflows on the
    // way to the base unit. The next line divides 1e10 by 1e-300 and overflows on the way from it.
    EXPECT_THROW(ConvertValue(1e10, huge, meters), EOverflow);
    EXPECT_THROW(ConvertValue(1e10, meters, tiny), EOverflow);
    // The same two directions with a formula: first its function to the base unit raises, then its
    // function from it.
    EXPECT_THROW(ConvertValue(1, failing, meters), EOverflow);
    EXPECT_THROW(ConvertValue(1, meters, failing), EOverflow);
}

TEST_F(ConvUtilsTest, ListsKeepRegistrationOrderAndUnregisteringLeavesGaps) {
    const TConvFamily zulu = RegisterFamily("Zulu");
    const TConvType z1 = RegisterFactorType(zulu, "Z1", 1);
    const TConvFamily alpha = RegisterFamily("Alpha");
    const TConvType a1 = RegisterFactorType(alpha, "A1", 1);
    const TConvType z2 = RegisterFactorType(zulu, "Z2", 2); // a late type of the first family
    const TConvFamily mike = RegisterFamily("Mike");
    EXPECT_EQ(ListFamilies(), (TConvFamilyArray{zulu, alpha, mike}));
    EXPECT_EQ(ListTypes(zulu), (TConvTypeArray{z1, z2}));
    // A family without types and a family that does not exist both give an empty list, not an
    // error.
    EXPECT_TRUE(ListTypes(mike).empty());
    EXPECT_TRUE(ListTypes(99).empty());

    // Unregistering the family again, an unknown handle or the illegal one does nothing.
    UnregisterFamily(zulu);
    UnregisterFamily(zulu);
    UnregisterFamily(99);
    UnregisterFamily(IllegalFamily);
    EXPECT_EQ(ListFamilies(), (TConvFamilyArray{alpha, mike}));
    EXPECT_TRUE(ListTypes(zulu).empty());
    // A family takes its types with it, the late one included.
    EXPECT_EQ(LookupType(z2), nullptr);
    EXPECT_EQ(LookupFamily(zulu), nullptr);
    EXPECT_EQ(TypeDescription(z1), "[$00000001]");
    EXPECT_EQ(FamilyDescription(zulu), "[$00000001]");
    EXPECT_EQ(TypeDescription(a1), "A1");

    // Handles are never reused, also not after every record is cleared.
    const TConvFamily again = RegisterFamily("Zulu");
    // Three families and three types were registered before, so both counters stand at 4 although
    // the records of Zulu are gone.
    EXPECT_EQ(again, 4);
    EXPECT_EQ(RegisterFactorType(again, "Z1", 1), 4);
    ClearRegistry();
    EXPECT_TRUE(ListFamilies().empty());
    EXPECT_EQ(TypeDescription(a1), "[$00000002]");
    EXPECT_EQ(RegisterFamily("Alpha"), 5);
}

TEST_F(ConvUtilsTest, ListsByDescriptionFollowTheComparisonAndForgetUnregisteredRecords) {
    const TConvFamily volume = RegisterFamily("Volume");
    const TConvFamily area = RegisterFamily("area");
    const TConvFamily flow = RegisterFamily("Volume Flow");
    const TConvType steres = RegisterFactorType(volume, "Steres", 1);
    const TConvType barrel = RegisterFactorType(volume, "barrel", 0.159);
    const TConvType cubic = RegisterFactorType(volume, "m³", 1);
    const TConvType acre = RegisterFactorType(volume, "AcreFeet", 1233.48);
    RegisterFactorType(area, "Acres", 4046.86);
    // The order ignores case: compared by character codes, the capital V would come before the
    // small a. A description also comes before a longer one that begins with it.
    EXPECT_EQ(ListFamiliesByDescription(), (TConvFamilyArray{area, volume, flow}));
    EXPECT_EQ(ListTypesByDescription(volume), (TConvTypeArray{acre, barrel, cubic, steres}));
    EXPECT_EQ(ListTypes(volume), (TConvTypeArray{steres, barrel, cubic, acre}));
    EXPECT_TRUE(ListTypesByDescription(flow).empty());
    EXPECT_TRUE(ListTypesByDescription(99).empty());

    // An unregistered description is free again, in its family and in the family list.
    UnregisterFamily(area);
    EXPECT_EQ(ListFamiliesByDescription(), (TConvFamilyArray{volume, flow}));
    const TConvFamily again = RegisterFamily("Area");
    // Five types were registered before this one, counting the Acres that went with the old
    // family.
    EXPECT_EQ(RegisterFactorType(again, "acres", 4046.86), 6);
    EXPECT_EQ(ListFamiliesByDescription(), (TConvFamilyArray{again, volume, flow}));
}

TEST_F(ConvUtilsTest, UnregisteringATypeLeavesItsFamilyAndTheOtherTypes) {
    const TConvFamily distance = RegisterFamily("Distance");
    const TConvType meters = RegisterFactorType(distance, "Meters", 1);
    const TConvType feet = RegisterFactorType(distance, "Feet", 0.3048);
    const TConvType yards = RegisterFactorType(distance, "Yards", 0.9144);
    const TConvFamily area = RegisterFamily("Area");
    const TConvType areaFeet = RegisterFactorType(area, "Feet", 0.09290304);

    UnregisterType(feet);
    UnregisterType(feet);
    UnregisterType(IllegalType);
    UnregisterType(99);
    EXPECT_EQ(ListFamilies(), (TConvFamilyArray{distance, area}));
    EXPECT_EQ(ListTypes(distance), (TConvTypeArray{meters, yards}));
    // Feet of Area is another record under its own handle, so removing Feet of Distance does not
    // touch it.
    EXPECT_EQ(ListTypes(area), TConvTypeArray{areaFeet});
    EXPECT_EQ(LookupType(feet), nullptr);
    EXPECT_EQ(TypeDescription(feet), "[$00000002]");
    EXPECT_THROW(ConvertValue(1, feet, meters), EConversionError);
    EXPECT_EQ(ConvertValue(1, yards, meters), 0.9144);

    // The description is free again in its family, under a new handle.
    EXPECT_EQ(RegisterFactorType(distance, "feet", 0.3048), 5);
    EXPECT_EQ(ListTypes(distance), (TConvTypeArray{meters, yards, 5}));
    // The new record is last in registration order but first by description, as feet sorts before
    // Meters and Yards.
    EXPECT_EQ(ListTypesByDescription(distance), (TConvTypeArray{5, meters, yards}));
}

// Hidden records are out of sight as unregistered ones are, and come back under their handles,
// in their places in both orders; hiding and showing spends no handles.
TEST_F(ConvUtilsTest, HiddenRecordsComeBackUnderTheirHandles) {
    const TConvFamily distance = RegisterFamily("Distance");
    const TConvType meters = RegisterFactorType(distance, "Meters", 1);
    const TConvType feet = RegisterFactorType(distance, "Feet", 0.3048);
    const TConvType yards = RegisterFactorType(distance, "Yards", 0.9144);
    const TConvFamily area = RegisterFamily("Area");
    const TConvType ares = RegisterFactorType(area, "Ares", 100);

    HideType(feet);
    HideType(feet);
    EXPECT_EQ(ListTypes(distance), (TConvTypeArray{meters, yards}));
    EXPECT_EQ(LookupType(feet), nullptr);
    EXPECT_EQ(TypeDescription(feet), "[$00000002]");
    TConvType found = IllegalType;
    EXPECT_FALSE(FindType(distance, "Feet", found));
    EXPECT_THROW(ConvertValue(1, feet, meters), EConversionError);
    // The result tells whether a hidden record was brought back, so showing it a second time gives
    // false.
    EXPECT_TRUE(ShowType(feet));
    EXPECT_FALSE(ShowType(feet));
    EXPECT_EQ(ListTypes(distance), (TConvTypeArray{meters, feet, yards}));
    EXPECT_EQ(ListTypesByDescription(distance), (TConvTypeArray{feet, meters, yards}));
    // 0.9144 / 0.3048 is 3: the type converts with its old factor again.
    EXPECT_EQ(ConvertValue(1, yards, feet), 3);

    HideFamily(distance);
    EXPECT_EQ(ListFamilies(), TConvFamilyArray{area});
    EXPECT_EQ(LookupType(meters), nullptr);
    EXPECT_TRUE(ListTypes(distance).empty());
    // A hidden family counts as unknown to a registration, and the refused Miles spends no handle.
    EXPECT_THROW(RegisterFactorType(distance, "Miles", 1609.344), EConversionError);
    EXPECT_FALSE(ShowType(feet)) << "shown only with its family";
    EXPECT_TRUE(ShowFamily(distance));
    EXPECT_EQ(ListFamiliesByDescription(), (TConvFamilyArray{area, distance}));
    EXPECT_EQ(ListTypes(distance), (TConvTypeArray{meters, feet, yards}));
    EXPECT_EQ(ConvertValue(1, yards, feet), 3);
    EXPECT_EQ(ListTypes(area), TConvTypeArray{ares});

    // Two families and four types came before, so 3 and 5 show that hiding, showing and the
    // refused Miles used up no numbers.
    EXPECT_EQ(RegisterFamily("Mass"), 3);
    EXPECT_EQ(RegisterFactorType(area, "Hectares", 10000), 5);
}

TEST_F(ConvUtilsTest, ADescriptionTakenMeanwhileKeepsTheRecordHidden) {
    const TConvFamily distance = RegisterFamily("Distance");
    const TConvType feet = RegisterFactorType(distance, "Feet", 0.3048);
    HideType(feet);
    const TConvType other = RegisterFactorType(distance, "FEET", 0.3);
    // Hiding had freed the description for another type. Showing the first one now raises an error
    // instead of returning false, and it stays hidden so that it can be shown once the other is
    // gone.
    EXPECT_EQ(MessageOf<EConversionError>([&] { ShowType(feet); }),
              "Conversion type (Feet) already registered in Distance");
    EXPECT_EQ(ListTypes(distance), TConvTypeArray{other});
    UnregisterType(other);
    EXPECT_TRUE(ShowType(feet));
    EXPECT_EQ(ConvertValue(1, feet, feet), 1);

    HideFamily(distance);
    const TConvFamily taken = RegisterFamily("DISTANCE");
    EXPECT_EQ(MessageOf<EConversionError>([&] { ShowFamily(distance); }),
              "Conversion family (Distance) already registered");
    EXPECT_EQ(ListFamilies(), TConvFamilyArray{taken});
    // Feet was not hidden itself at this point; it is out of sight because its family still is.
    EXPECT_EQ(LookupType(feet), nullptr);
    UnregisterFamily(taken);
    EXPECT_TRUE(ShowFamily(distance));
    EXPECT_EQ(ListTypes(distance), TConvTypeArray{feet});
}

TEST_F(ConvUtilsTest, UnregisteringAndClearingRemoveHiddenRecordsToo) {
    const TConvFamily distance = RegisterFamily("Distance");
    const TConvType feet = RegisterFactorType(distance, "Feet", 0.3048);
    const TConvType yards = RegisterFactorType(distance, "Yards", 0.9144);
    const TConvFamily area = RegisterFamily("Area");
    HideType(yards);
    UnregisterType(yards);
    EXPECT_FALSE(ShowType(yards));
    // A type hidden on its own must also go when its family is unregistered, or it could be shown
    // later without a family.
    HideType(feet);
    UnregisterFamily(distance);
    EXPECT_FALSE(ShowType(feet));
    HideFamily(area);
    UnregisterFamily(area);
    EXPECT_FALSE(ShowFamily(area));
    EXPECT_TRUE(ListFamilies().empty());

    const TConvFamily mass = RegisterFamily("Mass");
    const TConvType grams = RegisterFactorType(mass, "Grams", 1);
    // Hidden twice over, by itself and through its family, so clearing has to reach both kinds of
    // hidden record.
    HideType(grams);
    HideFamily(mass);
    ClearRegistry();
    EXPECT_FALSE(ShowFamily(mass));
    EXPECT_FALSE(ShowType(grams));
}

TEST_F(ConvUtilsTest, CountersRefuseToPassTheLargestHandle) {
    // Each round frees the description but not the handle. After 65535 rounds the handles are used
    // up, and the next registration is refused although no family is left.
    for (int i = 1; i <= 65535; ++i)
        UnregisterFamily(RegisterFamily("F"));
    EXPECT_EQ(MessageOf<EConversionError>([] { RegisterFamily("F"); }),
              "Too many conversion families registered");
    EXPECT_TRUE(ListFamilies().empty());

    // A restart is needed because the family counter is spent.
    StopConversionRegistry();
    StartConversionRegistry();
    // 32767 rounds of two types use 65534 handles, so the next type gets 65535, the last one, and
    // the one after it is refused.
    for (int round = 0; round < 32767; ++round) {
        const TConvFamily family = RegisterFamily("F");
        RegisterFactorType(family, "A", 1);
        RegisterFactorType(family, "B", 2);
        UnregisterFamily(family);
    }
    const TConvFamily family = RegisterFamily("F");
    EXPECT_EQ(RegisterFactorType(family, "A", 1), 65535);
    EXPECT_EQ(MessageOf<EConversionError>([=] { RegisterFactorType(family, "B", 2); }),
              "Too many conversion types registered");
    EXPECT_EQ(ListTypes(family), TConvTypeArray{65535});
}

TEST_F(ConvUtilsTest, OperationsOutsideTheRegistrysLifetimeFail) {
    StopConversionRegistry();
    StopConversionRegistry();
    // Without a running registry even listing raises an error instead of giving an empty list.
    EXPECT_EQ(MessageOf<EConversionError>([] { ListFamilies(); }),
              "The conversion registry is not running");
    EXPECT_THROW(ConvertValue(1, 1, 1), EConversionError);
    StartConversionRegistry();
    StartConversionRegistry();
    EXPECT_EQ(RegisterFamily("Distance"), 1);
}

} // namespace
} // namespace menzar
