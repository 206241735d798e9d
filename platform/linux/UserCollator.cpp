#include "platform/linux/UserCollator.h"

#include "platform/Exception.h"

#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <unicode/ucol.h>

namespace menzar {
namespace {

// ICU names its functions and libraries after its version (ucol_open is ucol_open_72): the names
// of the version the program is built against.
#define MENZAR_TEXT(x) #x
#define MENZAR_NAME(x) MENZAR_TEXT(x)
constexpr const char* CollationLibrary = "libicui18n.so." MENZAR_NAME(U_ICU_VERSION_MAJOR_NUM);

// ICU's collation functions, loaded with the first comparison that needs them: most runs of the
// program never do, and loading ICU's libraries costs a short run more than all the rest.
class IcuCollation {
public:
    IcuCollation() : library_(dlopen(CollationLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
        if (library_ == nullptr) Fail();
        open = Function<decltype(&ucol_open)>(MENZAR_NAME(ucol_open));
        setStrength = Function<decltype(&ucol_setStrength)>(MENZAR_NAME(ucol_setStrength));
        compare = Function<decltype(&ucol_strcollUTF8)>(MENZAR_NAME(ucol_strcollUTF8));
        close = Function<decltype(&ucol_close)>(MENZAR_NAME(ucol_close));
    }
    ~IcuCollation() { dlclose(library_); }
    IcuCollation(const IcuCollation&) = delete;
    IcuCollation& operator=(const IcuCollation&) = delete;

    decltype(&ucol_open) open = nullptr;
    decltype(&ucol_setStrength) setStrength = nullptr;
    decltype(&ucol_strcollUTF8) compare = nullptr;
    decltype(&ucol_close) close = nullptr;

private:
    template <typename F> F Function(const char* name) {
        void* function = dlsym(library_, name);
        if (function == nullptr) Fail();
        return reinterpret_cast<F>(function);
    }

    [[noreturn]] void Fail() {
        const std::string reason = dlerror();
        if (library_ != nullptr) dlclose(library_);
        throw Exception("The comparison of texts needs ICU: " + reason);
    }

    void* library_;
};

const IcuCollation& Icu() {
    static const IcuCollation icu;
    return icu;
}

// One thread's collator for the user's locale: ICU collators are not shared across threads. A
// locale ICU cannot open falls back to the root collation.
class ThreadCollator {
public:
    ThreadCollator() {
        const std::string name = UserCollationLocale();
        UErrorCode status = U_ZERO_ERROR;
        collator_ = Icu().open(name.c_str(), &status);
        if (U_FAILURE(status) || collator_ == nullptr) {
            if (collator_ != nullptr) Icu().close(collator_);
            status = U_ZERO_ERROR;
            collator_ = Icu().open("", &status);
        }
        if (collator_ == nullptr)
            throw Exception("The comparison of texts has no collator: ICU error " +
                            std::to_string(status));
        Icu().setStrength(collator_, UCOL_SECONDARY);
    }
    ~ThreadCollator() { Icu().close(collator_); }
    ThreadCollator(const ThreadCollator&) = delete;
    ThreadCollator& operator=(const ThreadCollator&) = delete;

    UCollator* Get() const noexcept { return collator_; }

private:
    UCollator* collator_ = nullptr;
};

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
    thread_local const ThreadCollator collator;
    UErrorCode status = U_ZERO_ERROR;
    return Icu().compare(collator.Get(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                         static_cast<int32_t>(b.size()), &status);
}

} // namespace menzar
