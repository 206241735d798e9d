// menzar-search: Menzar's answers in the desktop's search, GNOME Shell's search provider and a
// KRunner runner on the session bus. The bus starts it on demand through its activation file; it
// ends after a minute without a call. It reads no settings and writes no file.

#include "app/ConversionModules.h"
#include "catalogues/EverydayConvs.h"
#include "search/KRunnerRunner.h"
#include "search/RunnerTypes.h"
#include "search/SearchService.h"
#include "search/ShellSearchProvider.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <charconv>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

namespace {

constexpr std::chrono::seconds DefaultIdleExit{60};
constexpr std::string_view IdleOption = "--idle-exit=";

int Fail(const char* message) {
    std::fprintf(stderr, "menzar-search: %s\n", message);
    return 1;
}

// "--idle-exit=SECONDS" (1 to 3600) or no argument at all.
std::optional<std::chrono::seconds> IdleExit(int argc, char* argv[]) {
    if (argc == 1) return DefaultIdleExit;
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (!argument.starts_with(IdleOption)) return std::nullopt;
    const std::string_view digits = argument.substr(IdleOption.size());
    int seconds = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    if (error != std::errc() || end != digits.data() + digits.size() || seconds < 1 ||
        seconds > 3600)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}

// Owns the name unless another process does.
bool Own(QDBusConnection& bus, const QString& name) {
    return bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                            QDBusConnectionInterface::DontAllowReplacement) ==
           QDBusConnectionInterface::ServiceRegistered;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<std::chrono::seconds> idleExit = IdleExit(argc, argv);
    if (!idleExit) {
        std::fputs("Usage: menzar-search [--idle-exit=SECONDS]\n", stderr);
        return 2;
    }
    QCoreApplication application(argc, argv);
    // Qt adopts the user's locale for the C library; numbers are the program's own text.
    std::setlocale(LC_NUMERIC, "C");

    std::optional<menzar::TConversionModules> modules;
    try {
        modules.emplace();
        // Everyday units ("60 mph") answer from the start, so an answer's id names the same units
        // in every run.
        menzar::RegisterEverydayCatalogue();
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    menzar::RegisterRunnerTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return Fail("no session bus");

    // Declared after the modules, so nothing answers once they have ended.
    menzar::TSearchService service(*idleExit);
    QObject shellObject;
    QObject runnerObject;
    new menzar::TShellSearchProvider(&shellObject, service);
    new menzar::TKRunnerRunner(&runnerObject, service);
    // The objects exist before the names, so the call that started the service finds them.
    if (!bus.registerObject(QStringLiteral("/org/korvane/Menzar/SearchProvider"), &shellObject,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerObject(QStringLiteral("/runner"), &runnerObject,
                            QDBusConnection::ExportAdaptors))
        return Fail("cannot register the objects on the session bus");
    const bool shell = Own(bus, QStringLiteral("org.korvane.Menzar.SearchProvider"));
    const bool runner = Own(bus, QStringLiteral("org.korvane.Menzar.Runner"));
    // Both names started at once may start two copies: the later one has nothing to serve.
    if (!shell && !runner) return Fail("another menzar-search serves the session");
    return QCoreApplication::exec();
}
