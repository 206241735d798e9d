#include "window/qt/MenzarUnitSpinner.h"

#include "numtext/NumberText.h"
#include "platform/Exception.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace menzar {
namespace {

// The number the converter reads from the text: 0 for text that is no number, and an infinity of
// the text's sign for one too large for a double.
double ValueIn(const QString& text) {
    try {
        return ParseNumber(text.toStdString(), 0);
    } catch (const EOverflow&) {
        return text.trimmed().startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
    }
}

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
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
    connect(up_, &QToolButton::clicked, this, [this] { Step(+Increment); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-Increment); });
    associate_.installEventFilter(this);
}

void TUpDown::Step(int delta) {
    associate_.setText(QString::number(NextWholeNumber(ValueIn(associate_.text()), delta)));
}

int TUpDown::NextWholeNumber(double from, int delta) {
    const double next = delta > 0 ? std::floor(from) + delta : std::ceil(from) + delta;
    return static_cast<int>(std::clamp(next, double{Minimum}, double{Maximum}));
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? +Increment : -Increment);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::resizeEvent(QResizeEvent* event) {
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
    QWidget::resizeEvent(event);
}

} // namespace menzar
