// menzar-convert's queries that no family's line answers: expressions on either side and names
// that meet only through their dimension, answered by the unit algebra with the units as typed;
// --json names the units whose family line differs; queries of one family keep their lines.

#include "cli/CommandLine.h"
#include "cli/Commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menzar {
namespace {

TCommandResult Converted(const std::vector<std::string_view>& args) {
    return RunCommand(ParseCommandLine(args));
}

TEST(ConvertAlgebra, Answers) {
    const struct {
        std::vector<std::string_view> args;
        std::string out;
    } rows[] = {
        {{"1", "g/cm³", "lb/ft³"}, "1 g/cm³ = 62.428 lb/ft³\n"},
        {{"1 g/cm3 in lb/ft^3"}, "1 g/cm³ = 62.428 lb/ft³\n"},
        {{"1", "N/mm²", "ksi"}, "1 N/mm² = 0.145038 ksi\n"},
        {{"1", "ft/s2", "m/s²"}, "1 ft/s² = 0.3048 m/s²\n"},
        {{"1", "eV", "J"}, "1 eV = 1.60218E-019 J\n"},
        {{"100", "Mbit/s", "MB/s"}, "100 Mbit/s = 12.5 MB/s\n"},
        {{"1", "GiB", "MB"}, "1 GiB = 1073.74 MB\n"},
        {{"--digits", "10", "1", "BTU/(h·ft²·°F)", "W/(m²·°C)"},
         "1 Btu/(h·ft²·°F) = 5.678263341 W/(m²·°C) (°C as a temperature difference)\n"},
        {{"1", "W/(m·°C)", "Btu/(hr·ft·°F)"},
         "1 W/(m·°C) = 0.577789 Btu/(hr·ft·°F) (°C and °F as temperature differences)\n"},
        {{"60", "rpm", "Hz"}, "60 rpm = 1 Hz (one revolution counted as one cycle)\n"},
        {{"1", "Hz", "rad/s"}, "1 Hz = 6.28319 rad/s (one revolution counted as one cycle)\n"},
        {{"2.5", "kW-h", "MJ"}, "2.5 kW·h = 9 MJ\n"},
        // Two units side by side split at the blank that leaves one dimension on both sides;
        // where none does, the blanks multiply.
        {{"6 ft m"}, "6 Feet = 1.8288 Meters\n"},
        {{"1 m in"}, "1 Meters = 39.3701 Inches\n"},
        {{"6ft", "m"}, "6 Feet = 1.8288 Meters\n"}, // a glued VALUE makes the words a query
        // Names in capitals.
        {{"100 KG in LB"}, "100 kg = 220.462 lb\n"},
        {{"6 FT IN M"}, "6 ft = 1.8288 m\n"},
        {{"1 mpa in psi"}, "1 MPa = 145.033 psi\n"},
        {{"60 rpm Hz"}, "60 rpm = 1 Hz (one revolution counted as one cycle)\n"},
        {{"1 N m ft lbf"}, "1 N m = 0.737562 ft lbf\n"},
        {{"1 kg m/s2 lbf"}, "1 kg·m/s² = 0.224809 lbf\n"},
        {{"2 m s"}, "2 m·s\n"},
        {{"2", "m·s"}, "2 m·s\n"},
        // Names of different families that meet through their dimension.
        {{"1", "J", "N·m"}, "1 J = 1 N·m\n"},
        // Without TO: the units a family holds of the dimension, else the coherent SI unit.
        {{"1", "g/cm³"}, "1000 kg/m³\n62.428 lb/ft³\n"},
        {{"2", "m·kg"}, "2 m·kg\n"},
        {{"3", "kN/mm"}, "3E006 kg/s²\n"},
        // Amounts as people write them; names of one family take the amount's decimal value in
        // its first unit to their line.
        {{"5 ft 10 in to cm"}, "5.833333333333333 Feet = 177.8 Centimeters\n"},
        {{"5 ft 10 in cm"}, "5.833333333333333 Feet = 177.8 Centimeters\n"},
        {{"1/8 in mm"}, "0.125 Inches = 3.175 Millimeters\n"},
        {{"5", "ft", "10", "in", "cm"}, "5.833333333333333 Feet = 177.8 Centimeters\n"},
        {{"1", "h", "30", "min", "s"}, "1.5 Hours = 5400 Seconds\n"}, // no connecting word
        {{"5'10\" in m"}, "5.833333333333333 Feet = 1.778 Meters\n"},
        {{"-5 ft 10 in", "to", "m"}, "-5.833333333333333 Feet = -1.778 Meters\n"},
        {{"1 1/2 cup to mL"}, "1.5 FluidCups = 354.882 MilliLiters\n"},
        {{"\u2212"
          "40 \u00B0C to F"},
         "-40 Celsius = -40 Fahrenheit\n"},
        // A VALUE glued to FROM makes a query, also with an exponent, which no amount has.
        {{"1e3m", "ft"}, "1e3 Meters = 3280.84 Feet\n"},
        // An amount as the VALUE of VALUE FROM [TO], as the query reads it.
        {{"\u2212"
          "40",
          "\u00B0C", "\u00B0F"},
         "-40 Celsius = -40 Fahrenheit\n"},
        {{"1 1/2", "ft", "in"}, "1.5 Feet = 18 Inches\n"},
        {{"\u00BD", "cup", "mL"}, "0.5 FluidCups = 118.294 MilliLiters\n"},
        {{"1 h 30 min to ks"}, "1 h 30 min = 5.4 ks\n"},
        {{"1.8 m to ft+in"}, "1.8 m = 5 ft 10.8661 in\n"},
        {{"-1.8", "m", "ft;in"}, "-1.8 m = -5 ft 10.8661 in\n"},
        {{"5 ft 10 in", "to", "ft+in"}, "5 ft 10 in = 5 ft 10 in\n"},
        // Declared names of one family keep the family's line, trade values included.
        {{"1", "psi", "Pa"}, "1 psi = 6895 Pa\n"},
        {{"1", "lb/ft³", "kg/m³"}, "1 lb/ft³ = 16.02 kg/m³\n"},

    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.args.back()));
        const TCommandResult result = Converted(row.args);
        EXPECT_EQ(result.Output, row.out);
        EXPECT_EQ(result.Status, ExitComplete);
    }
}

