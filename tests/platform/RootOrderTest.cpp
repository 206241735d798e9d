#include "platform/linux/RootOrder.h"
#include "app/ConversionModules.h"
#include "names/AliasTable.h"
#include "platform/LocaleCompare.h"
#include "platform/Utf8.h"
#include "platform/linux/UserCollator.h"
#include "registry/ConvUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

namespace menzar {
namespace {

std::unique_ptr<icu::Collator> Collator(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    EXPECT_TRUE(U_SUCCESS(status)) << locale.getName();
    collator->setStrength(icu::Collator::SECONDARY);
    return collator;
}

int Compare(const icu::Collator& collator, const std::string& a, const std::string& b) {
    UErrorCode status = U_ZERO_ERROR;
    return collator.compareUTF8(a, b, status);
}

// Every description of the shipped catalogues, families and units.
std::vector<std::string> CatalogueNames() {
    const TConversionModules modules;
    std::vector<std::string> names;
    for (const TConvFamily family : ListFamilies()) {
        names.push_back(FamilyDescription(family));
        for (const TConvType type : ListTypes(family))
            names.push_back(TypeDescription(type));
    }
    return names;
}

// Those and every description, symbol and name of the alias table, the everyday units' included.
std::vector<std::string> AllNames() {
    std::vector<std::string> names = CatalogueNames();
    for (const TAliasStep& step : AliasTable()) {
        names.emplace_back(step.Description);
        for (std::string_view list : {step.Symbols, step.Names})
            for (const auto name : std::views::split(list, '|'))
                if (!name.empty()) names.emplace_back(name.begin(), name.end());
    }
    return names;
}

// The empty text and each character of the order, a little beyond: the printable ASCII ones, the
// four signs, and their Latin-1 neighbours.
std::vector<std::string> Characters() {
    std::vector<std::string> texts = {""};
    for (char c = ' '; c <= '~'; ++c)
        texts.emplace_back(1, c);
    for (const char* sign : {"²", "³", "₂", "·", "°", "µ", "£", "¥", "€", "′", "″",      "′′",
                             "¹", "×", "é", "É", "Å", "ö", "ÿ", "ñ", "ß", "æ", "\u0301", "e\u0301"})
        texts.emplace_back(sign);
    return texts;
}

// Whether the root order knows every character of the text.
bool Known(const std::string& text) {
    return CompareInRootOrder(text, "").has_value();
}

// Whether it knows them and one of them bears an accent: the order leaves two such texts to ICU.
bool Accented(const std::string& text) {
    return Known(text) && !CompareInRootOrder(text, text);
}

// Where the root order decides, over every pair of the texts, it gives ICU's answer.
void ExpectSameOrder(const icu::Collator& collator, const std::vector<std::string>& texts) {
    for (const std::string& a : texts)
        for (const std::string& b : texts)
            if (const std::optional<int> order = CompareInRootOrder(a, b)) {
                ASSERT_EQ(*order, Compare(collator, a, b)) << a << " | " << b;
            }
}

// Whether some element of the set, a character or a string, is made of characters the root order
// knows only.
bool HasKnownElement(const icu::UnicodeSet& set) {
    icu::UnicodeSetIterator it(set);
    while (it.next()) {
        std::string element;
        it.getString().toUTF8String(element);
        if (Known(element)) return true;
    }
    return false;
}

TEST(RootOrder, DecidesForItsCharactersOnly) {
    const struct {
        std::string a, b;
        std::optional<int> expected;
    } rows[] = {
        {"Meters", "meters", 0},
        {"Heat Flow Rate", "HeatFlow", -1},
        {"A", "", 1},
        {"m3/s", "M3/S", 0},
        {"9", "a", -1},
        {"m³/s", "M3/S", 0},
        {"kg·m", "kg m", 1},
        {"°F", "F", -1},
        {"µm", "zm", 1},
        {"£", "$", 1},
        {"é", "e", 1},
        {"ft", "Å", 1},
        {"Reaumur", "Réaumur", -1},
        {"Réaumur", "reaumur", 1},
        {"Réaumur", "Rèaumur", std::nullopt},
        {"ångström", "ångströms", -1},
        {"mH₂O", "MH2O", 0},
        {"″", "′′", 0},
        {"€", "$", 1},
        {"€", "0", -1},
        {"ñ", "n", std::nullopt},
        {"e\u0301", "é", std::nullopt},
        {"Tab\t", "Tab", std::nullopt},
        {"Bell\x07", "Bell", std::nullopt},
        {"cut\xC2", "cut", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CompareInRootOrder(row.a, row.b), row.expected) << row.a << " | " << row.b;
}

TEST(RootOrder, AgreesWithTheRootCollation) {
    const auto root = Collator(icu::Locale::getRoot());
    ExpectSameOrder(*root, Characters());
    for (const std::string& name : AllNames())
        EXPECT_TRUE(Known(name)) << name;
    ExpectSameOrder(*root, AllNames());

    // Each character is compared on its own only when none joins a neighbour into one weight.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet contractions;
    icu::UnicodeSet expansions;
    ucol_getContractionsAndExpansions(root->toUCollator(), contractions.toUSet(),
                                      expansions.toUSet(), false, &status);
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_FALSE(HasKnownElement(contractions));
}

// Each character the order knows weighs once at the first strength ("″" twice) with the common
// weight at the second; an accented letter adds weights of the second strength only, each above
// the common one. So texts of them are equal where their letters and accents are, and the first
// letter that differs decides.
TEST(RootOrder, WeighsEachCharacterAsTheRootCollation) {
    const auto root = Collator(icu::Locale::getRoot());
    const auto& rules = dynamic_cast<const icu::RuleBasedCollator&>(*root);
    const auto weights = [&](char32_t c) {
        const std::unique_ptr<icu::CollationElementIterator> it(
            rules.createCollationElementIterator(icu::UnicodeString(static_cast<UChar32>(c))));
        std::vector<int32_t> found;
        UErrorCode status = U_ZERO_ERROR;
        for (int32_t ce = it->next(status); ce != icu::CollationElementIterator::NULLORDER;
             ce = it->next(status))
            if (!icu::CollationElementIterator::isIgnorable(ce) ||
                icu::CollationElementIterator::secondaryOrder(ce) != 0)
                found.push_back(ce);
        return found;
    };
    const int32_t common = icu::CollationElementIterator::secondaryOrder(weights(U'a').front());
    int known = 0;
    for (char32_t c = 0x20; c < 0x3000; ++c) {
        std::string text;
        AppendUtf8(text, c);
        if (!Known(text)) continue;
        ++known;
        int primaries = 0;
        bool accents = false;
        for (const int32_t ce : weights(c)) {
            const int32_t secondary = icu::CollationElementIterator::secondaryOrder(ce);
            if (icu::CollationElementIterator::primaryOrder(ce) != 0) {
                ++primaries;
                EXPECT_EQ(secondary, common) << text;
            } else {
                EXPECT_GT(secondary, common) << text;
                accents = true;
            }
        }
        EXPECT_EQ(primaries, c == U'\u2033' ? 2 : 1) << text;
        EXPECT_EQ(accents, Accented(text)) << text;
    }
    EXPECT_GT(known, 140);
}

// Every locale ICU has a collation for and the root order is trusted with tailors none of its
// characters and keeps the options that shape the order of such texts as the root has them.
TEST(RootOrder, HoldsInEveryTrustedLocale) {
    EXPECT_TRUE(KeepsRootOrder(""));
    EXPECT_TRUE(KeepsRootOrder("en_GB"));
    EXPECT_FALSE(KeepsRootOrder("en_US_POSIX"));
    EXPECT_FALSE(KeepsRootOrder("tr_TR"));
    EXPECT_FALSE(KeepsRootOrder("EN"));

    const std::vector<std::string> names = AllNames();
    int32_t count = 0;
    const icu::Locale* locales = icu::Collator::getAvailableLocales(count);
    int trusted = 0;
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = locales[i].getName();
        if (!KeepsRootOrder(name)) continue;
        ++trusted;
        const auto collator = Collator(locales[i]);
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::UnicodeSet> tailored(collator->getTailoredSet(status));
        EXPECT_FALSE(HasKnownElement(*tailored)) << name;
        EXPECT_EQ(collator->getAttribute(UCOL_ALTERNATE_HANDLING, status), UCOL_NON_IGNORABLE)
            << name;
        EXPECT_EQ(collator->getAttribute(UCOL_CASE_LEVEL, status), UCOL_OFF) << name;
        EXPECT_EQ(collator->getAttribute(UCOL_NUMERIC_COLLATION, status), UCOL_OFF) << name;
        EXPECT_EQ(collator->getReorderCodes(nullptr, 0, status), 0) << name;
        ExpectSameOrder(*collator, Characters());
        ExpectSameOrder(*collator, names);
    }
    EXPECT_GT(trusted, 7);
}

// Under the locale ctest gives the process, the program's comparison and its collator agree.
TEST(RootOrder, CompareTextIsTheCollatorsOrder) {
    const std::vector<std::string> names = AllNames();
    for (const std::string& a : names)
        for (const std::string& b : names)
            ASSERT_EQ(CompareText(a, b), CompareByCollator(a, b)) << a << " | " << b;
}

} // namespace
} // namespace menzar
