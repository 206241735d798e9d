/*
 * Reads a file's version block and builds a title from it. The constructor does the loading and
 * checking: it fills one buffer, then locates the first translation and the fixed record inside
 * it, throwing at the first step that fails. Later queries use that buffer alone, looking strings
 * up under the translation and taking the version numbers from the fixed record.
 */
#include "app/VersionInfo.h"

#include "numtext/NumberText.h"
#include "platform/VersionBlock.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace menzar {
namespace {

// VersionString indexes this by position, so a reordering changes what each index returns and must
// move ProductNameIndex too.
constexpr std::array<std::string_view, 10> VersionStringNames{
    "CompanyName",     "FileDescription",  "FileVersion", "InternalName",   "LegalCopyright",
    "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments",
};
constexpr int ProductNameIndex = 7;

struct TBuildFlag {
    std::uint32_t Bit;
    std::string_view Text;
};
constexpr std::array<TBuildFlag, 4> BuildFlagTexts{{
    {0x02, "Pre-release"},
    {0x08, "Private build"},
    {0x20, "Special build"},
    {0x01, "Debug"},
}};

constexpr std::size_t TranslationSize = 4; // one language and code-page pair

} // namespace

TVerInfoRes::TVerInfoRes(std::string fileName) {
    fileName_ = std::move(fileName);

    // A size of 2^31 or more turns negative here and is rejected like zero.
    size_ = static_cast<std::int32_t>(GetFileVersionInfoSize(fileName_, handle_));
    if (size_ <= 0) throw ENoVerInfoError("No Version Info Available.");

    // translation_ and fixedInfo_ will point into this buffer, so it must not be resized once they
    // are set.
    data_.resize(static_cast<std::size_t>(size_));
    if (!GetFileVersionInfo(fileName_, handle_, data_))
        throw EVerInfoError("Cannot obtain version info.");

    // An empty list has no first pair to read: it counts as no list.
    const std::optional<std::span<const std::byte>> translation =
        VerQueryValue(data_, "\\VarFileInfo\\Translation");
    if (!translation || translation->size() < TranslationSize)
        throw EVerInfoError("No language info.");
    translation_ = translation->first(TranslationSize);

    const std::optional<std::span<const std::byte>> fixedInfo = VerQueryValue(data_, "\\");
    if (!fixedInfo || fixedInfo->size() < FixedFileInfoSize)
        throw eNoFixeVerInfo("No fixed file info");
    fixedInfo_ = *fixedInfo;

    // A bit counts only where the mask has it too: flags 0x03 with mask 0x02 give just
    // "Pre-release".
    const std::uint32_t flags = FixedField(fixedInfo_, TFixedField::FileFlags) &
                                FixedField(fixedInfo_, TFixedField::FileFlagsMask);
    for (const TBuildFlag& flag : BuildFlagTexts)
        if (flags & flag.Bit) buildFlags_.emplace_back(flag.Text);
}

std::string TVerInfoRes::VersionString(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= VersionStringNames.size()) return {};
    const std::uint32_t translation = ReadDWord(translation_, 0);
    // The low half comes first: 0x03520407 gives "04070352" ahead of the string's name.
    const std::string path =
        Format("\\StringFileInfo\\%.4x%.4x\\%s",
               {translation & 0xFFFF, translation >> 16, VersionStringNames[index]});
    return VerQueryText(data_, path).value_or(std::string{});
}

std::string TVerInfoRes::ProductNameText() const {
    return VersionString(ProductNameIndex);
}

std::string TVerInfoRes::FileVersionText() const {
    const std::uint32_t ms = FixedField(fixedInfo_, TFixedField::FileVersionMS);
    const std::uint32_t ls = FixedField(fixedInfo_, TFixedField::FileVersionLS);
    const auto part = [](std::uint32_t half) { return static_cast<std::int32_t>(half & 0xFFFF); };
    return Format("%d.%d.%d.%d", {part(ms >> 16), part(ms), part(ls >> 16), part(ls)});
}

std::string VersionTitle(const std::string& exePath) {
    const TVerInfoRes reader(exePath);
    return reader.ProductNameText() + " " + reader.FileVersionText();
}

} // namespace menzar
