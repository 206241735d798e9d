// menzar-search on a private session bus, started by the bus through the staged installation's
// activation file and asked as GNOME Shell and KRunner ask it.

#include "search/RunnerTypes.h"
#include "tests/program/RunProgram.h"
#include "tests/search/PrivateSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

// QStrings in failure messages as text.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace menzar {
namespace {

const QString Provider = QStringLiteral("org.korvane.Menzar.SearchProvider");
const QString ProviderPath = QStringLiteral("/org/korvane/Menzar/SearchProvider");
const QString ProviderInterface = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString Runner = QStringLiteral("org.korvane.Menzar.Runner");
const QString RunnerInterface = QStringLiteral("org.kde.krunner1");

QStringList Terms(std::initializer_list<const char*> terms) {
    QStringList list;
    for (const char* term : terms)
        list.append(QString::fromUtf8(term));
    return list;
}

// A child of a process and its command line, the arguments each ended by a zero byte.
struct TChild {
    pid_t Pid = -1;
    std::string Command;
};

// The text of a file under /proc; empty when the process has gone meanwhile.
std::string ProcText(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::string text;
    char buffer[4096];
    for (ssize_t got = 0; fd >= 0 && (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    if (fd >= 0) close(fd);
    return text;
}

// The children of the process.
std::vector<TChild> ChildrenOf(pid_t parent) {
    std::vector<TChild> children;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string stat = ProcText(entry.path() / "stat");
        const auto name = stat.rfind(") ");
        // "PID (NAME) STATE PPID ..."
        if (name == std::string::npos || std::atoi(stat.c_str() + name + 4) != parent) continue;
        children.push_back(
            {std::atoi(entry.path().filename().c_str()), ProcText(entry.path() / "cmdline")});
    }
    return children;
}

// The child of this process running program, if any.
TChild ChildRunning(const std::string& program) {
    for (const TChild& child : ChildrenOf(getpid()))
        if (child.Command.starts_with(program + '\0')) return child;
    return {};
}

// The count of the descriptors the process holds open.
std::ptrdiff_t DescriptorsOf(pid_t pid) {
    const fs::path folder = "/proc/" + std::to_string(pid) + "/fd";
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

// A folder of its own under /tmp, removed with everything in it.
struct TTemporaryFolder {
    TTemporaryFolder() {
        char name[] = "/tmp/menzar-test-XXXXXX";
        Path = mkdtemp(name);
    }
    ~TTemporaryFolder() { fs::remove_all(Path); }
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;

    fs::path Path;
};

// The whole text of a file; empty when there is none.
std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class SearchServiceTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_search_service";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
        RegisterRunnerTypes();
    }

    void SetUp() override { StartSession(fs::path(MENZAR_STAGE) / "share/dbus-1/services"); }

    void TearDown() override { EndSession(); }

    // A session whose bus starts the service from the activation files in the folder.
    void StartSession(const fs::path& services) {
        session_ = std::make_unique<TPrivateSession>(services);
        ASSERT_FALSE(session_->Address().empty());
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            QString::fromStdString(session_->Address()), QStringLiteral("test")));
        ASSERT_TRUE(bus_->isConnected());
    }

    void EndSession() {
        if (!session_) return;
        // The service ends with its bus; a started service is asked to end first.
        if (bus_ && bus_->interface()->isServiceRegistered(Provider))
            kill(static_cast<pid_t>(bus_->interface()->servicePid(Provider).value()), SIGTERM);
        bus_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
        EXPECT_TRUE(session_->End()) << "a process outlived the session";
        session_.reset();
    }

    // A folder of the session's own, gone with it.
    fs::path Folder(const std::string& name) const {
        const fs::path folder = session_->Home().parent_path() / name;
        fs::create_directories(folder);
        return folder;
    }

    // Starts the service itself with the arguments, in the session's environment with entries
    // "NAME=value" replaced or added, its standard error into the file errors; returns its
    // process id once it owns its names.
    pid_t StartService(std::vector<std::string> arguments, const std::vector<std::string>& changes,
                       const fs::path& errors = "/dev/null") {
        std::vector<std::string> environment = session_->Environment();
        for (const std::string& change : changes) {
            const std::string name = change.substr(0, change.find('=') + 1);
            std::erase_if(environment,
                          [&](const std::string& entry) { return entry.starts_with(name); });
            environment.push_back(change);
        }
        const int errFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t service =
            Start(MENZAR_SEARCH_PROGRAM, std::move(arguments), environment, -1, errFd);
        close(errFd);
        for (int tries = 0; tries < 250 && !bus_->interface()->isServiceRegistered(Runner); ++tries)
            std::this_thread::sleep_for(20ms);
        EXPECT_TRUE(bus_->interface()->isServiceRegistered(Runner).value());
        return service;
    }

    // Ends a service started by StartService and waits until its names are free.
    void StopService(pid_t service) {
        kill(service, SIGTERM);
        waitpid(service, nullptr, 0);
        for (int tries = 0; tries < 250 && bus_->interface()->isServiceRegistered(Runner); ++tries)
            std::this_thread::sleep_for(20ms);
    }

    QDBusMessage Call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        return bus_->call(call, QDBus::Block, 5000);
    }
    QDBusMessage Shell(const QString& method, const QVariantList& arguments) {
        return Call(Provider, ProviderPath, ProviderInterface, method, arguments);
    }
    QDBusMessage KRunner(const QString& method, const QVariantList& arguments) {
        return Call(Runner, QStringLiteral("/runner"), RunnerInterface, method, arguments);
    }
    QStringList Results(const QStringList& terms) {
        const QDBusMessage reply = Shell(QStringLiteral("GetInitialResultSet"), {terms});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(reply.signature(), QStringLiteral("as"));
        return reply.arguments().value(0).toStringList();
    }
    QList<QVariantMap> Metas(const QStringList& ids) {
        const QDBusMessage reply = Shell(QStringLiteral("GetResultMetas"), {ids});
        EXPECT_EQ(reply.signature(), QStringLiteral("aa{sv}"));
        return qdbus_cast<QList<QVariantMap>>(reply.arguments().value(0));
    }
    QList<TRemoteMatch> Matches(const QString& query) {
        const QDBusMessage reply = KRunner(QStringLiteral("Match"), {query});
        EXPECT_EQ(reply.signature(), QStringLiteral("a(sssida{sv})"));
        return qdbus_cast<QList<TRemoteMatch>>(reply.arguments().value(0));
    }
    std::string Clipboard() {
        return RunProgram("/usr/bin/xclip", {"-o", "-selection", "clipboard"},
                          session_->Environment())
            .Out;
    }
    // The clipboard's text once it is the expected one, or what it was after a while.
    std::string ClipboardOnce(const std::string& expected) {
        std::string text;
        for (int tries = 0; tries < 100 && (text = Clipboard()) != expected; ++tries)
            std::this_thread::sleep_for(50ms);
        return text;
    }

    std::unique_ptr<TPrivateSession> session_;
    std::unique_ptr<QDBusConnection> bus_;
};

