/*
 * Teaches QtDBus to write and read the runner's two structures. The order in which the fields are
 * streamed makes up the signature on the bus, so each reader must follow its writer field by
 * field. The operators take effect once RegisterRunnerTypes has run.
 */
#include "search/RunnerTypes.h"

#include <QDBusMetaType>

namespace menzar {

QDBusArgument& operator<<(QDBusArgument& out, const TRemoteAction& action) {
    out.beginStructure();
    out << action.Id << action.Text << action.IconName;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TRemoteAction& action) {
    in.beginStructure();
    in >> action.Id >> action.Text >> action.IconName;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const TRemoteMatch& match) {
    out.beginStructure();
    out << match.Id << match.Text << match.IconName << match.Type << match.Relevance
        << match.Properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TRemoteMatch& match) {
    in.beginStructure();
    in >> match.Id >> match.Text >> match.IconName >> match.Type >> match.Relevance >>
        match.Properties;
    in.endStructure();
    return in;
}

void RegisterRunnerTypes() {
    qDBusRegisterMetaType<TRemoteAction>();
    qDBusRegisterMetaType<QList<TRemoteAction>>();
    qDBusRegisterMetaType<TRemoteMatch>();
    qDBusRegisterMetaType<QList<TRemoteMatch>>();
    // Returned by the shell provider's GetResultMetas; QtDBus can already stream the maps in it,
    // so it needs no operators here.
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

} // namespace menzar
