/*
 * Clicks on the arrow buttons and the Up and Down keys pressed in the edit box meet in one step
 * routine, which reads the box's text, gets the stepped text for it and writes that back. No
 * number is kept here, so the next step starts from whatever the box shows by then. The keys
 * arrive through an event filter, as the focus stays in the box.
 */
#include "window/qt/MenzarUnitSpinner.h"

#include "app/SpinnerStep.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace menzar {
namespace {

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding the mouse down repeats the clicked signal, so each repeat is one more step.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);
    button->setToolTip(name);
    return button;
}

} // namespace

TUpDown::TUpDown(QLineEdit& associate, QWidget* parent)
    : QWidget(parent), associate_(associate),
      up_(ArrowButton(this, Qt::UpArrow, tr("Step value up"))),
      down_(ArrowButton(this, Qt::DownArrow, tr("Step value down"))) {
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { Step(+SpinnerIncrement); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-SpinnerIncrement); });
    associate_.installEventFilter(this);
}

void TUpDown::Step(int delta) {
    associate_.setText(
        QString::fromStdString(SteppedValueText(associate_.text().toStdString(), delta)));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +SpinnerIncrement : -SpinnerIncrement);
            // Consumed here, so the box does not act on the arrow key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
    QWidget::resizeEvent(event);
}

} // namespace menzar
