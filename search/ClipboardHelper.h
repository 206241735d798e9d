#pragma once
// The clipboard for a program without a window. Whoever owns the clipboard must answer every
// paste, so a helper program takes it over and owns it until another program takes it, then
// exits: wl-copy (wl-clipboard) in a Wayland session, xclip in an X session. Both read the text
// from their standard input, fork into the background and exit in the foreground, so the caller
// never waits for the paste.

#include <QString>

class QObject;

namespace menzar {

// Starts the helper of the session with the text; without a graphical session, or when the helper
// cannot be started, says so on standard error. Returns at once; parent owns the helper's
// foreground process until it ends.
void CopyToClipboard(const QString& text, QObject* parent);

} // namespace menzar
