/*
 * Makes the function that shows an error text in a message box, and runs handlers so that a
 * standard exception ends in such a box.
 */
#include "window/qt/MenzarUnitErrorBox.h"

#include <QMessageBox>
#include <QPointer>

#include <exception>

namespace menzar {

TErrorBox CriticalErrorBox(QWidget* parent) {
    // QPointer turns null once the window is destroyed, so a later call finds no parent instead of
    // a dangling one.
    return [owner = QPointer<QWidget>(parent)](const QString& text) {
        QMessageBox::critical(owner, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok);
    };
}

bool RunGuarded(const TErrorBox& box, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        box(QString::fromStdString(ErrorBoxText(error)));
        return false;
    }
}

} // namespace menzar
