#include "platform/LocaleCompare.h"

#include "platform/windows/Utf16.h"

#include <windows.h>

namespace menzar {

int CompareText(std::string_view a, std::string_view b) {
    const std::wstring wideA = Utf16(a);
    const std::wstring wideB = Utf16(b);
    // Linguistic case: like the collator on Linux, which ignores every difference below the
    // accents, it takes "m³/s" and "M3/S" as the same text; NORM_IGNORECASE tells them apart.
    const int result = CompareStringEx(LOCALE_NAME_USER_DEFAULT, LINGUISTIC_IGNORECASE,
                                       wideA.data(), static_cast<int>(wideA.size()), wideB.data(),
                                       static_cast<int>(wideB.size()), nullptr, nullptr, 0);
    // CSTR_LESS_THAN, CSTR_EQUAL, CSTR_GREATER_THAN are 1, 2, 3; 0 only for invalid arguments,
    // which these are not.
    return result - CSTR_EQUAL;
}

} // namespace menzar
