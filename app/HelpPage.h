#pragma once
// Where the Help button finds the help page. First the page relative to the current directory,
// as it has always been looked up; then the page an installation puts in its place relative to
// the program's folder, so that the button also works when the program is started from elsewhere
// (a menu entry, a shortcut without a working folder, a console). Without a page there is nothing
// to open, and the program says nothing of its own.

#include "platform/Exception.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// The page relative to the current directory.
inline constexpr char HelpPage[] = "Help/index.htm";

// Where an installation puts the page, relative to the program's folder: beside the program on
// Windows, under share/ beside bin/ elsewhere.
#ifdef _WIN32
inline constexpr char InstalledHelpPage[] = "Help/index.htm";
#else
inline constexpr char InstalledHelpPage[] = "../share/menzar/Help/index.htm";
#endif

// No program could open the page that was found.
class EHelpPageError : public Exception {
public:
    explicit EHelpPageError(const std::string& page)
        : Exception("No program could open the help page " + page + ".") {}
};

// The places looked at, in order: HelpPage, then InstalledHelpPage in the folder of
// `programPath` (its text up to the last '/' or '\').
std::vector<std::string> HelpPageCandidates(std::string_view programPath);

// The first candidate, made full by `fullPath` (against the current directory, with the system's
// separators), that `isFile` finds; nothing when none is a file.
std::optional<std::string>
FoundHelpPage(std::string_view programPath,
              const std::function<std::string(const std::string&)>& fullPath,
              const std::function<bool(const std::string&)>& isFile);

} // namespace menzar
