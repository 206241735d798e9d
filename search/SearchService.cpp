#include "search/SearchService.h"

#include <QCoreApplication>
#include <QProcess>

namespace menzar {
namespace {

// The query of the terms; empty when it is longer than any query read (UTF-8 has at least as many
// bytes as UTF-16 has units, so a long one is never even joined).
std::string Query(const QStringList& terms) {
    qsizetype length = terms.isEmpty() ? 0 : terms.size() - 1;
    for (const QString& term : terms)
        length += term.size();
    if (length > static_cast<qsizetype>(LongestSearchQuery)) return {};
    return terms.join(QLatin1Char(' ')).toStdString();
}

} // namespace

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

TSearchService::TSearchService(std::chrono::milliseconds idleExit,
                               std::chrono::milliseconds copyTimeLimit)
    : clipboard_(copyTimeLimit) {
    idle_.setSingleShot(true);
    idle_.setTimerType(Qt::PreciseTimer);
    idle_.setInterval(idleExit);
    connect(&idle_, &QTimer::timeout, this, &TSearchService::Idle);
    idle_.start();
}

void TSearchService::Called() {
    idle_.start();
}

std::vector<TSearchAnswer> TSearchService::Answers(const QStringList& terms) {
    Called();
    return SearchAnswers(Query(terms));
}

std::optional<TSearchAnswer> TSearchService::AnswerWithId(const QString& id) {
    Called();
    return menzar::AnswerWithId(id.toStdString());
}

void TSearchService::Copy(const QString& id) {
    if (const std::optional<TSearchAnswer> answer = AnswerWithId(id))
        clipboard_.Copy(Text(answer->Sentence));
}

void TSearchService::Launch(const QStringList& terms) {
    Called();
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/menzar");
    const std::string query = Query(terms);
    // One argument, "--find=QUERY": the query can never be read as an option of its own.
    QProcess::startDetached(program, query.empty()
                                         ? QStringList()
                                         : QStringList{QStringLiteral("--find=") + Text(query)});
}

} // namespace menzar
