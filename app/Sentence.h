#pragma once
// The sentence a chosen result makes, "6 Feet = 1.8288 Meters": shown in the status line and
// copied by the window, answered by Find, the desktop search and the command line. Every one of
// them writes it here, so that they write it alike.

#include <string>
#include <string_view>

namespace menzar {

// "6 Feet": a value as typed and the unit it is in.
std::string AmountText(std::string_view valueText, std::string_view unit);

// "6 Feet = 1.8288 Meters": the amount converted and a result line.
std::string SentenceText(std::string_view amount, std::string_view result);

} // namespace menzar
