/*
 * Registers a factory with Qt that matches objects by class name and reads the converter window as
 * a window and its tool bar as a tool bar.
 */
#include "window/qt/MenzarUnitWindowAccessible.h"

#include "window/qt/MenzarUnit.h"
#include "window/qt/MenzarUnitToolBar.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace menzar {
namespace {

// The plain widget reading names a top-level widget by its title already.
QAccessibleInterface* WindowReading(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<TForm1*>(object), QAccessible::Window);
    if (className == QLatin1String(TToolBar::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<TToolBar*>(object), QAccessible::ToolBar);
    // Null leaves any other object to Qt's own reading.
    return nullptr;
}

} // namespace

void InstallWindowAccessible() {
    // The static's initializer runs once, so a second call adds no second factory.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(&WindowReading), true);
}

} // namespace menzar
