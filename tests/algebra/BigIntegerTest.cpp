// The big integer's arithmetic against values worked out independently, across limb boundaries and
// signs.

#include "algebra/BigInteger.h"
#include "algebra/Rational.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace menzar::algebra {
namespace {

// Reads texts of any length by way of the rational's decimal reader. The text must be a whole
// number: its denominator is then 1 and the numerator is the number itself.
TBigInteger Integer(const char* text) {
    return TRational::Decimal(text).Numerator();
}

// Division truncates toward zero and the remainder takes the dividend's sign: -17 by 5 gives -3
// and -2, while 17 by -5 gives -3 and 2. The greatest common divisor is never negative, and with 0
// it is the other number, as for 0 and 5.
TEST(BigInteger, Arithmetic) {
    const struct {
        const char *a, *b, *product, *quotient, *remainder, *gcd;
    } rows[] = {
        {"4294967296", "4294967295", "18446744069414584320", "1", "1", "1"},
        {"18446744073709551615", "18446744073709551615", "340282366920938463426481119284349108225",
         "1", "0", "18446744073709551615"},
        {"-79228162514264337593543950329", "12345678901234567",
         "-978125454335936656561840104269232132225822543", "-6417481221412", "-9170447669001725",
         "1"},
        {"1000000000000000000000000000000", "-1000000000039",
         "-1000000000039000000000000000000000000000000", "-999999999961000000", "1521000000", "1"},
        {"0", "5", "0", "0", "0", "5"},
        {"147808829414345923316083210206383297601", "85103658213398501607",
         "12579072099401018472892258806567235278120329392764957744807", "1736809351293846971",
         "48630661836227715204", "12157665459056928801"},
        {"1606938044258990275541962092341162602522202993782792835313721",
         "717897987691852588770249",
         "1153617588319010271378133306175011326520419737189530113849840286117485064367506286529",
         "2238393297946874000179418290327143433", "249667313308346329188904", "1"},
        // A common divisor beyond 64 bits: (2^89 - 1) times 3 and times 5.
        {"1856910058928070412348686333", "3094850098213450687247810555",
         "5746858278247083218843801333244558849289567584701644815", "0",
         "1856910058928070412348686333", "618970019642690137449562111"},
        // A divisor of one limb under a dividend of four.
        {"1267650600228229401496703205383", "-1000000007",
         "-1267650609101783603094309015859922437681", "-1267650591354675262013", "976371292", "1"},
        {"-17", "5", "-85", "-3", "-2", "1"},
        {"17", "-5", "-85", "-3", "2", "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " and " + row.b);
        const TBigInteger a = Integer(row.a), b = Integer(row.b);
        EXPECT_EQ((a * b).DecimalText(), row.product);
        const auto [quotient, remainder] = TBigInteger::Divide(a, b);
        EXPECT_EQ(quotient.DecimalText(), row.quotient);
        EXPECT_EQ(remainder.DecimalText(), row.remainder);
        EXPECT_EQ(TBigInteger::Gcd(a, b).DecimalText(), row.gcd);
        // Ties the two results together without going through text: -3 * 5 + -2 is -17 again.
        EXPECT_EQ(quotient * b + remainder, a);
        // Takes a sum through mixed signs and back: for -17 and 5, -85 less -17 is -68, and adding
        // -17 gives -85.
        EXPECT_EQ((a * b - a) + a, a * b);
    }
}

TEST(BigInteger, PowersAndText) {
    EXPECT_EQ(TBigInteger::Power(3, 100).DecimalText(),
              "515377520732011331036461129765621272702107522001");
    // An odd exponent keeps the base's sign, and the result lies beyond 64 bits.
    EXPECT_EQ(TBigInteger::Power(-2, 65).DecimalText(), "-36893488147419103232");
    EXPECT_EQ(TBigInteger::Power(0, 0).DecimalText(), "1");
    EXPECT_EQ(TBigInteger(0).DecimalText(), "0");
    EXPECT_EQ(TBigInteger(1000000000).DecimalText(), "1000000000"); // a chunk's zeros kept
    // The magnitude, 2^63, does not fit a signed 64-bit integer, so negating the value in that
    // type would overflow.
    EXPECT_EQ(TBigInteger(INT64_MIN).DecimalText(), "-9223372036854775808");
    EXPECT_EQ((TBigInteger(1) << 64).DecimalText(), "18446744073709551616");
    // Both shifts cross limbs: 2^64 moved down by 63 bits leaves 2^1.
    EXPECT_EQ(((TBigInteger(1) << 64) >> 63).DecimalText(), "2");
    EXPECT_EQ((TBigInteger(-5) - TBigInteger(-5)).IsNegative(), false); // no negative zero
}

TEST(BigInteger, Ordering) {
    EXPECT_LT(TBigInteger(-3), TBigInteger(2));
    // Among negatives the greater magnitude is the smaller number, so a comparison by length must
    // turn round for them: 2^32 takes one limb more than 3.
    EXPECT_LT(TBigInteger(-4294967296), TBigInteger(-3));
    // The smallest number of two limbs against the largest of one, 2^32 and 2^32 - 1.
    EXPECT_GT(TBigInteger(1) << 32, TBigInteger(4294967295));
}

TEST(BigInteger, DivisionByZero) {
    EXPECT_THROW(TBigInteger::Divide(1, 0), EZeroDivide);
    // Unlike division, the divisor of two zeros is defined, as 0, and must not throw.
    EXPECT_EQ(TBigInteger::Gcd(0, 0).DecimalText(), "0");
}

} // namespace
} // namespace menzar::algebra