TEST_F(SearchServiceTest, ShellResultsAndMetasCarryTheAnswersAndTheWindowsSentence) {
    const struct {
        QStringList Terms;
        QStringList Names;
        QStringList Descriptions;
        QStringList Copies;
    } rows[] = {
        {Terms({"6", "ft", "in", "m"}),
         {"1.8288 m"},
         {"6 Feet = 1.8288 Meters"},
         {"6 Feet = 1.8288 Meters"}},
        {Terms({"350", "°F", "C"}),
         {"176.667 °C"},
         {"350 Fahrenheit = 176.667 Celsius"},
         {"350 Fahrenheit = 176.667 Celsius"}},
        {Terms({"100", "kPa"}),
         {"14.5033 psi", "1 bar", "100000 Pa"},
         {"100 kPa = 14.5033 psi", "100 kPa = 1 Bar", "100 kPa = 100000 Pa"},
         {"100 kPa = 14.5033 psi", "100 kPa = 1 Bar", "100 kPa = 100000 Pa"}},
        {Terms({"100", "USD", "in", "EUR"}),
         {"113.69 EUR"},
         {"100 USDollars = 113.69 EUEuro (fixed rate)"},
         {"100 USDollars = 113.69 EUEuro"}},
    };
    for (const auto& row : rows) {
        const QStringList ids = Results(row.Terms);
        const QList<QVariantMap> metas = Metas(ids);
        ASSERT_EQ(metas.size(), row.Names.size()) << row.Terms.join(' ').toStdString();
        for (qsizetype i = 0; i < metas.size(); ++i) {
            EXPECT_EQ(metas[i].value("id").toString(), ids[i]);
            EXPECT_EQ(metas[i].value("name").toString(), row.Names[i]);
            EXPECT_EQ(metas[i].value("description").toString(), row.Descriptions[i]);
            EXPECT_EQ(metas[i].value("clipboardText").toString(), row.Copies[i]);
            EXPECT_EQ(metas[i].value("gicon").toString(), QStringLiteral("menzar"));
        }
    }
    const QDBusMessage narrowed =
        Shell(QStringLiteral("GetSubsearchResultSet"),
              {Results(Terms({"6", "Feet"})), Terms({"6", "Feet", "in", "Miles"})});
    EXPECT_EQ(Metas(narrowed.arguments().value(0).toStringList())
                  .value(0)
                  .value("description")
                  .toString(),
              QStringLiteral("6 Feet = 0.00113636 Miles"));
    EXPECT_TRUE(Metas(Terms({"", "6|1", "no id"})).isEmpty());
}

