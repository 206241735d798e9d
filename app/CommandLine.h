#pragma once
// The window program's command line, settled before any toolkit or module starts: "--help" and
// "--version" answer on the terminal, "--find QUERY" (or "--find=QUERY") opens the window with
// Find applied to the query, as the desktop's search asks; anything else given is a usage error,
// and without a graphical display the program says so in one line instead of failing inside the
// toolkit.

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace menzar {

// The exit statuses of the answers: done; failed (no display, no version block); usage error.
inline constexpr int ExitDone = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// Whether a window can be shown: DISPLAY or WAYLAND_DISPLAY is set, or the toolkit is told its
// platform by QT_QPA_PLATFORM. lookup reads one environment variable (nullptr when unset).
bool HasGraphicalDisplay(const std::function<const char*(const char*)>& lookup);

// Answers the arguments after the program's name. Returns the exit status when the program ends
// here, having written the answer to out (help, version) or err (usage, no display); nothing
// when the window is to start. "--help" wins over "--version"; a usage error wins over both. The
// version is the title of programPath's own version block. When the window is to start, find
// holds the query of the last "--find", if any.
std::optional<int> AnswerCommandLine(std::span<const char* const> arguments, bool hasDisplay,
                                     std::string_view programPath, std::ostream& out,
                                     std::ostream& err, std::optional<std::string>* find = nullptr);

} // namespace menzar
