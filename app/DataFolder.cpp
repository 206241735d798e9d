/*
 * Builds one folder path from the documents folder and the executable's base name and keeps it in
 * a function-local static, which PrepareDataFolder writes and DataFolder returns by reference.
 */
#include "app/DataFolder.h"

#include "app/SettingsStore.h"
#include "platform/DocumentsFolder.h"
#include "platform/Exception.h"
#include "platform/ProgramFile.h"

#include <string_view>

namespace menzar {
namespace {

constexpr std::string_view kNoDocumentsFolder = "Could not find My Documents folder location.";

#ifdef _WIN32
constexpr char kFolderSeparator = '\\';
#else
constexpr char kFolderSeparator = '/';
#endif

std::string& DataFolderStorage() {
    static std::string folder;
    return folder;
}

} // namespace

void PrepareDataFolder() {
    const auto documents = DocumentsFolder();
    if (!documents) throw Exception(std::string(kNoDocumentsFolder));
    const std::string exe = RunningProgramPath();
    // <documents>/Korvane/<base name>/, never doubling a separator.
    std::string folder = *documents;
    for (const std::string& part : {std::string("Korvane"), ExeBaseName(exe)}) {
        if (!folder.ends_with(kFolderSeparator)) folder += kFolderSeparator;
        folder += part;
    }
    if (!folder.ends_with(kFolderSeparator)) folder += kFolderSeparator;
    // The fallback cuts the executable's path after its last separator, so "/opt/menzar" gives
    // "/opt/". Without a separator, rfind returns npos, adding 1 wraps to 0 and the folder is
    // empty.
    DataFolderStorage() =
        CreatePrivateFolders(folder) ? folder : exe.substr(0, exe.rfind(kFolderSeparator) + 1);
}

const std::string& DataFolder() {
    return DataFolderStorage();
}

} // namespace menzar
