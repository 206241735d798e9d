#include "platform/RegionalSettings.h"

#include "platform/windows/Utf16.h"

#include <windows.h>

namespace menzar {
namespace {

std::string LocaleText(LCTYPE item) {
    wchar_t text[8] = {}; // the system allows at most four characters for either mark
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, std::size(text));
    return length > 1 ? Utf8(std::wstring_view(text, static_cast<std::size_t>(length - 1)))
                      : std::string();
}

} // namespace

TRegionalNumberMarks UserNumberMarks() {
    return {LocaleText(LOCALE_SDECIMAL), LocaleText(LOCALE_STHOUSAND)};
}

} // namespace menzar
