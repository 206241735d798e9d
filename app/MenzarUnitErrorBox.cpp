#include "app/MenzarUnitErrorBox.h"

#include <QMessageBox>
#include <QPointer>

#include <exception>

namespace menzar {

QString ErrorBoxText(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // Byte-wise, as the message is stored: the last byte of a multi-byte character is above '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') text += u'.';
    return text;
}

TErrorBox CriticalErrorBox(QWidget* parent) {
    return [owner = QPointer<QWidget>(parent)](const QString& text) {
        QMessageBox::critical(owner, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok);
    };
}

bool RunGuarded(const TErrorBox& box, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        box(ErrorBoxText(error.what()));
        return false;
    }
}

} // namespace menzar
