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
#include <QDBusReply>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <memory>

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

// A child of this process and its command line, the arguments each ended by a zero byte.
struct TChild {
    pid_t Pid = -1;
    std::string Command;
};

// The child running program, if any.
TChild ChildRunning(const std::string& program) {
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        std::string stat;
        std::getline(std::ifstream(entry.path() / "stat"), stat);
        const auto name = stat.rfind(") ");
        // "PID (NAME) STATE PPID ..."
        if (name == std::string::npos || std::atoi(stat.c_str() + name + 4) != getpid()) continue;
        std::ifstream file(entry.path() / "cmdline");
        const std::string command((std::istreambuf_iterator<char>(file)), {});
        if (command.starts_with(program + '\0'))
            return {std::atoi(entry.path().filename().c_str()), command};
    }
    return {};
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

    void SetUp() override {
        session_ =
            std::make_unique<TPrivateSession>(fs::path(MENZAR_STAGE) / "share/dbus-1/services");
        ASSERT_FALSE(session_->Address().empty());
        bus_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(
            QString::fromStdString(session_->Address()), QStringLiteral("test")));
        ASSERT_TRUE(bus_->isConnected());
    }

    void TearDown() override {
        // The service ends with its bus; a started service is asked to end first.
        if (bus_->interface()->isServiceRegistered(Provider))
            kill(static_cast<pid_t>(bus_->interface()->servicePid(Provider).value()), SIGTERM);
        bus_.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("test"));
        EXPECT_TRUE(session_->End()) << "a process outlived the session";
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
    } rows[] = {
        {Terms({"6", "ft", "in", "m"}), {"1.8288 Meters"}, {"6 Feet = 1.8288 Meters"}},
        {Terms({"350", "°F", "C"}), {"176.667 Celsius"}, {"350 Fahrenheit = 176.667 Celsius"}},
        {Terms({"100", "kPa"}),
         {"100000 Pa", "1 Bar", "14.5033 psi"},
         {"100 kPa = 100000 Pa", "100 kPa = 1 Bar", "100 kPa = 14.5033 psi"}},
    };
    for (const auto& row : rows) {
        const QStringList ids = Results(row.Terms);
        const QList<QVariantMap> metas = Metas(ids);
        ASSERT_EQ(metas.size(), row.Names.size()) << row.Terms.join(' ').toStdString();
        for (qsizetype i = 0; i < metas.size(); ++i) {
            EXPECT_EQ(metas[i].value("id").toString(), ids[i]);
            EXPECT_EQ(metas[i].value("name").toString(), row.Names[i]);
            EXPECT_EQ(metas[i].value("description").toString(), row.Descriptions[i]);
            EXPECT_EQ(metas[i].value("clipboardText").toString(), row.Descriptions[i]);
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
    EXPECT_EQ(exact[0].Text, QStringLiteral("1.8288 Meters"));
    EXPECT_EQ(exact[0].IconName, QStringLiteral("menzar"));
    EXPECT_EQ(exact[0].Type, 100);
    EXPECT_EQ(exact[0].Relevance, 1.0);
    EXPECT_EQ(exact[0].Properties.value("subtext").toString(),
              QStringLiteral("6 Feet = 1.8288 Meters"));
    EXPECT_EQ(exact[0].Properties.value("actions").toStringList(), QStringList{"copy"});

    const QList<TRemoteMatch> possible = Matches(QStringLiteral("6 Feet"));
    ASSERT_EQ(possible.size(), 3);
    EXPECT_EQ(possible[0].Type, 20);
    EXPECT_GT(possible[0].Relevance, possible[2].Relevance);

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
    // The first helper lost the clipboard to the second and has ended.
    const pid_t ended = ReapAny(5s);
    EXPECT_GT(ended, 0);
    EXPECT_NE(ended, session_->Bus());
    EXPECT_NE(ended, session_->XServer());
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
    const pid_t service = Start(MENZAR_SEARCH_PROGRAM, {"--idle-exit=1"}, session_->Environment());
    ASSERT_GT(service, 0);
    for (int tries = 0; tries < 100 && !bus_->interface()->isServiceRegistered(Runner); ++tries)
        std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(bus_->interface()->isServiceRegistered(Runner).value());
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

} // namespace
} // namespace menzar
