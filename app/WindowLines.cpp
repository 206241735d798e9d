#include "app/WindowLines.h"

#include "app/QueryAnswer.h"

namespace menzar {
TWindowLines::TWindowLines(std::string valueText, TConvFamily family, TConvType base) {
    logic_.Starting({-1, std::move(valueText)});
    ShowQueryUnits(logic_, family, base, std::nullopt);
}

std::optional<TWindowLine> TWindowLines::Line(TConvType type) {
    const std::vector<std::string>& lines = logic_.Results();
    // A failed computation ends with its one failure line, after the lines computed before it.
    const std::size_t computed =
        lines.size() - (!lines.empty() && lines.back() == CannotParseValue ? 1 : 0);
    const int position = PositionOf(logic_.Types(), type);
    if (logic_.SelectedType() < 0 || position < 0 || static_cast<std::size_t>(position) >= computed)
        return std::nullopt;
    logic_.SelectResult(position);
    const std::string& line = lines[static_cast<std::size_t>(position)];
    // A line is the number, a blank and the description; a number has no blank.
    return TWindowLine{line.substr(0, line.find(' ')), *logic_.ConvResultsClick()};
}

} // namespace menzar
