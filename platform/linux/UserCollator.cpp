#include "platform/linux/UserCollator.h"

#include <cstdlib>
#include <memory>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

namespace menzar {
namespace {

std::unique_ptr<icu::Collator> MakeCollator() {
    const std::string name = UserCollationLocale();
    const icu::Locale locale = name.empty() ? icu::Locale::getRoot() : icu::Locale(name.c_str());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !collator) {
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    collator->setStrength(icu::Collator::SECONDARY);
    return collator;
}

const icu::Collator& ProcessCollator() {
    static const std::unique_ptr<icu::Collator> collator = MakeCollator();
    return *collator;
}

} // namespace

std::string UserCollationLocale() {
    const char* name = nullptr;
    for (const char* var : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v != nullptr && *v != '\0') {
            name = v;
            break;
        }
    }
    std::string locale = name != nullptr ? name : "";
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale == "C" || locale == "POSIX" ? std::string() : locale;
}

int CompareByCollator(std::string_view a, std::string_view b) {
    // Each thread compares through its own clone: ICU collators are not shared across threads.
    thread_local const std::unique_ptr<icu::Collator> collator(ProcessCollator().clone());
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    return static_cast<int>(r);
}

} // namespace menzar
