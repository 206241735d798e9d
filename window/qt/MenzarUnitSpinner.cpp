#include "window/qt/MenzarUnitSpinner.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace menzar {
namespace {

// An optional "-" and decimal digits only: what the spinner itself writes.
std::optional<int> WholeNumberIn(const QString& text) {
    const qsizetype digitsFrom = text.startsWith(u'-') ? 1 : 0;
    if (text.size() == digitsFrom || text.size() - digitsFrom > 5) return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    const int value = text.toInt();
    if (value < TUpDown::Minimum || value > TUpDown::Maximum) return std::nullopt;
    return value;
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
    const int from = WholeNumberIn(associate_.text()).value_or(position_);
    position_ = std::clamp(from + delta, Minimum, Maximum);
    associate_.setText(QString::number(position_));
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