TEST_F(SearchServiceTest, NonQueriesAndHostileQueriesGetNoResultAndTheServiceGoesOn) {
    const QString huge(1 << 20, QLatin1Char('7'));
    for (const QStringList& terms :
         {Terms({"firefox"}), QStringList(), Terms({"6", "Feet", "in", "Kilograms"}),
          QStringList{huge}, QStringList(1 << 16, QStringLiteral("1")), Terms({"6\x01", "Feet"}),
          Terms({"6", "Feet\x1b[2J"}), QStringList{QString(QChar(0xD800)) + "6 Feet"}}) {
        EXPECT_TRUE(Results(terms).isEmpty());
        EXPECT_TRUE(Matches(terms.join(' ')).isEmpty());
    }
    EXPECT_EQ(Results(Terms({"6", "Feet", "in", "Meters"})).size(), 1);
    EXPECT_TRUE(fs::is_empty(session_->Home())) << "the service wrote into the home folder";
}

TEST_F(SearchServiceTest, KRunnerMatchesOfferCopy) {
    const QList<TRemoteMatch> exact = Matches(QStringLiteral("6 Feet in Meters"));
    ASSERT_EQ(exact.size(), 1);
    EXPECT_EQ(exact[0].Text, QStringLiteral("1.8288 m"));
    EXPECT_EQ(exact[0].IconName, QStringLiteral("menzar"));
    EXPECT_EQ(exact[0].Type, 100);
    EXPECT_EQ(exact[0].Relevance, 1.0);
    EXPECT_EQ(exact[0].Properties.value("subtext").toString(),
              QStringLiteral("6 Feet = 1.8288 Meters"));
    EXPECT_EQ(exact[0].Properties.value("actions").toStringList(), QStringList{"copy"});

    const QList<TRemoteMatch> possible = Matches(QStringLiteral("6 Feet"));
    ASSERT_EQ(possible.size(), 3);
    EXPECT_EQ(possible[0].Type, 30);
    EXPECT_GT(possible[0].Relevance, possible[2].Relevance);
    // The unit of the other system leads, and the relevance follows the rank.
    const QList<TRemoteMatch> ranked = Matches(QStringLiteral("20 °C"));
    ASSERT_EQ(ranked.size(), 2);
    EXPECT_EQ(ranked[0].Text, QStringLiteral("68 °F"));
    EXPECT_EQ(ranked[1].Text, QStringLiteral("293.15 K"));
    EXPECT_GT(ranked[0].Relevance, ranked[1].Relevance);

    const QDBusMessage actions = KRunner(QStringLiteral("Actions"), {});
    EXPECT_EQ(actions.signature(), QStringLiteral("a(sss)"));
    const QList<TRemoteAction> list =
        qdbus_cast<QList<TRemoteAction>>(actions.arguments().value(0));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].Id, QStringLiteral("copy"));
    EXPECT_EQ(list[0].Text, QStringLiteral("Copy"));
}

