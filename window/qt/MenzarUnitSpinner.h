#pragma once
// The up/down spinner bound to a one-line edit box: two arrow buttons, and the Up and Down keys of
// the box, step from the number in the box to a whole number and write it into the box as plain
// text ("-12", "0", "1000"). The box's text change then does whatever the box's owner connected
// to it.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace menzar {

class TUpDown final : public QWidget {
    Q_OBJECT

public:
    // The spinner and its buttons take no focus; the box keeps it.
    TUpDown(QLineEdit& associate, QWidget* parent);

    // Moves by delta (+1 up, -1 down) from the number in the box and writes the result
    // (app/SpinnerStep.h).
    void Step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit& associate_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace menzar
