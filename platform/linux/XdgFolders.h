#pragma once
// The user's folders as the XDG conventions place them. Every call reads the environment afresh,
// so a changed HOME or XDG_CONFIG_HOME takes effect at once. DocumentsFolder()
// (platform/DocumentsFolder.h) is the last XDG_DOCUMENTS_DIR line of <config folder>/user-dirs.dirs
// whose quoted value is "$HOME/..." or an absolute path (a backslash takes the next character
// literally), else ~/Documents; none only when no home folder can be determined and user-dirs.dirs
// names none.

#include <filesystem>
#include <optional>

namespace menzar {

// $HOME when set and not empty, else the home folder of the user's password entry; none when
// neither names one.
std::optional<std::filesystem::path> HomeFolder();

// $XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored, as the XDG base
// directory rules say), else ~/.config; none without either.
std::optional<std::filesystem::path> ConfigFolder();

} // namespace menzar
