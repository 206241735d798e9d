#pragma once
// The user's documents folder, and the creation of private folders in it. Paths are texts: UTF-8
// on Windows (converted at the system's boundary), the system's own bytes on Linux.

#include <optional>
#include <string>

namespace menzar {

// The user's documents folder as the system names it: on Windows the Documents known folder, on
// Linux the XDG documents folder (platform/linux/XdgFolders.h). None when the system cannot tell.
std::optional<std::string> DocumentsFolder();

// Makes sure `folder` is a directory, creating it and every missing parent; the folders it creates
// are private to the user (on Linux 0700; on Windows they inherit the documents folder's rights).
// False when `folder` is not a directory afterwards.
bool CreatePrivateFolders(const std::string& folder);

} // namespace menzar
