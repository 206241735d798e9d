// menzar-search: Menzar's answers in the desktop's search, GNOME Shell's search provider and a
// KRunner runner on the session bus. The bus starts it on demand through its activation file; it
// ends after a minute without a call. It reads no settings and writes no file.

#include "app/ConversionModules.h"
#include "catalogues/EverydayConvs.h"
#include "search/BusNames.h"
#include "search/Complaint.h"
#include "search/KRunnerRunner.h"
#include "search/RunnerTypes.h"
#include "search/SearchService.h"
#include "search/ServiceOptions.h"
#include "search/ShellSearchProvider.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <clocale>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace {

int Fail(const char* message) {
    menzar::Complain(message);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<menzar::TServiceOptions> options =
        menzar::ReadServiceOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!options) {
        std::fwrite(menzar::ServiceUsage.data(), 1, menzar::ServiceUsage.size(), stderr);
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
    menzar::TSearchService service(options->IdleExit, options->CopyTimeLimit);
    QObject shellObject;
    new menzar::TShellSearchProvider(&shellObject, service);
    menzar::TKRunnerRunner runner(service);
    // The objects exist before the names, so the call that started the service finds them.
    if (!bus.registerObject(QStringLiteral("/org/korvane/Menzar/SearchProvider"), &shellObject,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerObject(QStringLiteral("/runner"), &runner, QDBusConnection::ExportAllSlots))
        return Fail("cannot register the objects on the session bus");
    menzar::TBusNames names(bus, {QStringLiteral("org.korvane.Menzar.SearchProvider"),
                                  QStringLiteral("org.korvane.Menzar.Runner")});
    // Both names started at once may start two copies: the later one has nothing to serve.
    if (!names.Own()) return Fail("another menzar-search serves the session");
    QObject::connect(&service, &menzar::TSearchService::Idle, &names, &menzar::TBusNames::Leave);
    return QCoreApplication::exec();
}