TEST_F(SearchServiceTest,
       ActivatingOrRunningCopiesTheSentenceAndTheHelperEndsWhenTheClipboardIsTaken) {
    const QString first = Results(Terms({"6", "Feet", "in", "Meters"})).value(0);
    Shell(QStringLiteral("ActivateResult"), {first, Terms({"6", "Feet", "in", "Meters"}), 0u});
    EXPECT_EQ(ClipboardOnce("6 Feet = 1.8288 Meters"), "6 Feet = 1.8288 Meters");

    const QString second = Matches(QStringLiteral("-40 Celsius in Fahrenheit")).value(0).Id;
    KRunner(QStringLiteral("Run"), {second, QStringLiteral("copy")});
    EXPECT_EQ(ClipboardOnce("-40 Celsius = -40 Fahrenheit"), "-40 Celsius = -40 Fahrenheit");
    // Enter on a match runs it with no action: the default action, Copy.
    const QString third = Matches(QStringLiteral("1 Acres in SquareFeet")).value(0).Id;
    KRunner(QStringLiteral("Run"), {third, QString()});
    EXPECT_EQ(ClipboardOnce("1 Acres = 43560 SquareFeet"), "1 Acres = 43560 SquareFeet");
    // A currency's match says its rate is fixed; the sentence copied does not.
    const TRemoteMatch fourth = Matches(QStringLiteral("100 USD in EUR")).value(0);
    EXPECT_EQ(fourth.Properties.value("subtext").toString(),
              QStringLiteral("100 USDollars = 113.69 EUEuro (fixed rate)"));
    KRunner(QStringLiteral("Run"), {fourth.Id, QString()});
    EXPECT_EQ(ClipboardOnce("100 USDollars = 113.69 EUEuro"), "100 USDollars = 113.69 EUEuro");
    // The first helper lost the clipboard to the second and has ended.
    const pid_t ended = ReapAny(5s);
    EXPECT_GT(ended, 0);
    EXPECT_NE(ended, session_->Bus());
    EXPECT_NE(ended, session_->XServer());
}

// KRunner asks a runner only for queries its match pattern admits, if its entry has one: it must
// admit every query the reader accepts, also a sign or a fraction first and a unit named alone.
TEST_F(SearchServiceTest, TheRunnersMatchPatternAdmitsEveryQuery) {
    const std::string entry =
        FileText(fs::path(MENZAR_STAGE) / "share/krunner/dbusplugins/org.korvane.Menzar.desktop");
    ASSERT_NE(entry.find("\nX-Plasma-API=DBus\n"), std::string::npos) << entry;
    const std::string key = "\nX-Plasma-Runner-Match-Regex=";
    const std::size_t at = entry.find(key);
    const std::size_t begin = at + key.size();
    const QRegularExpression pattern(
        at == std::string::npos
            ? QString()
            : QString::fromStdString(entry.substr(begin, entry.find('\n', begin) - begin)));
    ASSERT_TRUE(pattern.isValid());
    for (const char* query : {"6 ft in m", ".5 m", "-40 °C in °F", "\u221240 °C in °F",
                              "+5 m in ft", "\u00bd cup in mL", "1\u00bd cups", "psi", "°F", "€"})
        EXPECT_TRUE(pattern.match(QString::fromUtf8(query)).hasMatch()) << query;
    EXPECT_EQ(Matches(QStringLiteral("psi")).value(0).Properties.value("subtext").toString(),
              QStringLiteral("1 psi = 6894.76 Pa"));
}

