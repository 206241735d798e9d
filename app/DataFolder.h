#pragma once
// The per-user data folder, one per process, set once at start-up.

#include <string>

namespace menzar {

// Sets DataFolder() to <documents folder>/Korvane/<ExeBaseName of the running executable>/,
// creating it and its missing parents (private to the user) when missing; when it cannot be
// created, to the running executable's folder. Raises Exception "Could not find My Documents
// folder location." when no documents folder can be determined (no home folder).
void PrepareDataFolder();

// The per-user data folder, ending in the system's folder separator ("/"; "\\" on Windows); empty
// before PrepareDataFolder has run.
const std::string& DataFolder();

} // namespace menzar
