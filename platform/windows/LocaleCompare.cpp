#include "platform/LocaleCompare.h"

#include "platform/windows/Utf16.h"

#include <windows.h>

namespace menzar {

int CompareText(std::string_view a, std::string_view b) {
    const std::wstring wideA = Utf16(a);
    const std::wstring wideB = Utf16(b);
    const int result = CompareStringEx(LOCALE_NAME_USER_DEFAULT, NORM_IGNORECASE, wideA.data(),
                                       static_cast<int>(wideA.size()), wideB.data(),
                                       static_cast<int>(wideB.size()), nullptr, nullptr, 0);
    // CSTR_LESS_THAN, CSTR_EQUAL, CSTR_GREATER_THAN are 1, 2, 3; 0 only for invalid arguments,
    // which these are not.
    return result - CSTR_EQUAL;
}

} // namespace menzar
