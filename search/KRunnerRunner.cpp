/*
 * Translates KRunner's calls into calls of the search service, and its answers into the structures
 * of the bus. The id that Match gives a match is what Run hands back to the service, so no list of
 * matches is kept here in between.
 */
#include "search/KRunnerRunner.h"

#include "search/Complaint.h"

namespace menzar {
namespace {

const QString CopyAction = QStringLiteral("copy");

} // namespace

TKRunnerRunner::TKRunnerRunner(TSearchService& service) : service_(service) {}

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
                        Text(answer.Title),
                        ProgramIcon,
                        answer.Exact ? ExactMatch : PossibleMatch,
                        relevance,
                        {{QStringLiteral("subtext"), Text(answer.Description)},
                         {QStringLiteral("actions"), QStringList{CopyAction}}}});
        // Keeps the service's order in KRunner's list: the first three answers get 1.0, 0.9 and
        // 0.8.
        relevance -= 0.1;
    }
    return matches;
}

void TKRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    // An empty action is the default run and copies too; an unknown one is dropped without an
    // error.
    if (!actionId.isEmpty() && actionId != CopyAction) return;
    try {
        service_.Copy(matchId);
    } catch (const ECopyError& error) {
        Complain(error.Message());
        if (calledFromDBus()) sendErrorReply(QDBusError::Failed, Text(error.Message()));
    }
}

void TKRunnerRunner::Teardown() {
    service_.Called();
}

} // namespace menzar
