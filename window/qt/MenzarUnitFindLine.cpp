#include "window/qt/MenzarUnitFindLine.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace menzar {
namespace {

constexpr std::size_t ListedUnits = 8;
constexpr int SideMargin = 8;

} // namespace

TFindLine::TFindLine(QWidget* parent)
    : QWidget(parent), query_(new QLineEdit(this)), matches_(new QListWidget(this)) {
    setObjectName(QStringLiteral("FindLine"));
    setAutoFillBackground(true);
    query_->setObjectName(QStringLiteral("FindQuery"));
    query_->setAccessibleName(tr("Find unit"));
    query_->setPlaceholderText(tr("Find: 6 ft in m"));
    matches_->setObjectName(QStringLiteral("FindMatches"));
    matches_->setAccessibleName(tr("Found units"));
    matches_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(query_);
    layout->addWidget(matches_);
    query_->installEventFilter(this);
    connect(query_, &QLineEdit::textChanged, this, &TFindLine::List);
    hide();
}

void TFindLine::Open() {
    focusBefore_ = parentWidget()->focusWidget();
    query_->clear();
    List(QString());
    setGeometry(SideMargin, 0, parentWidget()->width() - 2 * SideMargin, sizeHint().height());
    show();
    raise();
    query_->setFocus(Qt::ShortcutFocusReason);
}

void TFindLine::List(const QString& typed) {
    listed_ = FindMatches(typed.toStdString(), ListedUnits);
    matches_->clear();
    for (const TFindMatch& match : listed_)
        matches_->addItem(QString::fromStdString(match.Line()));
    matches_->setCurrentRow(listed_.empty() ? -1 : 0);
}

void TFindLine::Close() {
    hide();
    if (focusBefore_ != nullptr) focusBefore_->setFocus(Qt::OtherFocusReason);
}

bool TFindLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched != query_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int row = matches_->currentRow();
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Down:
        if (row + 1 < matches_->count()) matches_->setCurrentRow(row + 1);
        return true;
    case Qt::Key_Up:
        if (row > 0) matches_->setCurrentRow(row - 1);
        return true;
    case Qt::Key_Escape:
        Close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row >= 0) {
            const TFindMatch chosen = listed_[static_cast<std::size_t>(row)];
            Close();
            emit Applied(chosen, query_->text());
        }
        return true;
    default:
        return false;
    }
}

} // namespace menzar