// KDE's own runner framework finds the installed runner entry, asks the service on the bus for
// the matches and runs the first as Enter runs it (tests/search/krunner): the entry and the
// replies as the real client reads them, with KRunner's own match types.
TEST_F(SearchServiceTest, KDEsRunnerFrameworkLoadsTheRunnerAndRunsItsMatches) {
    const std::string client = MENZAR_KRUNNER_CLIENT;
    if (client.empty()) GTEST_SKIP() << "KDE's runner framework (libkf5runner-dev) is missing";
    std::vector<std::string> environment = session_->Environment();
    environment.push_back("XDG_DATA_DIRS=" MENZAR_STAGE "/share");
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    const struct {
        const char* Query;
        std::string Matches;
        std::string Copied;
    } rows[] = {
        {"20 °C",
         "org.korvane.Menzar\t68 °F\t20 Celsius = 68 Fahrenheit\t30\t1\n"
         "org.korvane.Menzar\t293.15 K\t20 Celsius = 293.15 Kelvin\t30\t0.9\n",
         "20 Celsius = 68 Fahrenheit"},
        {"6 ft in m", "org.korvane.Menzar\t1.8288 m\t6 Feet = 1.8288 Meters\t100\t1\n",
         "6 Feet = 1.8288 Meters"},
        {"100 USD in EUR",
         "org.korvane.Menzar\t113.69 EUR\t100 USDollars = 113.69 EUEuro (fixed "
         "rate)\t100\t1\n",
         "100 USDollars = 113.69 EUEuro"},
        {"psi",
         "org.korvane.Menzar\t6894.76 Pa\t1 psi = 6894.76 Pa\t30\t1\n"
         "org.korvane.Menzar\t6895 Pa\t1 psi = 6895 Pa\t30\t0.9\n",
         "1 psi = 6894.76 Pa"},
    };
    for (const auto& row : rows) {
        const TProgramRun run = RunProgram(client, {row.Query, "--run"}, environment);
        EXPECT_EQ(run.ExitStatus, 0) << row.Query << ": " << run.Err;
        EXPECT_EQ(run.Out, row.Matches) << row.Query;
        EXPECT_EQ(ClipboardOnce(row.Copied), row.Copied) << row.Query;
    }
    const TProgramRun none = RunProgram(client, {"firefox"}, environment);
    EXPECT_EQ(none.ExitStatus, 1) << none.Err;
    EXPECT_EQ(none.Out, "");
}

TEST_F(SearchServiceTest, LaunchSearchOpensTheWindowWithFindApplied) {
    Shell(QStringLiteral("LaunchSearch"), {Terms({"6", "ft", "in", "m"}), 0u});
    // The window program, started detached, has become this process's child.
    const std::string window = MENZAR_STAGE "/bin/menzar";
    TChild child;
    for (int tries = 0; tries < 250 && child.Pid < 0; ++tries) {
        std::this_thread::sleep_for(20ms);
        child = ChildRunning(window);
    }
    // One argument: a query that begins with "-" is still the query.
    constexpr char arguments[] = "\0--find=6 ft in m";
    EXPECT_EQ(child.Command, window + std::string(arguments, sizeof arguments));
    if (child.Pid > 0) kill(child.Pid, SIGTERM);
}

