// menzar-convert run as a script runs it: arguments without a shell, standard output, standard
// error and the exit status. Its lines are compared with the converter logic's lines for the same
// family, base and value, computed here in-process.

#include "app/ConverterLogic.h"
#include "tests/catalogues/CatalogueTesting.h"
#include "tests/cli/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#ifndef _WIN32
#include "tests/platform/TempHome.h"

#include <filesystem>
#endif

namespace menzar {
namespace {

using Args = std::vector<std::string>;
using Lines = std::vector<std::string>;
using test::TOutput;
using test::TRun;

TRun RunProgram(const Args& args, TOutput output = TOutput::Captured) {
    return test::RunProgram(MENZAR_CONVERT_PROGRAM, args, output);
}

std::string Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::string Described(const Args& args) {
    std::string text;
    for (const std::string& arg : args)
        text += "[" + arg + "] ";
    return text;
}

constexpr const char* TryHelp = "Try 'menzar-convert --help'.\n";

int PositionOf(const std::vector<TListEntry>& list, std::string_view text) {
    const auto found = std::ranges::find(list, text, &TListEntry::Text);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

Lines Texts(const std::vector<TListEntry>& list) {
    Lines texts;
    for (const TListEntry& entry : list)
        texts.push_back(entry.Text);
    return texts;
}

class ConvertProgramTest : public testing::CataloguesTest {
protected:
    void Pick(std::string_view family, std::string_view base, std::string value) {
        logic.Starting({-1, std::move(value)});
        logic.SelectFamily(PositionOf(logic.Families(), family));
        logic.ConvFamiliesChange();
        if (!base.empty()) {
            logic.SelectType(PositionOf(logic.Types(), base));
            logic.ConvTypesClick();
        }
    }

    TNoView view;
    TConverterLogic logic{view};
};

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
        ASSERT_GE(logic.SelectedType(), 0) << row.family << " " << row.base;
        const Lines lines = logic.Results();
        Args args{row.value, row.base};
        if (row.nameFamily) args.insert(args.begin(), {"--family", row.family});
        const TRun run = RunProgram(args);
        EXPECT_EQ(run.out, Joined(lines)) << Described(args);
        EXPECT_EQ(run.err, "") << Described(args);
        EXPECT_EQ(run.status, lines.back() == "Cannot parse value" ? 1 : 0) << Described(args);
    }
}

// The window's first view, as the user sees it.
TEST_F(ConvertProgramTest, OneAcreInEveryUnitOfArea) {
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
    const TRun run = RunProgram({"1e400", "Acres"});
    EXPECT_EQ(run.out, "Cannot parse value\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);

    const TRun partial = RunProgram({"1e15", "EUEuro"});
    EXPECT_TRUE(partial.out.starts_with("1.37603E016 AustrianSchillings\n")) << partial.out;
    EXPECT_TRUE(partial.out.ends_with("\nCannot parse value\n")) << partial.out;
    EXPECT_EQ(partial.status, 1);
}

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
        {{"--family=mass", "1", "tons", "Pounds"}, "1 Tons = 2000 Pounds\n", 0},
        {{"1", "Acres", "Acres", "--json"},
         R"({"family":"Area","base":"Acres","value":"1","to":"Acres","sentence":"1 Acres = 1 Acres"})"
         "\n",
         0},
        // The computation ends before the line of TO: the sentence of the failure's line.
        {{"1e15", "EUEuro", "BelgianFrancs"}, "1e15 EUEuro = 4.03399E016 BelgianFrancs\n", 0},
        {{"1e15", "EUEuro", "USDollars"}, "1e15 EUEuro = Cannot parse value\n", 1},
        {{"1e400", "Acres", "Ares"}, "1e400 Acres = Cannot parse value\n", 1},
    };
    for (const auto& row : rows) {
        const TRun run = RunProgram(row.args);
        EXPECT_EQ(run.out, row.out) << Described(row.args);
        EXPECT_EQ(run.status, row.status) << Described(row.args) << run.err;
    }
}

