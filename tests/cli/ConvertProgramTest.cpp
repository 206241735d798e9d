// menzar-convert run as a script runs it: arguments without a shell, standard output, standard
// error and the exit status. Its lines are compared with the converter logic's lines for the same
// family, base and value, computed here in-process.

#include "app/ConverterLogic.h"
#include "tests/catalogues/CatalogueTesting.h"
#include "tests/cli/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#ifndef _WIN32
#include "tests/platform/TempHome.h"

#include <filesystem>
#endif

namespace menzar {
namespace {

using namespace std::string_literals;
using Args = std::vector<std::string>;
using Lines = std::vector<std::string>;
using test::TRun;
using test::TSink;

// Binds the shared runner to menzar-convert, so a test gives only the arguments and, where it
// matters, the streams. The arguments go over as a vector, one element for one argument of the
// program, so blanks and an empty string need no quoting. Tests that need a shell call
// test::RunProgram directly with /bin/sh.
TRun RunProgram(const Args& args, const test::TStreams& streams = {}) {
    return test::RunProgram(MENZAR_CONVERT_PROGRAM, args, streams);
}

// The text the program should print for these lines: a newline follows every line, the last one
// included, so {"a", "b"} gives "a\nb\n" and an empty list gives an empty text.
std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Names the failing row in a message. The brackets keep the argument boundaries visible: {"6 ft
// to"} gives "[6 ft to] " where {"6", "ft", "to"} gives "[6] [ft] [to] ", and an empty argument
// still shows as "[] ".
std::string Described(const Args& args) {
    std::string text;
    for (const std::string& arg : args)
        text += "[" + arg + "] ";
    return text;
}

// The second line of messages about how the command line is put together; messages about a bad
// number, an unknown name or an ambiguous unit end without it. It is a plain pointer, so the
// tables wrap it in std::string before joining it to a literal.
constexpr const char* TryHelp = "Try 'menzar-convert --help'.\n";

// The index of the first entry whose text is exactly `text`, case included, or -1 when there is
// none. Pick hands the result on unchecked, so a misspelt name in a table shows up only where a
// test asserts the selection.
int PositionOf(const std::vector<TListEntry>& list, std::string_view text) {
    const auto found = std::ranges::find(list, text, &TListEntry::Text);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Strips the entries down to their texts in list order, so that Joined can turn a list of the
// logic into the output expected of --list.
Lines Texts(const std::vector<TListEntry>& list) {
    Lines texts;
    for (const TListEntry& entry : list)
        texts.push_back(entry.Text);
    return texts;
}

// Holds the converter logic that supplies the expected lines in the same process. GoogleTest
// builds a new fixture for each test, but within a test the logic keeps its last selection from
// row to row, so a test calls Pick again before it reads the results of another family, base or
// value.
class ConvertProgramTest : public testing::CataloguesTest {
protected:
    // Puts the logic in the state of a user who chose this family, base and value. The order
    // matters: the types belong to the selected family, so the base can be looked up only after
    // ConvFamiliesChange. The handlers are called here by hand after each selection. An empty base
    // leaves out the second step, for tests that need only the family's units or that select the
    // types themselves.
    void Pick(std::string_view family, std::string_view base, std::string value) {
        logic.Starting({-1, std::move(value)});
        logic.SelectFamily(PositionOf(logic.Families(), family));
        logic.ConvFamiliesChange();
        if (!base.empty()) {
            logic.SelectType(PositionOf(logic.Types(), base));
            logic.ConvTypesClick();
        }
    }

    // Declared before the logic, which is constructed with a reference to it: members are built in
    // this order and destroyed in reverse, so the view outlives its user.
    TNoView view;
    TConverterLogic logic{view};
};

// The table holds no expected numbers: both sides are computed, one in this process and one by the
// program, and must agree character for character. The values vary in form as much as in size,
// with leading and trailing blanks, a sign, a bare ".5" and both cases of the exponent letter.
TEST_F(ConvertProgramTest, LinesAreTheConverterLogicsLines) {
    const struct {
        const char* family;
        const char* base;
        const char* value;
        bool nameFamily; // the base's name is in more than one family
    } rows[] = {
        {"Area", "Acres", "1", false},
        {"Distance", "Meters", "1", false},
        {"Distance", "Parsecs", "1e-3", false},
        {"Temperature", "Celsius", "-40", false},
        {"Temperature", "Kelvin", "0", false},
        {"Time", "Days", "2.5", false},
        {"Time", "JulianDate", "2451545", false},
        {"Volume", "barrel", " 42", false},
        {"Mass", "Tons", "1", true},
        {"Heat Flow Rate", "Tons", "3", true},
        {"Power", "kW", "-.5", true},
        {"Pressure", "psi", "14.7 ", false},
        {"Conductance", "W/m²K", "1", false},
        {"Thermal Conductivity", "Btu·ft/h·ft²°F", "+2E3", false},
        {"Euro", "GermanMarks", "100", false},
        {"Euro", "EUEuro", "1e15", false}, // the euro rounding fails part-way
        {"Area", "Acres", "1e400", false}, // too large for a double
    };
    for (const auto& row : rows) {
        Pick(row.family, row.base, row.value);
        // Ends the test when the base was not found in the family, before results of some other
        // selection are compared with the program's output.
        ASSERT_GE(logic.SelectedType(), 0) << row.family << " " << row.base;
        const Lines lines = logic.Results();
        Args args{row.value, row.base};
        // Makes {"1", "Tons"} into {"--family", "Mass", "1", "Tons"}. Without the option the
        // program refuses such a name with exit status 2, since Tons is both a mass and a heat
        // flow rate.
        if (row.nameFamily) args.insert(args.begin(), {"--family", row.family});
        const TRun run = RunProgram(args);
        EXPECT_EQ(run.out, Joined(lines)) << Described(args);
        EXPECT_EQ(run.err, "") << Described(args);
        // The exit status follows the last line alone. For 1e15 EUEuro good lines come first and
        // the failure ends the list, which is still status 1.
        EXPECT_EQ(run.status, lines.back() == "Cannot parse value" ? 1 : 0) << Described(args);
    }
}

// The window's first view, as the user sees it.
TEST_F(ConvertProgramTest, OneAcreInEveryUnitOfArea) {
    // Literal numbers, because a change in the shared logic would alter both sides of the test
    // above alike. They also fix the format: six significant digits, so 404686 is printed plain,
    // while 43560 square feet times 144, or 6272640, becomes 6.27264E006 with a three-digit
    // exponent.
    const TRun run = RunProgram({"1", "Acres"});
    EXPECT_EQ(run.out, "1 Acres\n"
                       "40.4686 Ares\n"
                       "4046.86 Centares\n"
                       "0.404686 Hectares\n"
                       "4.04686E007 SquareCentimeters\n"
                       "40.4686 SquareDecameters\n"
                       "404686 SquareDecimeters\n"
                       "43560 SquareFeet\n"
                       "0.404686 SquareHectometers\n"
                       "6.27264E006 SquareInches\n"
                       "0.00404686 SquareKilometers\n"
                       "4046.86 SquareMeters\n"
                       "0.0015625 SquareMiles\n"
                       "4.04686E009 SquareMillimeters\n"
                       "160 SquareRods\n"
                       "4840 SquareYards\n");
    EXPECT_EQ(run.status, 0);
}

TEST_F(ConvertProgramTest, LinesEndingInCannotParseValueExitWithOne) {
    // 1e400 is a well-formed number that no double can hold, so it gets an answer line and status
    // 1. Compare 1e4933 in the table of errors, which is refused as not a number with status 2 and
    // no output.
    const TRun run = RunProgram({"1e400", "Acres"});
    EXPECT_EQ(run.out, "Cannot parse value\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);

    // Here the computation fails part-way: the lines already computed stay in the output, the
    // failure's line closes it, and the status is 1 although most of a reader's script would see
    // valid lines first.
    const TRun partial = RunProgram({"1e15", "EUEuro"});
    EXPECT_TRUE(partial.out.starts_with("1.37603E016 AustrianSchillings\n")) << partial.out;
    EXPECT_TRUE(partial.out.ends_with("\nCannot parse value\n")) << partial.out;
    EXPECT_EQ(partial.status, 1);
}

// With a TO the answer is a single sentence. The value is repeated as typed, while the units take
// the catalogue's spelling: " 42" keeps its blank, "-.5" stays "-.5" on the left but is printed as
// -0.5 on the right, and ACRES comes back as Acres.
TEST_F(ConvertProgramTest, TheSentenceOfOneUnit) {
    const struct {
        Args args;
        const char* out;
        int status;
    } rows[] = {
        {{"1", "Acres", "SquareFeet"}, "1 Acres = 43560 SquareFeet\n", 0},
        {{"1", "ACRES", "squarefeet"}, "1 Acres = 43560 SquareFeet\n", 0},
        {{"-40", "Celsius", "Fahrenheit"}, "-40 Celsius = -40 Fahrenheit\n", 0},
        {{"--", "-40", "Celsius", "Kelvin"}, "-40 Celsius = 233.15 Kelvin\n", 0},
        {{"Celsius", "--", "-40", "Kelvin"}, "", 2}, // "--" does not reorder the operands
        {{"-.5", "Kelvin", "Kelvin"}, "-.5 Kelvin = -0.5 Kelvin\n", 0},
        {{"-0.5", "Kelvin", "Kelvin"}, "-0.5 Kelvin = -0.5 Kelvin\n", 0},
        {{"1e-3", "Kilometers", "Meters"}, "1e-3 Kilometers = 1 Meters\n", 0},
        {{" 42", "Feet", "Inches"}, " 42 Feet = 504 Inches\n", 0},
        {{"1", "m3/s", "m³/hr"}, "1 m³/s = 3600 m³/hr\n", 0},
        {{"1", "kW", "HP"}, "1 kW = 1.34102 HP\n", 0},   // only Power has both
        {{"1", "Tons", "kW"}, "1 Tons = 3.516 kW\n", 0}, // only Heat Flow Rate has both
        {{"--family", "Power", "1", "kW", "kW"}, "1 kW = 1 kW\n", 0},
        // Power and Heat Flow Rate both have kW and W, with one answer: no family to choose.
        {{"1 kW W"}, "1 kW = 1000 W\n", 0},
        {{"1", "KW", "kw"}, "1 kW = 1 kW\n", 0},
        {{"--family=mass", "1", "tons", "Pounds"}, "1 Tons = 2000 Pounds\n", 0},
        {{"1", "Acres", "Acres", "--json"},
         R"({"family":"Area","base":"Acres","value":"1","to":"Acres","sentence":"1 Acres = 1 Acres",)"
         R"("result":{"text":"1 Acres","value":1,"unit":"Acres"}})"
         "\n",
         0},
        // The computation ends before the line of TO: the sentence of the failure's line.
        {{"1e15", "EUEuro", "BelgianFrancs"}, "1e15 EUEuro = 4.03399E016 BelgianFrancs\n", 0},
        {{"1e15", "EUEuro", "USDollars"}, "1e15 EUEuro = Cannot parse value\n", 1},
        {{"1e400", "Acres", "Ares"}, "1e400 Acres = Cannot parse value\n", 1},
        {{"1", "Decameter", "Meters"}, "1 Decameters = 10 Meters\n", 0}, // a unit's common name
    };
    for (const auto& row : rows) {
        const TRun run = RunProgram(row.args);
        EXPECT_EQ(run.out, row.out) << Described(row.args);
        // Standard error is added to the message only, so that a wrong status shows what the
        // program complained about.
        EXPECT_EQ(run.status, row.status) << Described(row.args) << run.err;
    }
}

TEST_F(ConvertProgramTest, ListsInTheWindowsOrder) {
    // The families are read from the logic before the first Pick, so the logic is started here
    // directly.
    logic.Starting({-1, "1"});
    const TRun families = RunProgram({"--list"});
    EXPECT_EQ(families.out, Joined(Texts(logic.Families())));
    EXPECT_TRUE(families.out.starts_with("Area\nConductance\n")) << families.out;
    EXPECT_EQ(families.status, 0);

    for (const char* family : {"Area", "Volume", "Pressure", "Time", "Euro"}) {
        // No base is picked, since only the family's unit list is wanted. The two runs below check
        // that the family may follow --list or come from --family, with the same output.
        Pick(family, "", "1");
        const std::string units = Joined(Texts(logic.Types()));
        EXPECT_EQ(RunProgram({"--list", family}).out, units) << family;
        EXPECT_EQ(RunProgram({"--family", family, "--list"}).out, units) << family;
    }
    // The literal list fixes the order independently of the logic: letters sort without regard to
    // case, so "ft head" stands between Bar and InchHG, and kPa follows IWG. The family name is
    // matched without regard to case too.
    const TRun pressure = RunProgram({"--list", "PRESSURE"});
    EXPECT_EQ(pressure.out, "Atm\nBar\nft head\nInchHG\nIWG\nkPa\nm head\nPa\npsi\n");
    EXPECT_EQ(pressure.status, 0);
}

// The object has two shapes. Without TO it holds every line twice, as text in "lines" and taken
// apart in "results"; with TO it holds "to", "sentence" and a single "result". A line that could
// not be computed has null for both value and unit, so a reader has to expect null where a number
// usually stands.
TEST_F(ConvertProgramTest, JsonHasTheSameResults) {
    const struct {
        Args args;
        const char* out;
    } rows[] = {
        {{"--json", "1", "m3/s"},
         R"({"family":"Volume Flow","base":"m³/s","value":"1","lines":["2119 cfm","3600 m³/hr","1 m³/s"],)"
         R"("results":[{"text":"2119 cfm","value":2119,"unit":"cfm"},)"
         R"({"text":"3600 m³/hr","value":3600,"unit":"m³/hr"},{"text":"1 m³/s","value":1,"unit":"m³/s"}]})"},
        {{"--json", "1e400", "kW", "--family", "Power"},
         R"({"family":"Power","base":"kW","value":"1e400","lines":["Cannot parse value"],)"
         R"("results":[{"text":"Cannot parse value","value":null,"unit":null}]})"},
        // The numbers are the doubles themselves, not the six digits of the text.
        {{"--json", "1", "Acres", "Ares"},
         R"({"family":"Area","base":"Acres","value":"1","to":"Ares","sentence":"1 Acres = 40.4686 Ares",)"
         R"("result":{"text":"40.4686 Ares","value":40.468564224000005,"unit":"Ares"}})"},
        {{"--json", "1e15", "EUEuro", "USDollars"},
         R"({"family":"Euro","base":"EUEuro","value":"1e15","to":"USDollars",)"
         R"("sentence":"1e15 EUEuro = Cannot parse value",)"
         R"("result":{"text":"Cannot parse value","value":null,"unit":null}})"},
        {{"--json", " 1", "Acres", "SquareFeet"},
         R"({"family":"Area","base":"Acres","value":" 1","to":"SquareFeet","sentence":" 1 Acres = 43560 SquareFeet",)"
         R"("result":{"text":"43560 SquareFeet","value":43560,"unit":"SquareFeet"}})"},
        {{"--list", "Power", "--json"}, R"({"family":"Power","units":["HP","kW"]})"},
    };
    // The rows leave out the newline that ends the output, and it is added here.
    for (const auto& row : rows)
        EXPECT_EQ(RunProgram(row.args).out, std::string(row.out) + "\n") << Described(row.args);

    // Builds the expected "lines" array from the logic's results. Quotes around each line are
    // enough because the lines of Area hold no character that JSON escapes.
    Pick("Area", "Acres", "1");
    std::string lines;
    for (const std::string& line : logic.Results())
        lines += (lines.empty() ? "\"" : ",\"") + line + "\"";
    const std::string acres = RunProgram({"1", "acres", "--json"}).out;
    // Only the two ends of the object are compared: the head runs through the whole "lines" array
    // into the first result, and the tail is the last result. The results between them are left to
    // the shorter rows above, which are compared in full.
    EXPECT_TRUE(acres.starts_with(R"({"family":"Area","base":"Acres","value":"1","lines":[)" +
                                  lines + R"(],"results":[{"text":"1 Acres","value":1,)"))
        << acres;
    EXPECT_TRUE(acres.ends_with(R"({"text":"4840 SquareYards","value":4840,"unit":"SquareYards"}]})"
                                "\n"))
        << acres;

    // The same joining for the family names: the first gets no comma before it, each later one
    // does.
    std::string families;
    for (const TListEntry& family : logic.Families())
        families += (families.empty() ? "\"" : ",\"") + family.Text + "\"";
    EXPECT_EQ(RunProgram({"--json", "--list"}).out, R"({"families":[)" + families + "]}\n");
}

// Each row fixes the whole message. Names are matched against the catalogue first, and a near miss
// is answered with suggestions; a name with nothing close, such as xyzzy, gets none. Bytes that
// are not valid text are shown as escapes, so the byte 0xff appears in the message as the four
// characters \xff.
TEST_F(ConvertProgramTest, ErrorsGoToStandardErrorWithExitStatusTwo) {
    const struct {
        Args args;
        std::string err;
    } rows[] = {
        // Usage.
        {{}, "menzar-convert: missing VALUE and FROM\n" + std::string(TryHelp)},
        {{"1"}, "menzar-convert: missing FROM after the VALUE\n" + std::string(TryHelp)},
        {{"1", "Acres", "Ares", "Hectares"},
         "menzar-convert: too many arguments: 'Hectares'\n" + std::string(TryHelp)},
        {{"--frobnicate", "1", "Acres"},
         "menzar-convert: unknown option '--frobnicate'\n" + std::string(TryHelp)},
        {{"-x", "1", "Acres"}, "menzar-convert: unknown option '-x'\n" + std::string(TryHelp)},
        {{"--familyMass", "1", "Tons"},
         "menzar-convert: unknown option '--familyMass'\n" + std::string(TryHelp)},
        {{"1", "Acres", "--family"},
         "menzar-convert: option '--family' needs a NAME\n" + std::string(TryHelp)},
        {{"--list", "Area", "Mass"},
         "menzar-convert: too many arguments: 'Mass'\n" + std::string(TryHelp)},
        {{"--list", "Area", "--family", "Area"},
         "menzar-convert: give the FAMILY of --list only once\n" + std::string(TryHelp)},
        // Values that are not numbers.
        {{"2,5", "Acres"}, "menzar-convert: not a number: '2,5'\n"},
        {{"abc", "Acres", "SquareFeet"}, "menzar-convert: not a number: 'abc'\n"},
        {{"", "Acres"}, "menzar-convert: not a number: ''\n"},
        {{"--", "- 1", "Acres"}, "menzar-convert: not a number: '- 1'\n"},
        {{"1e4933", "Acres"}, "menzar-convert: not a number: '1e4933'\n"}, // beyond any range
        {{"\t1", "Acres"}, "menzar-convert: not a number: '\t1'\n"},
        // Names.
        {{"1", "Meterz"}, "menzar-convert: unknown unit 'Meterz'; did you mean: Meters?\n"},
        {{"1", "Acres", "SquareFeat"},
         "menzar-convert: unknown unit 'SquareFeat'; did you mean: SquareFeet?\n"},
        {{"1", "Decameterz"},
         "menzar-convert: unknown unit 'Decameterz'; did you mean: Decameters, "
         "Decimeters, DecaLiters?\n"},
        {{"1", "xyzzy"}, "menzar-convert: unknown unit 'xyzzy'\n"},
        {{"1", "kmh"}, "menzar-convert: unknown unit 'kmh'; did you mean: km/h, kWh?\n"},
        {{"1", "lbz", "kg"}, "menzar-convert: unknown unit 'lbz'; did you mean: lbf?\n"},
        {{"1", "mtr"},
         "menzar-convert: unknown unit 'mtr'\n"}, // no TR: a hint keeps the first letter
#ifndef _WIN32 // Windows hands a program its arguments as UTF-16, where no such byte exists
        {{"1", "m\xff"}, "menzar-convert: unknown unit 'm\\xff'; did you mean: MJ, MW?\n"},
#endif
    // A surrogate's pattern: Linux passes these bytes, Windows the lone surrogate of UTF-16.
#ifdef _WIN32
        {{"6", "ft\xed\xb0\x80"},
         "menzar-convert: lone surrogate in argument 'ft\\xed\\xb0\\x80'\n"},
        {{"6", "Feet\xed\xb0\x80"},
         "menzar-convert: lone surrogate in argument 'Feet\\xed\\xb0\\x80'\n"},
        {{"--json", "\xed\xa0\x80", "m"},
         "menzar-convert: lone surrogate in argument '\\xed\\xa0\\x80'\n"},
        {{"--family", "Mass\xed\xa0\x80\xed\xa0\x80\xed\xb0\x80", "1", "Tons"},
         "menzar-convert: lone surrogate in argument "
         "'Mass\\xed\\xa0\\x80\xf0\x90\x80\x80'\n"}, // a lone one, then a pair
#else
        {{"6", "ft\xed\xb0\x80"}, "menzar-convert: unknown unit 'ft\\xed\\xb0\\x80'\n"},
        {{"6", "Feet\xed\xb0\x80"}, "menzar-convert: unknown unit 'Feet\\xed\\xb0\\x80'\n"},
#endif
        {{"6 ft to"}, "menzar-convert: missing TO after 'to'\n" + std::string(TryHelp)},
        {{"--digits", "0", "1", "m"},
         "menzar-convert: option '--digits' needs a number from 1 to 18, not '0'\n" +
             std::string(TryHelp)},
        {{"--digits=19", "1", "m"},
         "menzar-convert: option '--digits' needs a number from 1 to 18, not '19'\n" +
             std::string(TryHelp)},
        {{"1", "m", "--digits"},
         "menzar-convert: option '--digits' needs a number\n" + std::string(TryHelp)},
        {{"1", "Tons"},
         "menzar-convert: 'Tons' names units of several families: Heat Flow Rate, "
         "Mass; choose one with --family\n"},
        {{"1", "KW"}, // the families' lists differ
         "menzar-convert: 'KW' names units of several families: Heat Flow Rate, Power; choose "
         "one with --family\n"},
        {{"1", "Acres", "Meters"}, "menzar-convert: no family has both 'Acres' and 'Meters'\n"},
        {{"--family", "Aera", "1", "Acres"},
         "menzar-convert: unknown family 'Aera'; did you mean: Area?\n"},
        {{"--family", "Mass", "1", "kW"}, "menzar-convert: unknown unit 'kW' in family Mass\n"},
        {{"--family", "Mass", "1", "Tonss"},
         "menzar-convert: unknown unit 'Tonss' in family Mass; did you mean: Tons?\n"},
        {{"--list", "Tempreature"},
         "menzar-convert: unknown family 'Tempreature'; did you mean: Temperature?\n"},
    };
    for (const auto& row : rows) {
        const TRun run = RunProgram(row.args);
        EXPECT_EQ(run.err, row.err) << Described(row.args);
        // A refused command line leaves standard output empty, so a script that reads the output
        // never takes a message for a result. Status 2 separates this from status 1, where the
        // request was understood but the value could not be computed.
        EXPECT_EQ(run.out, "") << Described(row.args);
        EXPECT_EQ(run.status, 2) << Described(row.args);
    }
}

TEST_F(ConvertProgramTest, Queries) {
    const struct {
        Args args;
        const char* out;
    } rows[] = {
        {{"6", "ft", "to", "m"}, "6 Feet = 1.8288 Meters\n"},
        {{"6 ft in m"}, "6 Feet = 1.8288 Meters\n"},
        {{"6ft->m"}, "6 Feet = 1.8288 Meters\n"},
        {{"6", "Feet", "Meters"}, "6 Feet = 1.8288 Meters\n"},
        {{"ft", "into", "in"}, "1 Feet = 12 Inches\n"},
        {{"1", "in", "cm"}, "1 Inches = 2.54 Centimeters\n"},
        {{"1 in cm"}, "1 Inches = 2.54 Centimeters\n"}, // "in" before one name is the inch
        {{"98.6°F in °C"}, "98.6 Fahrenheit = 37 Celsius\n"},
        {{"-40", "degC", "->", "degF"}, "-40 Celsius = -40 Fahrenheit\n"},
        {{"1 sq mi in ha"}, "1 SquareMiles = 258.999 Hectares\n"},
        {{"1", "ton", "to", "kW"}, "1 Tons = 3.516 kW\n"},
        {{"--family", "Mass", "1 ton to lb"}, "1 Tons = 2000 Pounds\n"},
        {{"100 EUR to DEM"}, "100 EUEuro = 195.58 GermanMarks\n"},
        {{"1 gal to L"}, "1 FluidGallons = 3.78541 Liters\n"},
        {{"1 Mm to mm"}, "1 Megameters = 1E009 Millimeters\n"},
        // Only the everyday catalogue knows these names.
        {{"60", "mph", "km/h"}, "60 mph = 96.5606 km/h\n"},
        {{"10", "N·m", "to", "lbf·ft"}, "10 N·m = 7.37562 lbf·ft\n"},
        {{"--family", "Angle", "1", "Turns", "Degrees"}, "1 Turns = 360 Degrees\n"},
        {{"--family", "Velocity", "60", "mph", "km/h"}, "60 mph = 96.5606 km/h\n"},
        // --digits sets the significant digits, 1 to 18.
        {{"--digits", "2", "1", "Acres", "Ares"}, "1 Acres = 40 Ares\n"},
        {{"--digits=1", "2.5 m to ft"}, "2.5 Meters = 8 Feet\n"},
        {{"--digits", "18", "1", "Acres", "Ares"}, "1 Acres = 40.468564224000005 Ares\n"},
    };
    for (const auto& row : rows) {
        const TRun run = RunProgram(row.args);
        // The program's own message is added on failure, since a query that is misread usually
        // ends in an error on the other stream.
        EXPECT_EQ(run.out, row.out) << Described(row.args) << run.err;
        EXPECT_EQ(run.status, 0) << Described(row.args);
    }
}

// A conversion asked for as JSON that fails answers as a line of a batch does, on standard output,
// and its message goes to standard error as without --json.
TEST_F(ConvertProgramTest, AFailedJsonConversionAnswersWithItsError) {
    // `out` is kept without its newline and `err` without the "menzar-convert: " prefix; the loop
    // adds both. The two texts differ where help is offered: the JSON error keeps a "did you mean"
    // hint but drops the line that points to --help.
    const struct {
        Args args;
        const char* out;
        std::string err;
    } rows[] = {
        {{"--json", "1", "xyzzy"}, R"({"error":"unknown unit 'xyzzy'"})", "unknown unit 'xyzzy'\n"},
        {{"--json", "2,5", "Acres", "Ares"},
         R"({"error":"not a number: '2,5'"})",
         "not a number: '2,5'\n"},
        {{"6 ft to", "--json"},
         R"({"error":"missing TO after 'to'"})",
         "missing TO after 'to'\n" + std::string(TryHelp)},
        {{"--json", "--family", "Aera", "1", "Acres"},
         R"({"error":"unknown family 'Aera'; did you mean: Area?"})",
         "unknown family 'Aera'; did you mean: Area?\n"},
    };
    for (const auto& row : rows) {
        const TRun run = RunProgram(row.args);
        EXPECT_EQ(run.out, std::string(row.out) + "\n") << Described(row.args);
        EXPECT_EQ(run.err, "menzar-convert: " + row.err) << Described(row.args);
        EXPECT_EQ(run.status, 2) << Described(row.args);
    }
    // Arguments that ask for no conversion are no JSON conversion that failed.
    const TRun usage = RunProgram({"--json", "--frobnicate", "1", "Acres"});
    // An unknown option under --json is reported on standard error alone, so standard output holds
    // no JSON object. The same goes for an unknown family after --list below.
    EXPECT_EQ(usage.out, "");
    EXPECT_EQ(usage.status, 2);
    const TRun list = RunProgram({"--json", "--list", "Aera"});
    EXPECT_EQ(list.out, "");
    EXPECT_EQ(list.status, 2);
}

// The everyday units appear only where a name needs them, or with --more.
TEST_F(ConvertProgramTest, MoreAddsTheEverydayUnits) {
    // Supplies the expected lines for the runs without --more, which must match the logic's lines
    // and families exactly, with nothing added.
    Pick("Velocity", "m/s", "1");
    EXPECT_EQ(RunProgram({"1", "m/s"}).out, Joined(logic.Results()));
    EXPECT_EQ(RunProgram({"--list"}).out, Joined(Texts(logic.Families())));
    const std::string more = RunProgram({"--more", "1", "m/s"}).out;
    EXPECT_NE(more.find("2.23694 mph\n"), std::string::npos) << more;
    const std::string families = RunProgram({"--more", "--list"}).out;
    // The newline on both sides makes the match a whole line, so a longer name that merely
    // contains Force would not do.
    EXPECT_NE(families.find("\nForce\n"), std::string::npos) << families;
    // Naming a family is enough to reach it: Force is listed without --more, though the plain list
    // of families leaves it out.
    EXPECT_EQ(RunProgram({"--list", "Force"}).out, "dyn\nkgf\nkN\nlbf\nN\n");
}

#ifndef _WIN32
// One query a line, one answer a line; a failed line gives "error:" and exit status 2. The queries
// come from a file as standard input, through the shell's redirection.
TEST_F(ConvertProgramTest, BatchMode) {
    const test::TempHome home;
    const std::string input = (home.Home() / "queries").string();
    // Runs the program on the queries as standard input. Each call overwrites the same file, and
    // binary mode with an explicit length lets NUL, carriage returns and invalid bytes through
    // unchanged.
    const auto run = [&](const std::string& queries, const Args& args) {
        std::FILE* file = std::fopen(input.c_str(), "wb");
        std::fwrite(queries.data(), 1, queries.size(), file);
        std::fclose(file);
        // The shell gets the program as $0 and the arguments as $1 onwards, hence i + 1: for
        // {"--digits", "3", "-"} the command is exec "$0" "$1" "$2" "$3" followed by the
        // redirection. Quoted parameters keep each argument whole, and exec makes the exit status
        // the program's own.
        std::string command = "exec \"$0\"";
        for (std::size_t i = 0; i < args.size(); ++i)
            command += " \"$" + std::to_string(i + 1) + "\"";
        Args shellArgs{"-c", command + " < \"" + input + "\"", MENZAR_CONVERT_PROGRAM};
        shellArgs.insert(shellArgs.end(), args.begin(), args.end());
        return test::RunProgram("/bin/sh", shellArgs);
    };
    // Covers three line endings at once: a plain newline, a carriage return with newline, and the
    // end of the input with no newline, whose query is answered all the same.
    const TRun good = run("6 ft to m\n60 mph in km/h\r\n1e400 Acres to Ares\n1 barrel", {"-"});
    Pick("Volume", "barrel", "1"); // a query without TO: the family's lines on one line
    std::string barrel;
    for (const std::string& line : logic.Results())
        barrel += (barrel.empty() ? "" : "; ") + line;
    EXPECT_EQ(good.out, "6 Feet = 1.8288 Meters\n60 mph = 96.5606 km/h\n"
                        "1e400 Acres = Cannot parse value\n" +
                            barrel + "\n");
    // One value that could not be computed sets status 1 for the batch, although the lines before
    // and after it were answered.
    EXPECT_EQ(good.status, 1);

    // The option applies to every line, so 1.8288 becomes 1.83. The empty line gives no output.
    // Byte positions count from 1: in "1 m\xff" the invalid byte is the fourth.
    const TRun bad =
        run("6 ft to m\n1 xyzzy to m\n\n1 m\xff to m\n6 ft to\n", {"--digits", "3", "-"});
    EXPECT_EQ(bad.out, "6 Feet = 1.83 Meters\n"
                       "error: unknown unit 'xyzzy'\n"
                       "error: not UTF-8 at byte 4\n"
                       "error: missing TO after 'to'\n");
    // In a batch, errors take the place of the answer on standard output, which keeps answers in
    // step with queries, and standard error stays empty.
    EXPECT_EQ(bad.err, "");
    EXPECT_EQ(bad.status, 2);

    // Each line but blank lines and comments gives exactly one line, whatever bytes it holds.
    const struct {
        // Rows with a NUL need the s suffix: converted from a plain literal, the query would end
        // at the first NUL, and "6\0ft in m" would be just "6". The last row shows that a long
        // name is cut in the message: of 70 letters 64 are kept, followed by "...".
        std::string queries;
        std::string out;
        int status;
    } rows[] = {
        {"6\0ft in m\n1 kg lb\n"s, "error: NUL at byte 2\n1 Kilograms = 2.20462 Pounds\n", 2},
        {"6 ft in m\n\0\n1 kg lb\n"s,
         "6 Feet = 1.8288 Meters\nerror: NUL at byte 1\n1 Kilograms = 2.20462 Pounds\n", 2},
        {"\0"s, "error: NUL at byte 1\n", 2},
        {"# lengths\n6 ft in m\n\n \t\r\n  # the last one\n1 kg lb\n\n",
         "6 Feet = 1.8288 Meters\n1 Kilograms = 2.20462 Pounds\n", 0},
        {"\n", "", 0},
        {"", "", 0},
        {std::string(70, 'x') + "\n", "error: unknown unit '" + std::string(64, 'x') + "...'\n", 2},
    };
    for (const auto& row : rows) {
        const TRun lines = run(row.queries, {"-"});
        EXPECT_EQ(lines.out, row.out) << row.queries;
        EXPECT_EQ(lines.err, "") << row.queries;
        EXPECT_EQ(lines.status, row.status) << row.queries;
    }

    // Under --json every query gets one object on its own line, and a failed one gives an object
    // with "error" alone. That single failure sets status 2 for the whole batch.
    const TRun json = run("1 Acres to Ares\n1 m to lb\n", {"--json", "-"});
    EXPECT_EQ(
        json.out,
        R"({"family":"Area","base":"Acres","value":"1","to":"Ares","sentence":"1 Acres = 40.4686 Ares",)"
        R"("result":{"text":"40.4686 Ares","value":40.468564224000005,"unit":"Ares"}})"
        "\n"
        R"({"error":"no family has both 'm' and 'lb'"})"
        "\n");
    EXPECT_EQ(json.status, 2);
}

// A batch line with TO answers the sentence of TO's line in the family's lines, or of the line
// that ends them where the computation fails before TO's: every unit of a family from every other,
// with values that fail in some lines and not in others.
TEST_F(ConvertProgramTest, BatchSentencesAreThoseOfTheFamilysLines) {
    const test::TempHome home;
    const std::string input = (home.Home() / "queries").string();
    // Counts the sentences that end in a failure after at least one good line, the case this test
    // is about.
    int failedBefore = 0;
    for (const char* family : {"Temperature", "Euro", "Time"}) {
        std::string queries;
        std::string expected;
        for (const char* value : {"1", "-1e308", "1e308", "1e15", "-40", "1e400", "2451545"}) {
            Pick(family, "", value);
            // A copy, so the names stay fixed while the loop below changes the selection in the
            // logic.
            const std::vector<TListEntry> types = logic.Types();
            for (std::size_t base = 0; base < types.size(); ++base) {
                logic.SelectType(static_cast<int>(base));
                logic.ConvTypesClick();
                const Lines& lines = logic.Results();
                for (std::size_t to = 0; to < types.size(); ++to) {
                    queries += value + " "s + types[base].Text + " " + types[to].Text + "\n";
                    // Where the computation fails, the failure's line is the last one, and each TO
                    // from there on gets it. With three lines of which the third is the failure, a
                    // TO at index 4 takes min(4, 2) = 2, while a TO at index 1 still gets its own
                    // result.
                    const std::string& line = lines[std::min(to, lines.size() - 1)];
                    expected += value + " "s + types[base].Text + " = " + line + "\n";
                    // Adds 1 or 0 from the condition. A list of one line is left out, because
                    // there the value failed at once and no line was computed before it.
                    failedBefore += line == "Cannot parse value" && lines.size() > 1;
                }
            }
        }
        test::WriteFileBytes(input, queries);
        // One run answers all queries of a family, seven values times every pair of units, instead
        // of starting the program for each. The shell receives the program as $0, the family as $1
        // and the file as $2.
        const TRun run =
            test::RunProgram("/bin/sh", {"-c", "exec \"$0\" --family \"$1\" - < \"$2\"",
                                         MENZAR_CONVERT_PROGRAM, family, input});
        EXPECT_EQ(run.out, expected) << family;
        EXPECT_EQ(run.err, "") << family;
        // Each batch holds values that cannot be computed, such as 1e400, but no query that is
        // misunderstood, so the status is 1 and not 2.
        EXPECT_EQ(run.status, 1) << family;
    }
    // Guards the test itself: if the chosen values no longer failed part-way through a family, the
    // comparisons above would still pass without touching the case they are for.
    EXPECT_GT(failedBefore, 20);
}

// A line of 200 MB, streamed through a pipe, is one error line; the lines around it are answered.
TEST_F(ConvertProgramTest, BatchLinesLongerThanTheCapAreErrors) {
    // The long lines are generated in the pipe, so the test never holds them in memory. The
    // backslashes are doubled for C++: printf receives \n and tr receives \0. The second long line
    // is made of NUL bytes and ends without a newline, and is still reported as too long, once.
    const std::string queries = "printf '6 ft in m\\n'; head -c 200000000 /dev/zero | tr '\\0' x; "
                                "printf '\\n1 kg lb\\n'; head -c 100000000 /dev/zero";
    // The braces join the four commands into one stream for the program. The status of a pipeline
    // is that of its last command, here the program.
    const TRun run = test::RunProgram(
        "/bin/sh", {"-c", "{ " + queries + "; } | exec \"$0\" -", MENZAR_CONVERT_PROGRAM});
    EXPECT_EQ(run.out, "6 Feet = 1.8288 Meters\n"
                       "error: line too long\n"
                       "1 Kilograms = 2.20462 Pounds\n"
                       "error: line too long\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 2);
}

#endif

TEST_F(ConvertProgramTest, HelpAndVersion) {
    // Help wins over everything beside it: {"1", "Tons"} alone would be refused as ambiguous, and
    // --version is ignored when --help is there too. Only the start of the text is compared, so
    // the rest can change freely.
    for (const Args& args :
         {Args{"--help"}, Args{"-h"}, Args{"1", "Tons", "--help", "--version"}}) {
        const TRun help = RunProgram(args);
        EXPECT_TRUE(help.out.starts_with("Usage: menzar-convert [--json] [--family NAME] VALUE "
                                         "FROM [TO]\n"))
            << help.out;
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.status, 0);
    }
    const TRun version = RunProgram({"--version"});
    EXPECT_EQ(version.out, "Menzar 1.1.1.0\n");
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.status, 0);
}

TEST_F(ConvertProgramTest, AnOutputThatCannotBeWrittenIsAnError) {
    // The output itself is good here and only writing it fails, which must not end in status 0, or
    // a script would take a lost list for a complete one. The reason in the message is the
    // system's text, hence one expectation for each platform.
    const TRun run = RunProgram({"--list"}, {.out = TSink::Refused});
#ifdef _WIN32
    EXPECT_EQ(run.err, "menzar-convert: write error: Pipe closed\n"); // Wine's text
#else
    EXPECT_EQ(run.err, "menzar-convert: write error: No space left on device\n");
#endif
    EXPECT_EQ(run.status, 2);
}

#ifndef _WIN32
// Names of the catalogues' characters are compared without ICU's collator, whose library is loaded
// only for a name of other characters; the dynamic loader reports each library it opens.
TEST_F(ConvertProgramTest, NamesOfTheCataloguesCharactersNeedNoIcu) {
    // The variable is read by the dynamic loader of the started program, which writes its report
    // to standard error, the stream that the lambda searches.
    const test::ScopedEnv debug("LD_DEBUG", "files");
    const auto loadsIcu = [](const Args& args) {
        const TRun run = RunProgram(args);
        // libc is loaded by every run, so finding it proves that the report was written. Without
        // this check a missing report would look like a run without ICU.
        EXPECT_NE(run.err.find("file=libc.so"), std::string::npos) << run.err;
        return run.err.find("file=libicu") != std::string::npos;
    };
    // Both a neutral and a language locale are tried, since a comparison by the language's rules
    // is where a collator could come in. LC_ALL takes precedence over the other locale variables
    // of the environment.
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8"}) {
        const test::ScopedEnv collation("LC_ALL", locale);
        for (const Args& args :
             {Args{"6", "ft", "m"}, Args{"6 ft in m"}, Args{"98.6°F", "in", "°C"},
              Args{"1", "g/cm³", "lb/ft³"}, Args{"3", "€", "USD"}, Args{"1", "Å", "nm"},
              Args{"1", "Réaumur", "K"}, Args{"1", "inH₂O", "Pa"}, Args{"6", "Feet", "Meters"},
              Args{"1 acre in sq ft"}, Args{"5 ft 10 in cm"}, Args{"1", "Meterz"},
              Args{"--list", "Area"}, Args{"1", "Acres"}})
            EXPECT_FALSE(loadsIcu(args)) << locale << " " << Described(args);
        // The counterpart to the rows above: this name does need ICU, so the library must appear
        // in the report. It shows that the search text matches the library's real name and that
        // the results above mean something.
        EXPECT_TRUE(loadsIcu({"1", "Ω", "m"})) << locale;
    }
}

// A conversion needs no settings and no data folder: the user's folders stay as they were.
TEST_F(ConvertProgramTest, TouchesNoSettingsAndNoFolders) {
    const test::TempHome home;
    // The status is checked as well, because a program that fails at once would leave the folder
    // empty too.
    EXPECT_EQ(RunProgram({"1", "Acres"}).status, 0);
    EXPECT_EQ(RunProgram({"--list", "Area"}).status, 0);
    EXPECT_EQ(RunProgram({"--version"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(home.Home()));
}
#endif

} // namespace
} // namespace menzar
