#pragma once
// KRunner's D-Bus runner interface, org.kde.krunner1, on the answers of the search service: each
// answer is a match whose text is the answer's title and whose subtext is its description; running
// a match, by default or through the one action "Copy", copies its sentence. The object itself is
// exported (its slots), so that a failed copy can answer the call with an error.

#include "search/RunnerTypes.h"
#include "search/SearchService.h"

#include <QDBusContext>
#include <QObject>

namespace menzar {

class TKRunnerRunner : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit TKRunnerRunner(TSearchService& service);

public slots:
    QList<TRemoteAction> Actions();
    // A query with a target answers with one exact match, one without (or a unit named alone)
    // with possible matches, the first the most relevant.
    QList<TRemoteMatch> Match(const QString& query);
    // A copy that no clipboard helper can take is logged and answered with the error Failed.
    void Run(const QString& matchId, const QString& actionId);
    // Nothing is kept between match sessions.
    void Teardown();

private:
    TSearchService& service_;
};

} // namespace menzar