TEST_F(ConvertProgramTest, ListsInTheWindowsOrder) {
    logic.Starting({-1, "1"});
    const TRun families = RunProgram({"--list"});
    EXPECT_EQ(families.out, Joined(Texts(logic.Families())));
    EXPECT_TRUE(families.out.starts_with("Area\nConductance\n")) << families.out;
    EXPECT_EQ(families.status, 0);

    for (const char* family : {"Area", "Volume", "Pressure", "Time", "Euro"}) {
        Pick(family, "", "1");
        const std::string units = Joined(Texts(logic.Types()));
        EXPECT_EQ(RunProgram({"--list", family}).out, units) << family;
        EXPECT_EQ(RunProgram({"--family", family, "--list"}).out, units) << family;
    }
    const TRun pressure = RunProgram({"--list", "PRESSURE"});
    EXPECT_EQ(pressure.out, "Atm\nBar\nft head\nInchHG\nIWG\nkPa\nm head\nPa\npsi\n");
    EXPECT_EQ(pressure.status, 0);
}

TEST_F(ConvertProgramTest, JsonHasTheSameResults) {
    const struct {
        Args args;
        const char* out;
    } rows[] = {
        {{"--json", "1", "m3/s"},
         R"({"family":"Volume Flow","base":"m³/s","value":"1","lines":["2119 cfm","3600 m³/hr","1 m³/s"]})"},
        {{"--json", "1e400", "kW", "--family", "Power"},
         R"({"family":"Power","base":"kW","value":"1e400","lines":["Cannot parse value"]})"},
        {{"--json", " 1", "Acres", "SquareFeet"},
         R"({"family":"Area","base":"Acres","value":" 1","to":"SquareFeet","sentence":" 1 Acres = 43560 SquareFeet"})"},
        {{"--list", "Power", "--json"}, R"({"family":"Power","units":["HP","kW"]})"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RunProgram(row.args).out, std::string(row.out) + "\n") << Described(row.args);

    Pick("Area", "Acres", "1");
    std::string lines;
    for (const std::string& line : logic.Results())
        lines += (lines.empty() ? "\"" : ",\"") + line + "\"";
    EXPECT_EQ(RunProgram({"1", "acres", "--json"}).out,
              R"({"family":"Area","base":"Acres","value":"1","lines":[)" + lines + "]}\n");

    std::string families;
    for (const TListEntry& family : logic.Families())
        families += (families.empty() ? "\"" : ",\"") + family.Text + "\"";
    EXPECT_EQ(RunProgram({"--json", "--list"}).out, R"({"families":[)" + families + "]}\n");
}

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
        {{"1", "Decameter"},
         "menzar-convert: unknown unit 'Decameter'; did you mean: Decameters, "
         "Decimeters, DecaLiters?\n"},
        {{"1", "xyzzy"}, "menzar-convert: unknown unit 'xyzzy'\n"},
        {{"1", "Tons"},
         "menzar-convert: 'Tons' names units of several families: Heat Flow Rate, "
         "Mass; choose one with --family\n"},
        {{"1", "KW", "kw"},
         "menzar-convert: 'KW' and 'kw' name units of several families: Heat "
         "Flow Rate, Power; choose one with --family\n"},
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
        EXPECT_EQ(run.out, "") << Described(row.args);
        EXPECT_EQ(run.status, 2) << Described(row.args);
    }
}

TEST_F(ConvertProgramTest, HelpAndVersion) {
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
    const TRun run = RunProgram({"--list"}, TOutput::Refused);
#ifdef _WIN32
    EXPECT_EQ(run.err, "menzar-convert: write error: Pipe closed\n"); // Wine's text
#else
    EXPECT_EQ(run.err, "menzar-convert: write error: No space left on device\n");
#endif
    EXPECT_EQ(run.status, 2);
}

#ifndef _WIN32
// A conversion needs no settings and no data folder: the user's folders stay as they were.
TEST_F(ConvertProgramTest, TouchesNoSettingsAndNoFolders) {
    const test::TempHome home;
    EXPECT_EQ(RunProgram({"1", "Acres"}).status, 0);
    EXPECT_EQ(RunProgram({"--list", "Area"}).status, 0);
    EXPECT_EQ(RunProgram({"--version"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_empty(home.Home()));
}
#endif

} // namespace
} // namespace menzar
