#include "search/BusNames.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>

#include <utility>

namespace menzar {

TBusNames::TBusNames(QDBusConnection bus, QStringList names)
    : bus_(std::move(bus)), names_(std::move(names)) {}

bool TBusNames::Own() {
    names_.removeIf([this](const QString& name) {
        return bus_.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                                 QDBusConnectionInterface::DontAllowReplacement) !=
               QDBusConnectionInterface::ServiceRegistered;
    });
    return !names_.isEmpty();
}

void TBusNames::Leave() {
    for (const QString& name : std::exchange(names_, {}))
        bus_.interface()->unregisterService(name);
    // The bus answered each release after every call it had routed here, so those calls wait in
    // the event queue ahead of this step.
    QTimer::singleShot(0, this, [this] {
        // Messages leave in order: once the bus has answered one more call, it holds every answer.
        bus_.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        QCoreApplication::quit();
    });
}

} // namespace menzar
