#pragma once
// The clipboard for a program without a window. Whoever owns the clipboard must answer every
// paste, so a helper program takes it over and owns it until another program takes it, then
// exits: wl-copy (wl-clipboard) in a Wayland session, xclip in an X session. Both read the text
// from their standard input, fork into the background and exit in the foreground, so the caller
// never waits for the paste.
//
// One helper runs at a time, and none for longer than the time limit: a helper that hangs is
// ended then, so helpers cannot pile up however often a copy is asked for.

#include "platform/Exception.h"
#include "search/HelperProcess.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace menzar {

// No clipboard helper could take the text; the message says why.
class ECopyError : public Exception {
public:
    using Exception::Exception;
};

class TClipboard : public QObject {
    Q_OBJECT
public:
    // The helpers are chosen from the environment: in a Wayland session (XDG_SESSION_TYPE, else
    // WAYLAND_DISPLAY) wl-copy and then xclip, in an X session xclip and then wl-copy, each only
    // while its display (WAYLAND_DISPLAY, DISPLAY) is set.
    explicit TClipboard(std::chrono::milliseconds timeLimit);

    // Hands the text to the first helper that starts; when it cannot start, to the next. While a
    // helper runs the text waits, and the last text that waited is handed on once it has ended.
    // Raises ECopyError, with nothing of the attempt left open, when there is no graphical
    // session or no helper starts.
    void Copy(const QString& text);

private:
    struct THelper {
        std::string Program;
        std::vector<std::string> Arguments;
    };

    void Start(const QString& text);
    void Ended();

    std::vector<THelper> helpers_;
    QTimer limit_;
    std::unique_ptr<THelperProcess> running_;
    std::optional<QString> waiting_;
};

} // namespace menzar
