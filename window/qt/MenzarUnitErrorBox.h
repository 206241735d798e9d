#pragma once
// How an error that escapes a handler of the window reaches the user: one error box, titled with
// the application title, and the program goes on.

#include "app/ErrorText.h"

#include <QString>

#include <functional>

class QWidget;

namespace menzar {

// Shows one error text. The window takes the box it uses, so tests capture the text instead of
// running a modal loop.
using TErrorBox = std::function<void(const QString& text)>;

// The platform box: critical, titled with the application title, an OK button, modal to parent
// (application-modal when parent is null).
TErrorBox CriticalErrorBox(QWidget* parent);

// The one catch point of the window's handlers: runs handler; an error escaping it is shown in the
// box and swallowed. True when the handler ran to its end. Errors never unwind through Qt's own
// frames, which do not support exceptions.
bool RunGuarded(const TErrorBox& box, const std::function<void()>& handler);

} // namespace menzar
