/*
 * Picks the usable clipboard helpers once, at construction, and afterwards keeps at most one
 * running. A copy either starts a helper or replaces the waiting text. The helper's end, on its
 * own or by the timer's kill, comes back through the event loop to Ended, which starts whatever
 * text waits. The timer runs only while running_ is set, so its handler can use the pointer
 * unchecked.
 */
#include "search/ClipboardHelper.h"

#include "search/Complaint.h"

#include <QProcessEnvironment>

#include <utility>

namespace menzar {

TClipboard::TClipboard(std::chrono::milliseconds timeLimit) {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto set = [&](const char* name) {
        return !environment.value(QString::fromLatin1(name)).isEmpty();
    };
    const THelper wlCopy{"wl-copy", {}};
    const THelper xclip{"xclip", {"-selection", "clipboard"}};
    const bool wayland = set("WAYLAND_DISPLAY");
    const QString session = environment.value(QStringLiteral("XDG_SESSION_TYPE"));
    const bool waylandFirst =
        session == QLatin1String("wayland") || (session != QLatin1String("x11") && wayland);
    // One of the two turns is Wayland's and the other X's, so no helper is added twice. With
    // neither display set the list stays empty, and Start throws.
    for (const bool waylandTurn : {waylandFirst, !waylandFirst})
        if (waylandTurn ? wayland : set("DISPLAY"))
            helpers_.push_back(waylandTurn ? wlCopy : xclip);

    limit_.setSingleShot(true);
    limit_.setInterval(timeLimit);
    connect(&limit_, &QTimer::timeout, this, [this] { running_->Kill(); });
}

void TClipboard::Copy(const QString& text) {
    if (running_)
        waiting_ = text;
    else
        Start(text);
}

void TClipboard::Start(const QString& text) {
    if (helpers_.empty()) throw ECopyError("no graphical session to copy to");
    std::string failures;
    for (const THelper& helper : helpers_) {
        try {
            running_ = std::make_unique<THelperProcess>(helper.Program, helper.Arguments,
                                                        text.toStdString());
        } catch (const EStartError& error) {
            failures += (failures.empty() ? "" : "; ") + helper.Program + ": " + error.Message();
            continue;
        }
        connect(running_.get(), &THelperProcess::Ended, this, &TClipboard::Ended);
        limit_.start();
        return;
    }
    throw ECopyError("cannot start a clipboard helper (" + failures + ")");
}

void TClipboard::Ended() {
    limit_.stop();
    // Ended from within its own signal: deleted once that returns, or with this object.
    THelperProcess* ended = running_.release();
    ended->setParent(this);
    ended->deleteLater();
    if (!waiting_) return;
    const QString text = *std::exchange(waiting_, std::nullopt);
    try {
        Start(text);
    } catch (const ECopyError& error) {
        // The Copy call that left this text has already returned, so nobody is there to catch the
        // error.
        Complain(error.Message());
    }
}

} // namespace menzar
