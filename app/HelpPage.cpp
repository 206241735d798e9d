/*
 * Builds the list of candidate paths and returns the first that the caller's functions accept, so
 * no file system call is made here.
 */
#include "app/HelpPage.h"

namespace menzar {

std::vector<std::string> HelpPageCandidates(std::string_view programPath) {
    const std::size_t folderEnd = programPath.find_last_of("/\\");
    // A path without a separator gives an empty folder; "/opt/bin/menzar" gives "/opt/bin/".
    const std::string_view folder = folderEnd == std::string_view::npos
                                        ? std::string_view()
                                        : programPath.substr(0, folderEnd + 1);
    return {HelpPage, std::string(folder) + InstalledHelpPage};
}

std::optional<std::string>
FoundHelpPage(std::string_view programPath,
              const std::function<std::string(const std::string&)>& fullPath,
              const std::function<bool(const std::string&)>& isFile) {
    for (const std::string& candidate : HelpPageCandidates(programPath))
        if (std::string page = fullPath(candidate); isFile(page)) return page;
    return std::nullopt;
}

} // namespace menzar