TEST_F(SearchServiceTest, TheServiceEndsAfterItsIdleTimeAndEachCallRenewsIt) {
    const pid_t service = StartService({"--idle-exit=1"}, {});
    ASSERT_GT(service, 0);
    // Asked every 0.4 s for twice its idle time, it stays.
    for (int call = 0; call < 5; ++call) {
        std::this_thread::sleep_for(400ms);
        EXPECT_EQ(Matches(QStringLiteral("6 Feet in Meters")).size(), 1) << "call " << call;
    }
    EXPECT_EQ(waitpid(service, nullptr, WNOHANG), 0) << "the service ended while it was asked";
    int status = -1;
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (waitpid(service, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_FALSE(bus_->interface()->isServiceRegistered(Provider).value());
}

// Calls that arrive while the service ends on its idle time are all answered: by the service
// before it has given up its names, by a new copy the bus starts after. Each burst of calls comes
// after a pause close to the idle time, so that some meet the service on its way out.
TEST_F(SearchServiceTest, CallsRacingTheIdleExitAreAllAnswered) {
    const TTemporaryFolder services;
    for (const QString& name : {Provider, Runner})
        std::ofstream(services.Path / (name.toStdString() + ".service"))
            << "[D-BUS Service]\nName=" << name.toStdString() << "\nExec=" << MENZAR_SEARCH_PROGRAM
            << " --idle-exit=1\n";
    EndSession();
    StartSession(services.Path);

    constexpr int Bursts = 20;
    constexpr int Calls = 50;
    std::set<qint64> answering;
    int answered = 0;
    for (int burst = 0; burst < Bursts; ++burst) {
        std::vector<QDBusPendingCall> calls;
        for (int call = 0; call < Calls; ++call) {
            QDBusMessage match = QDBusMessage::createMethodCall(
                Runner, QStringLiteral("/runner"), RunnerInterface, QStringLiteral("Match"));
            match.setArguments({QStringLiteral("6 Feet in Meters")});
            calls.push_back(bus_->asyncCall(match, 10000));
            std::this_thread::sleep_for(200us);
        }
        for (QDBusPendingCall& call : calls) {
            call.waitForFinished();
            const QDBusMessage reply = call.reply();
            EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                << reply.errorName().toStdString() << ": " << reply.errorMessage().toStdString();
            answered += qdbus_cast<QList<TRemoteMatch>>(reply.arguments().value(0)).size();
        }
        answering.insert(bus_->interface()->servicePid(Runner).value());
        // 0.999 to 1.004 s after the last answer, across the moment the idle time ends.
        std::this_thread::sleep_for(999ms + burst * 250us);
    }
    EXPECT_EQ(answered, Bursts * Calls);
    EXPECT_GT(answering.size(), 1u) << "the service never ended on its idle time";
}

// The search and menzar-convert answer alike, also where a value reaches the limits of the
// doubles or a conversion on the way to the target overflows: the search has no answer where the
// command line ends with "Cannot parse value".
TEST_F(SearchServiceTest, AnswersAreTheCommandLinesAlsoAtTheLimits) {
    const char* const pairs[][2] = {
        {"°C", "K"},  {"K", "°C"},        {"°F", "°C"},    {"ft", "m"},    {"ly", "in"},
        {"in", "ly"}, {"acres", "sq ft"}, {"mph", "km/h"}, {"kWh", "Btu"}, {"EUR", "DEM"}};
    const char* const values[] = {"1",
                                  "-0",
                                  "1e308",
                                  "-1e308",
                                  "1.7976931348623157e308",
                                  "-1.7976931348623157e308",
                                  "2.2250738585072014e-308",
                                  "4.9e-324",
                                  "-4.9e-324",
                                  "1e400"};
    const fs::path file = Folder("cli") / "queries";
    std::vector<std::string> queries;
    {
        std::ofstream out(file);
        for (const auto& pair : pairs)
            for (const char* value : values) {
                queries.push_back(std::string(value) + " " + pair[0] + " in " + pair[1]);
                out << queries.back() << "\n";
            }
    }
    const TProgramRun run = RunProgram(
        "/bin/sh",
        {"-c", "exec \"$0\" --more - < \"$1\"", MENZAR_STAGE "/bin/menzar-convert", file.string()},
        session_->Environment());
    std::istringstream out(run.Out);
    int answered = 0;
    for (const std::string& query : queries) {
        std::string line;
        ASSERT_TRUE(std::getline(out, line)) << query;
        const QStringList ids = Results({QString::fromStdString(query)});
        if (line.starts_with("error: ") || line.ends_with(" = Cannot parse value")) {
            EXPECT_TRUE(ids.isEmpty()) << query << " -> " << line;
            continue;
        }
        ASSERT_EQ(ids.size(), 1) << query << " -> " << line;
        EXPECT_EQ(Metas(ids).value(0).value("clipboardText").toString().toStdString(), line)
            << query;
        ++answered;
    }
    EXPECT_GT(answered, 0);
    EXPECT_LT(answered, static_cast<int>(queries.size()));
}

// A clipboard helper on a private PATH: a script, or nothing when empty.
void PutHelper(const fs::path& folder, const std::string& name, const std::string& script) {
    fs::remove(folder / name);
    if (script.empty()) return;
    std::ofstream(folder / name) << script;
    fs::permissions(folder / name, fs::perms::owner_all);
}

// A helper that keeps the text it is given beside itself, as NAME.text.
const std::string WorkingHelper = "#!/bin/sh\nexec /bin/cat > \"$0.text\"\n";

// 10 000 copies each with the helper missing, hanging and working, and 1 000 with one that
// cannot start: the service holds no more descriptors after them than before, and never more than
// the one helper that runs, which is ended after the time limit when it hangs.
TEST_F(SearchServiceTest, DescriptorsAndChildrenStayFlatWhetherTheHelperIsMissingHangsOrWorks) {
    const fs::path bin = Folder("bin");
    const fs::path errors = Folder("log") / "errors";
    PutHelper(bin, "xclip", WorkingHelper);
    const pid_t service = StartService({"--copy-time-limit=1"}, {"PATH=" + bin.string()}, errors);
    ASSERT_GT(service, 0);
    // Asks KRunner's Run for copies of the values from `first` on, a hundred at a time (the bus
    // lets 128 calls await their answers); the answers.
    const auto copies = [&](int first, int count) {
        std::vector<QDBusPendingCall> calls;
        for (int value = first; value < first + count; ++value) {
            QDBusMessage run = QDBusMessage::createMethodCall(
                Runner, QStringLiteral("/runner"), RunnerInterface, QStringLiteral("Run"));
            run.setArguments(
                {QString::number(value) + QStringLiteral("|Distance|Feet|Meters"), QString()});
            calls.push_back(bus_->asyncCall(run, 10000));
        }
        std::vector<QDBusMessage> replies;
        for (QDBusPendingCall& call : calls) {
            call.waitForFinished();
            replies.push_back(call.reply());
        }
        return replies;
    };
    // Waits a while for the helpers to end, the one running and one for a text that waits for it;
    // whether none runs, seen three times in a row.
    const auto helpersEnd = [&] {
        int none = 0;
        for (int tries = 0; tries < 500 && none < 3; ++tries) {
            none = ChildrenOf(service).empty() ? none + 1 : 0;
            std::this_thread::sleep_for(20ms);
        }
        return none == 3;
    };
    ASSERT_EQ(copies(1, 1).at(0).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(helpersEnd());
    const std::ptrdiff_t descriptors = DescriptorsOf(service);

    const struct {
        const char* Helper;
        std::string Script;
        int Copies;
        const char* Error; // the error of each copy; nothing when it succeeds
    } phases[] = {
        {"missing", "", 10000, "cannot start a clipboard helper (xclip: not found)"},
        {"not startable", "#!/nonexistent/sh\n", 1000,
         "cannot start a clipboard helper (xclip: No such file or directory)"},
        {"hanging", "#!/bin/sh\n/bin/cat > /dev/null\nexec /bin/sleep 600\n", 10000, nullptr},
        {"working", WorkingHelper, 10000, nullptr},
    };
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.Helper);
        PutHelper(bin, "xclip", phase.Script);
        std::size_t most = 0;
        for (int first = 0; first < phase.Copies; first += 100) {
            for (const QDBusMessage& reply : copies(first, 100)) {
                if (phase.Error != nullptr) {
                    ASSERT_EQ(reply.errorName(),
                              QStringLiteral("org.freedesktop.DBus.Error.Failed"));
                    ASSERT_EQ(reply.errorMessage().toStdString(), phase.Error);
                } else {
                    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage)
                        << reply.errorMessage().toStdString();
                }
            }
            most = std::max(most, ChildrenOf(service).size());
        }
        EXPECT_LE(most, 1u);
        EXPECT_TRUE(helpersEnd()) << "a helper still runs after its time limit";
        EXPECT_EQ(DescriptorsOf(service), descriptors);
        if (phase.Error != nullptr) {
            EXPECT_NE(FileText(errors).find(std::string("menzar-search: ") + phase.Error + "\n"),
                      std::string::npos);
        }
    }
    EXPECT_EQ(FileText(bin / "xclip.text"), "9999 Feet = 3047.7 Meters");
    // GNOME's shell copies the result itself: the activation succeeds without a helper.
    PutHelper(bin, "xclip", "");
    EXPECT_EQ(Shell(QStringLiteral("ActivateResult"),
                    {QStringLiteral("6|Distance|Feet|Meters"), QStringList(), 0u})
                  .type(),
              QDBusMessage::ReplyMessage);
    StopService(service);
}

