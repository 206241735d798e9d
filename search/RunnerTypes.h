#pragma once
// The structures of KRunner's D-Bus runner interface, org.kde.krunner1, as they travel on the
// bus: an action a(sss) and a match a(sssida{sv}).

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace menzar {

struct TRemoteAction {
    QString Id;
    QString Text;
    QString IconName;
};

// KRunner's match types, as its runner framework numbers them (Plasma::QueryMatch::Type); an
// answer to a query with a target is exact.
inline constexpr int PossibleMatch = 30;
inline constexpr int ExactMatch = 100;

struct TRemoteMatch {
    QString Id;
    QString Text;
    QString IconName;
    int Type = PossibleMatch;
    double Relevance = 0; // 0 to 1
    QVariantMap Properties;
};

QDBusArgument& operator<<(QDBusArgument& out, const TRemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& in, TRemoteAction& action);
QDBusArgument& operator<<(QDBusArgument& out, const TRemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& in, TRemoteMatch& match);

// Makes the structures and their lists known to QtDBus; once per process, before any call.
void RegisterRunnerTypes();

} // namespace menzar

Q_DECLARE_METATYPE(menzar::TRemoteAction)
Q_DECLARE_METATYPE(menzar::TRemoteMatch)
