// The desktop search: the answer step alone, a query answered by the running service over a
// private session bus (results and metas, as GNOME Shell asks), and the bus's activation of the
// service from its activation file up to the first answer.

#include "app/ConversionModules.h"
#include "app/SearchAnswers.h"
#include "tests/search/PrivateSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace menzar {
namespace {

void BM_AnswerStep(benchmark::State& state, const std::string& query) {
    const TConversionModules modules;
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchAnswers(query));
}
BENCHMARK_CAPTURE(BM_AnswerStep, Target, "6 Feet in Meters")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnswerStep, MostUsed, "6 Feet")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnswerStep, Definition, "psi")->Unit(benchmark::kMicrosecond);

// KRunner asks for every text typed, word by word, and waits for every runner: a text that is no
// conversion is to cost under a millisecond of CPU, the goal in the names.
BENCHMARK_CAPTURE(BM_AnswerStep, NoConversionUnder1ms_Word, "firefox")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnswerStep, NoConversionUnder1ms_Letter, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnswerStep, NoConversionUnder1ms_Words,
                  "open the system settings of the desktop")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnswerStep, NoConversionUnder1ms_NumberAlone, "6")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnswerStep, NoConversionUnder1ms_UnknownUnit, "6 frobs in m")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnswerStep, NoConversionUnder1ms_LongText, std::string(250, 'm') + " 6 in")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AnswerStep, NoConversionUnder1ms_LongDigits, std::string(256, '7'))
    ->Unit(benchmark::kMicrosecond);

// A private bus whose service folder holds an activation file for the built service.
class TBench {
public:
    TBench() {
        char name[] = "/tmp/menzar-bench-services-XXXXXX";
        services_ = mkdtemp(name);
        std::ofstream(services_ / "org.korvane.Menzar.SearchProvider.service")
            << "[D-BUS Service]\nName=org.korvane.Menzar.SearchProvider\nExec="
            << MENZAR_SEARCH_PROGRAM << "\n";
        session_ = std::make_unique<TPrivateSession>(services_);
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            QString::fromStdString(session_->Address()), QStringLiteral("bench")));
    }
    ~TBench() {
        if (bus_->interface()->isServiceRegistered(Provider))
            kill(static_cast<pid_t>(bus_->interface()->servicePid(Provider).value()), SIGTERM);
        bus_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("bench"));
        session_.reset();
        fs::remove_all(services_);
    }

    // GetInitialResultSet and GetResultMetas for the query; the count of metas.
    qsizetype Ask(const QStringList& terms) {
        const QDBusMessage ids = Call(QStringLiteral("GetInitialResultSet"), {terms});
        const QDBusMessage metas =
            Call(QStringLiteral("GetResultMetas"), {ids.arguments().value(0)});
        return metas.arguments().size();
    }

private:
    QDBusMessage Call(const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            Provider, QStringLiteral("/org/korvane/Menzar/SearchProvider"),
            QStringLiteral("org.gnome.Shell.SearchProvider2"), method);
        call.setArguments(arguments);
        return bus_->call(call, QDBus::Block, 5000);
    }

    const QString Provider = QStringLiteral("org.korvane.Menzar.SearchProvider");
    fs::path services_;
    std::unique_ptr<TPrivateSession> session_;
    std::unique_ptr<QDBusConnection> bus_;
};

const QStringList Query{QStringLiteral("6"), QStringLiteral("Feet"), QStringLiteral("in"),
                        QStringLiteral("Meters")};

void BM_QueryOverTheBus(benchmark::State& state) {
    TBench bench;
    bench.Ask(Query); // started
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.Ask(Query));
}
BENCHMARK(BM_QueryOverTheBus)->Unit(benchmark::kMicrosecond);

void BM_ActivationToFirstAnswer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<TBench>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench->Ask(Query));
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ActivationToFirstAnswer)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace menzar

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
