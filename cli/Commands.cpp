#include "cli/Commands.h"

#include "app/ConversionModules.h"
#include "app/ConverterLogic.h"
#include "app/VersionInfo.h"
#include "cli/JsonText.h"
#include "cli/NameLookup.h"
#include "numtext/NumberText.h"
#include "platform/ProgramFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace menzar {
namespace {

constexpr std::string_view UsageText =
    R"(Usage: menzar-convert [--json] [--family NAME] VALUE FROM [TO]
       menzar-convert [--json] --list [FAMILY]
Converts VALUE from the unit FROM into every unit of its family, one line each,
or into the unit TO as one sentence, with the text of the Menzar window.

  --family NAME    the family of FROM and TO, when FROM names units of several
                   families
  --list [FAMILY]  the families, or the units of FAMILY
  --json           the same results as JSON
  --help           this text
  --version        the program's version
  --               ends the options (a VALUE such as -40 needs none)

Names are matched ignoring case ("m3/s" finds "m³/s"). Exit status: 0 when
every line was computed, 1 when the lines end with "Cannot parse value", 2 for
any error.
)";

// Whether the value box would read the text as a number. A number too large for a double is one.
bool IsNumberText(std::string_view text) {
    try {
        return TryParseNumber(text).has_value();
    } catch (const EOverflow&) {
        return true;
    }
}

int PositionOf(const std::vector<TListEntry>& list, std::uint16_t handle) {
    const auto found = std::ranges::find(list, handle, &TListEntry::Handle);
    return static_cast<int>(found - list.begin());
}

std::vector<std::string> Texts(const std::vector<TListEntry>& list) {
    std::vector<std::string> texts;
    for (const TListEntry& entry : list)
        texts.push_back(entry.Text);
    return texts;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The converter logic driven as the window's user drives it: started with the value text and no
// family selected, then a family picked (its first type becomes the base), then another base.
class TConverter {
public:
    explicit TConverter(std::string valueText) { logic_.Starting({-1, std::move(valueText)}); }

    void PickFamily(TConvFamily family) {
        logic_.SelectFamily(PositionOf(logic_.Families(), family));
        logic_.ConvFamiliesChange();
    }

    void PickBase(TConvType type) {
        logic_.SelectType(PositionOf(logic_.Types(), type));
        logic_.ConvTypesClick();
    }

    // Selects the type's result line, or the last line when the computation ended before it, and
    // returns the sentence of that line.
    std::string Sentence(TConvType type) {
        const int last = static_cast<int>(logic_.Results().size()) - 1;
        logic_.SelectResult(std::min(PositionOf(logic_.Types(), type), last));
        return *logic_.ConvResultsClick();
    }

    const TConverterLogic& Logic() const { return logic_; }
    const std::string& FamilyText() const {
        return logic_.Families()[logic_.SelectedFamily()].Text;
    }
    const std::string& BaseText() const { return logic_.Types()[logic_.SelectedType()].Text; }
    const std::string& TypeText(TConvType type) const {
        return logic_.Types()[PositionOf(logic_.Types(), type)].Text;
    }
    const std::string& SelectedResult() const { return logic_.Results()[logic_.SelectedResult()]; }

private:
    TNoView view_;
    TConverterLogic logic_{view_};
};

std::string Printed(bool json, const TJsonObject& object, const std::string& text) {
    return json ? object.Text() + "\n" : text;
}

TCommandResult Convert(const TCommand& command) {
    const TConversionModules modules;
    if (!IsNumberText(command.Value)) throw ECommandError("not a number: '" + command.Value + "'");
    const std::optional<TConvFamily> family =
        command.Family ? std::optional(FamilyNamed(*command.Family)) : std::nullopt;
    const TNamedUnits units = UnitsNamed(command.From, command.To, family);

    TConverter converter(command.Value);
    converter.PickFamily(units.Family);
    converter.PickBase(units.From);
    TJsonObject json;
    json.Add("family", converter.FamilyText())
        .Add("base", converter.BaseText())
        .Add("value", command.Value);
    const std::vector<std::string>& lines = converter.Logic().Results();
    if (!units.To) {
        const auto status = lines.back() == CannotParseValue ? ExitCannotParse : ExitComplete;
        return {Printed(command.Json, json.Add("lines", lines), Lines(lines)), status};
    }
    const std::string sentence = converter.Sentence(*units.To);
    const auto status =
        converter.SelectedResult() == CannotParseValue ? ExitCannotParse : ExitComplete;
    json.Add("to", converter.TypeText(*units.To)).Add("sentence", sentence);
    return {Printed(command.Json, json, sentence + "\n"), status};
}

TCommandResult List(const TCommand& command) {
    const TConversionModules modules;
    TConverter converter("1");
    TJsonObject json;
    if (!command.Family) {
        const std::vector<std::string> families = Texts(converter.Logic().Families());
        return {Printed(command.Json, json.Add("families", families), Lines(families)),
                ExitComplete};
    }
    converter.PickFamily(FamilyNamed(*command.Family));
    const std::vector<std::string> units = Texts(converter.Logic().Types());
    json.Add("family", converter.FamilyText()).Add("units", units);
    return {Printed(command.Json, json, Lines(units)), ExitComplete};
}

} // namespace

TCommandResult RunCommand(const TCommand& command) {
    if (command.Kind == TCommandKind::Help) return {std::string(UsageText), ExitComplete};
    if (command.Kind == TCommandKind::Version)
        return {VersionTitle(RunningProgramPath()) + "\n", ExitComplete};
    return command.Kind == TCommandKind::List ? List(command) : Convert(command);
}

} // namespace menzar
