/*
 * Settles whether the program ends on the terminal with an exit status or goes on to open its
 * window. AnswerCommandLine first reads the whole argument list and then acts on what it found, in
 * the order help, version, display, query. The display check is HasGraphicalDisplay's result,
 * passed in by the caller, so neither function reads the environment itself.
 */
#include "app/CommandLine.h"

#include "app/VersionInfo.h"

#include <exception>
#include <ostream>
#include <string>

namespace menzar {
namespace {

constexpr std::string_view Usage =
    "Usage: menzar [--help | --version]\n"
    "       menzar [--find QUERY]\n"
    "Opens the Menzar unit converter window on the graphical display.\n"
    "\n"
    "  -h, --help        print this help and exit\n"
    "      --version     print the program's name and version and exit\n"
    "      --find QUERY  open the window with Find applied to QUERY, e.g. \"6 ft in m\"\n"
    "\n"
    "On a terminal or in scripts, convert with menzar-convert (see menzar-convert --help).\n";

bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

} // namespace

bool HasGraphicalDisplay(const std::function<const char*(const char*)>& lookup) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = lookup(name);
        // A variable set to an empty string counts as unset.
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

std::optional<int> AnswerCommandLine(std::span<const char* const> arguments, bool hasDisplay,
                                     std::string_view programPath, std::ostream& out,
                                     std::ostream& err, std::optional<std::string>* find) {
    constexpr std::string_view FindOption = "--find";
    constexpr std::string_view FindWithQuery = "--find=";
    bool help = false;
    bool version = false;
    std::optional<std::string> query;
    // Nothing is answered inside this loop except usage errors, so "--help --bogus" ends with
    // ExitUsage and not with the help text.
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        if (argument == FindOption) {
            if (next + 1 == arguments.end()) {
                err << "menzar: option '--find' needs a QUERY\n" << Usage;
                return ExitUsage;
            }
            // The next argument is taken as the query whatever it looks like: "--find --help"
            // searches for "--help". The check above keeps the step within the list.
            query = *++next;
        } else if (argument.starts_with(FindWithQuery)) {
            // "--find=" gives an empty query, which is not an error, unlike a bare "--find" at the
            // end.
            query = argument.substr(FindWithQuery.size());
        } else if (IsHelp(argument)) {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else {
            err << "menzar: "
                << (argument.starts_with('-') ? "unknown option" : "unexpected argument") << " '"
                << argument << "'\n"
                << Usage;
            return ExitUsage;
        }
    }
    // Help and version come before the display check, so both work on a plain terminal.
    if (help) {
        out << Usage;
        return ExitDone;
    }
    if (version) {
        try {
            out << VersionTitle(std::string(programPath)) << '\n';
            return ExitDone;
        } catch (const std::exception& error) {
            err << "menzar: " << error.what() << '\n';
            return ExitFailure;
        }
    }
    if (!hasDisplay) {
        err << "menzar: no graphical display; use menzar-convert on a terminal\n";
        return ExitFailure;
    }
    // Assigned even without "--find", which clears whatever the caller's variable held.
    if (find != nullptr) *find = std::move(query);
    return std::nullopt;
}

} // namespace menzar
