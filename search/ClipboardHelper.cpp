#include "search/ClipboardHelper.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace menzar {
namespace {

struct THelper {
    QString Program;
    QStringList Arguments;
};

std::optional<THelper> SessionHelper() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return THelper{QStringLiteral("wl-copy"), {}};
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return THelper{QStringLiteral("xclip"),
                       {QStringLiteral("-selection"), QStringLiteral("clipboard")}};
    return std::nullopt;
}

void Complain(const QString& message) {
    std::fprintf(stderr, "menzar-search: %s\n", message.toLocal8Bit().constData());
}

} // namespace

void CopyToClipboard(const QString& text, QObject* parent) {
    const std::optional<THelper> helper = SessionHelper();
    if (!helper) {
        Complain(QStringLiteral("no graphical session to copy to"));
        return;
    }
    auto* process = new QProcess(parent);
    // The background half keeps no pipe of ours open.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         Complain(QStringLiteral("cannot start %1 to copy: %2")
                                      .arg(process->program(), process->errorString()));
                         process->deleteLater();
                     });
    process->start(helper->Program, helper->Arguments);
    process->write(text.toUtf8());
    process->closeWriteChannel();
}

} // namespace menzar
