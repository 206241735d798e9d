#pragma once
// The user's documents folder, and the creation of private folders in it.

#include <filesystem>
#include <optional>

namespace menzar {

// The user's documents folder as the system names it: on Windows the Documents known folder, on
// Linux the XDG documents folder (platform/linux/XdgFolders.h). None when the system cannot tell.
std::optional<std::filesystem::path> DocumentsFolder();

// Makes sure `folder` is a directory, creating it and every missing parent; the folders it creates
// are private to the user (on Linux 0700; on Windows they inherit the documents folder's rights).
// False when `folder` is not a directory afterwards.
bool CreatePrivateFolders(const std::filesystem::path& folder);

} // namespace menzar
