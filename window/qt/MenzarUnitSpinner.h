#pragma once
// The up/down spinner bound to a one-line edit box: two arrow buttons, and the Up and Down keys of
// the box, step a whole-number position and write it into the box as plain text ("-12", "0",
// "1000"). The box's text change then does whatever the box's owner connected to it.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace menzar {

class TUpDown final : public QWidget {
    Q_OBJECT

public:
    static constexpr int Minimum = -32000;
    static constexpr int Maximum = 32000;
    static constexpr int Increment = 1;

    // Starts at 1. The spinner and its buttons take no focus; the box keeps it.
    TUpDown(QLineEdit& associate, QWidget* parent);

    int Position() const noexcept { return position_; }

    // Moves by delta (+1 up, -1 down), stopping at the ends (no wrap-around). It starts from the
    // box's text when that is a whole number within the range, else from the last position.
    void Step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit& associate_;
    QToolButton* up_;
    QToolButton* down_;
    int position_ = 1;
};

} // namespace menzar