TEST(ConvertAlgebra, JsonNamesTheUnitsWhoseLineDiffers) {
    EXPECT_EQ(Converted({"--json", "1", "g/cm³", "lb/ft³"}).Output,
              R"({"value":"1","from":"g/cm³","to":"lb/ft³","sentence":"1 g/cm³ = 62.428 lb/ft³",)"
              R"("result":{"text":"62.428 lb/ft³","value":62.42796057614461,"unit":"lb/ft³"},)"
              R"("catalogue_differs":["lb/ft³"]})"
              "\n");
    EXPECT_EQ(Converted({"--json", "2", "m s^-1", "km/h"}).Output,
              R"({"value":"2","from":"m/s","to":"km/h","sentence":"2 m/s = 7.2 km/h",)"
              R"("result":{"text":"7.2 km/h","value":7.2,"unit":"km/h"},"catalogue_differs":[]})"
              "\n");
    EXPECT_EQ(Converted({"--json", "1", "psi/s"}).Output,
              R"j({"value":"1","from":"psi/s","lines":["6894.76 kg/(m·s³)"],)j"
              R"j("results":[{"text":"6894.76 kg/(m·s³)","value":6894.757293168362,)j"
              R"j("unit":"kg/(m·s³)"}],"catalogue_differs":["psi"]})j"
              "\n");
    EXPECT_EQ(Converted({"--json", "1.8 m to ft+in"}).Output,
              R"({"value":"1.8","from":"m","to":"ft+in","sentence":"1.8 m = 5 ft 10.8661 in",)"
              R"("result":{"text":"5 ft 10.8661 in","value":70.86614173228347,"unit":"ft+in"},)"
              R"("catalogue_differs":[]})"
              "\n");
}

TEST(ConvertAlgebra, Errors) {
    const struct {
        std::vector<std::string_view> args;
        std::string message;
    } rows[] = {
        {{"1", "g/cm³", "W"}, "cannot convert g/cm³ (mass/volume) to W (power)"},
        {{"1", "kHz", "m"}, "cannot convert kHz (frequency) to m (length)"},
        {{"1", "kg/", "g"}, "missing unit in 'kg/'"},
        {{"10 k m"}, "unknown unit 'k'"},
        {{"1 MM in m"}, "'MM' may be any of: mm, Mm"},
        {{"1e999", "kHz", "Hz"}, "Floating point overflow"}, // not taken for a name error
        {{"1", "g/cm³", "lb/ftx"}, "unknown unit 'ftx'"},
        // Plain names keep the name lookup's errors.
        {{"1", "Meterz"}, "unknown unit 'Meterz'; did you mean: Meters?"},
        {{"1", "Meterz", "ft"}, "unknown unit 'Meterz'; did you mean: Meters?"},
        {{"1", "kg/m³", "W"}, "no family has both 'kg/m³' and 'W'"},
        {{"1", "ton/h", "kg/s"},
         "'ton' names units of different sizes: Tons (Mass), Tons (Heat Flow Rate)"},
        {{"--family", "Mass", "1", "g/cm³"}, "unknown unit 'g/cm³' in family Mass"},
        {{"1,5 m"}, "write 1.5 for a decimal number; ',' is no decimal mark here"},
        {{"5 ft 30 min to s"}, "'5 ft 30 min' mixes ft (length) and min (time)"},
        {{"1 m to ft+s"}, "cannot convert m (length) to s (time)"},
    };
    for (const auto& row : rows) {
        try {
            Converted(row.args);
            ADD_FAILURE() << row.message;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), row.message);
        }
    }
}

} // namespace
} // namespace menzar
