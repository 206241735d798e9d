#include "search/KRunnerRunner.h"

namespace menzar {
namespace {

const QString CopyAction = QStringLiteral("copy");

} // namespace

TKRunnerRunner::TKRunnerRunner(QObject* object, TSearchService& service)
    : QDBusAbstractAdaptor(object), service_(service) {}

QList<TRemoteAction> TKRunnerRunner::Actions() {
    service_.Called();
    return {{CopyAction, QStringLiteral("Copy"), QStringLiteral("edit-copy")}};
}

QList<TRemoteMatch> TKRunnerRunner::Match(const QString& query) {
    const std::vector<TSearchAnswer> answers = service_.Answers({query});
    QList<TRemoteMatch> matches;
    double relevance = 1.0;
    for (const TSearchAnswer& answer : answers) {
        matches.append({Text(answer.Id),
                        Text(answer.Answer),
                        ProgramIcon,
                        answer.Exact ? ExactMatch : PossibleMatch,
                        relevance,
                        {{QStringLiteral("subtext"), Text(answer.Sentence)},
                         {QStringLiteral("actions"), QStringList{CopyAction}}}});
        relevance -= 0.1;
    }
    return matches;
}

void TKRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    if (actionId.isEmpty() || actionId == CopyAction) service_.Copy(matchId);
}

void TKRunnerRunner::Teardown() {
    service_.Called();
}

} // namespace menzar
