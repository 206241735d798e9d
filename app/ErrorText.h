#pragma once
// What the user reads when an error escapes a handler of the window: one box, titled with the
// application title, holding the error's message.

#include <exception>
#include <string>
#include <string_view>

namespace menzar {

// The application title: the application's name (its task-bar text) and every error box's title.
inline constexpr char ApplicationTitle[] = "Menzar";

// The box's text: the message, with a full stop appended when its last character has a higher
// code than the full stop ("Failed to create key Form1" gains one; "...location." and
// "Invalid data type for 'ConvValue'", whose quote sorts below it, do not).
std::string ErrorBoxText(std::string_view message);

// The box's text for an error: ErrorBoxText of its message, and where the error carries a detail
// (a settings failure's settings file and system reason), that detail on a second line.
std::string ErrorBoxText(const std::exception& error);

} // namespace menzar
