// KDE's runner framework asked as KRunner asks it: the runners it finds installed (the D-Bus
// runners' entries under $XDG_DATA_DIRS/krunner/dbusplugins) get one query, and the matches are
// written one a line, "RUNNER<tab>TEXT<tab>SUBTEXT<tab>TYPE<tab>RELEVANCE". With --run, the
// first match is then run as Enter runs it. Ends 1 when no match came.

#include <KRunner/AbstractRunner>
#include <KRunner/QueryMatch>
#include <KRunner/RunnerManager>

#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

namespace {

// How long the framework may take for the query, and a run's call to reach the runner.
constexpr int QueryTime = 10000;
constexpr int RunTime = 2000;

void Print(const Plasma::QueryMatch& match) {
    std::printf("%s\t%s\t%s\t%d\t%g\n", match.runner()->id().toUtf8().constData(),
                match.text().toUtf8().constData(), match.subtext().toUtf8().constData(),
                static_cast<int>(match.type()), match.relevance());
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: menzar-krunner-client QUERY [--run]\n");
        return 2;
    }
    Plasma::RunnerManager manager(QStringLiteral("menzar-krunner-clientrc"));
    QObject::connect(&manager, &Plasma::RunnerManager::queryFinished, &application,
                     &QCoreApplication::quit);
    QTimer::singleShot(QueryTime, &application, &QCoreApplication::quit);
    manager.launchQuery(arguments[1]);
    application.exec();
    const QList<Plasma::QueryMatch> matches = manager.matches();
    for (const Plasma::QueryMatch& match : matches)
        Print(match);
    std::fflush(stdout);
    if (matches.isEmpty()) return 1;
    if (arguments.contains(QStringLiteral("--run"))) {
        manager.run(matches.first());
        QTimer::singleShot(RunTime, &application, &QCoreApplication::quit);
        application.exec();
    }
    return 0;
}
