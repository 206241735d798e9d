#pragma once
// KRunner's D-Bus runner interface, org.kde.krunner1, on the answers of the search service: each
// answer is a match whose text is the answer and whose subtext is the window's sentence; running
// a match, by default or through the one action "Copy", copies the sentence.

#include "search/RunnerTypes.h"
#include "search/SearchService.h"

#include <QDBusAbstractAdaptor>

namespace menzar {

class TKRunnerRunner : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    TKRunnerRunner(QObject* object, TSearchService& service);

public slots:
    QList<TRemoteAction> Actions();
    // A query with a target answers with one exact match, one without with up to three possible
    // matches, the first the most relevant.
    QList<TRemoteMatch> Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);
    // Nothing is kept between match sessions.
    void Teardown();

private:
    TSearchService& service_;
};

} // namespace menzar
