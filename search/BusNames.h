#pragma once
// The service's well-known names on the session bus. The bus routes a call to a name's owner at
// the moment it reads the call, and starts the service anew for a name nobody owns. So the service
// leaves by giving up its names first, which sends every later call to a new copy, then answers
// the calls already routed to it, and only then ends: no call is lost to a service on its way out.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>

namespace menzar {

class TBusNames : public QObject {
    Q_OBJECT
public:
    TBusNames(QDBusConnection bus, QStringList names);

    // Owns each name unless another process does; false when it owns none.
    bool Own();

    // Releases the names owned, then ends the event loop once every call routed here before has
    // been answered and the answers have reached the bus.
    void Leave();

private:
    QDBusConnection bus_;
    QStringList names_;
};

} // namespace menzar