// wl-copy in a Wayland session and xclip in an X session, each falling back to the other when it
// cannot start while the other's display is set.
TEST_F(SearchServiceTest, CopyingFallsBackToTheOtherHelperWhenTheFirstCannotStart) {
    const fs::path bin = Folder("bin");
    const struct {
        std::vector<std::string> Environment;
        std::string WlCopy;
        std::string Xclip;
        const char* Copier; // the helper that holds the text; nothing when none can
    } rows[] = {
        {{"WAYLAND_DISPLAY=wayland-9"}, WorkingHelper, WorkingHelper, "wl-copy"},
        {{"WAYLAND_DISPLAY=wayland-9"}, "", WorkingHelper, "xclip"},
        {{"WAYLAND_DISPLAY=wayland-9"}, "#!/nonexistent/sh\n", WorkingHelper, "xclip"},
        {{"WAYLAND_DISPLAY=wayland-9", "XDG_SESSION_TYPE=x11"},
         WorkingHelper,
         WorkingHelper,
         "xclip"},
        {{"WAYLAND_DISPLAY=wayland-9", "XDG_SESSION_TYPE=x11"}, WorkingHelper, "", "wl-copy"},
        {{"WAYLAND_DISPLAY=wayland-9", "DISPLAY="}, "", WorkingHelper, nullptr},
        {{"WAYLAND_DISPLAY=wayland-9"}, "", "", nullptr},
    };
    for (const auto& row : rows) {
        const std::string trace = ::testing::PrintToString(row.Environment) + " wl-copy " +
                                  (row.WlCopy.empty() ? "missing" : "present") + ", xclip " +
                                  (row.Xclip.empty() ? "missing" : "present");
        SCOPED_TRACE(trace);
        PutHelper(bin, "wl-copy", row.WlCopy);
        PutHelper(bin, "xclip", row.Xclip);
        for (const char* text : {"wl-copy.text", "xclip.text"})
            fs::remove(bin / text);
        std::vector<std::string> environment = row.Environment;
        environment.push_back("PATH=" + bin.string());
        const pid_t service = StartService({}, environment);
        const QDBusMessage reply =
            KRunner(QStringLiteral("Run"),
                    {QStringLiteral("6|Distance|Feet|Meters"), QStringLiteral("copy")});
        EXPECT_EQ(reply.type() == QDBusMessage::ReplyMessage, row.Copier != nullptr)
            << reply.errorMessage().toStdString();
        for (int tries = 0; tries < 250 && !ChildrenOf(service).empty(); ++tries)
            std::this_thread::sleep_for(10ms);
        for (const char* helper : {"wl-copy", "xclip"})
            EXPECT_EQ(FileText(bin / (std::string(helper) + ".text")),
                      row.Copier != nullptr && helper == std::string_view(row.Copier)
                          ? "6 Feet = 1.8288 Meters"
                          : "")
                << helper;
        StopService(service);
    }
}

} // namespace
} // namespace menzar
