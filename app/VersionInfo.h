#pragma once
// The version title: a reader of a file's version block (platform/VersionBlock.h) and the window
// title built from it, the product name, one blank and the four-part file version.

#include "platform/Exception.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace menzar {

// "Cannot obtain version info." (the block could not be read) or "No language info." (the block
// has no translation list).
class EVerInfoError : public Exception {
public:
    using Exception::Exception;
};

// "No Version Info Available.": the file has no version block.
class ENoVerInfoError : public Exception {
public:
    using Exception::Exception;
};

// "No fixed file info": the block has no fixed record, or a shorter one than VS_FIXEDFILEINFO.
class eNoFixeVerInfo : public Exception {
public:
    using Exception::Exception;
};

// The version block of one file, read whole by the constructor. Built, used and destroyed within
// one operation; never copied.
class TVerInfoRes {
public:
    // Reads the block of fileName and locates its first translation and its fixed record. Raises
    // ENoVerInfoError, EVerInfoError or eNoFixeVerInfo; a failed construction leaves nothing.
    explicit TVerInfoRes(std::string fileName);
    TVerInfoRes(const TVerInfoRes&) = delete;
    TVerInfoRes& operator=(const TVerInfoRes&) = delete;

    // The standard string of that index (0 CompanyName, 1 FileDescription, 2 FileVersion,
    // 3 InternalName, 4 LegalCopyright, 5 LegalTrademarks, 6 OriginalFilename, 7 ProductName,
    // 8 ProductVersion, 9 Comments) in the string table of the first translation; the empty text
    // when the block has no such string or the index is outside the table.
    std::string VersionString(int index) const;
    std::string ProductNameText() const; // VersionString(7)
    // The fixed record's file version, "%d.%d.%d.%d" of its four 16-bit parts.
    std::string FileVersionText() const;
    // The texts of the build flags set in dwFileFlags AND dwFileFlagsMask, in the order
    // "Pre-release", "Private build", "Special build", "Debug".
    const std::vector<std::string>& BuildFlags() const { return buildFlags_; }

private:
    std::uint32_t handle_ = 0;
    std::int32_t size_ = 0;
    std::vector<std::byte> data_;
    std::span<const std::byte> translation_; // within data_: the first language/code-page pair
    std::span<const std::byte> fixedInfo_;   // within data_: VS_FIXEDFILEINFO
    std::vector<std::string> buildFlags_;
    std::string fileName_;
};

// ProductNameText() + " " + FileVersionText() of the file at exePath; the reader's errors pass on.
std::string VersionTitle(const std::string& exePath);

} // namespace menzar
