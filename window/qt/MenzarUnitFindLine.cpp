/*
 * Draws the find line and carries input to model_, whose answers come back through the view
 * overrides. Typing, row changes, double clicks and the keys of FindKey go in; opening, changed
 * lines, closing and an applied match come out. Each call into the model runs through Guarded, so
 * an exception reaches the error box and not Qt's event loop. The widgets are made on the first
 * opening and then only hidden and shown again.
 */
#include "window/qt/MenzarUnitFindLine.h"

#include "app/WindowLayout.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace menzar {
namespace {

std::optional<TFindKey> FindKey(int key) {
    switch (key) {
    case Qt::Key_Up:
        return TFindKey::Up;
    case Qt::Key_Down:
        return TFindKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TFindKey::Enter;
    case Qt::Key_Escape:
        return TFindKey::Escape;
    default:
        return std::nullopt;
    }
}

QStringList ToQStrings(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    return texts;
}

} // namespace

// The window is the QObject parent and so deletes the line with itself. model_ receives this
// object as its view while no widget exists yet.
TFindLine::TFindLine(QWidget& window, TConverterLogic& logic, const TErrorBox& errorBox,
                     TApplied applied)
    : QObject(&window), window_(window), errorBox_(errorBox), applied_(std::move(applied)),
      model_(logic, *this) {}

void TFindLine::Open() {
    Guarded([this] { model_.Open(); });
}

void TFindLine::ApplyQuery(const std::string& query) {
    Guarded([&] { model_.ApplyQuery(query); });
}

void TFindLine::Guarded(const std::function<void()>& handler) const {
    RunGuarded(errorBox_, handler);
}

void TFindLine::CreateWidgets() {
    frame_ = new QWidget(&window_);
    frame_->setObjectName(QStringLiteral("FindLine"));
    frame_->setAutoFillBackground(true);
    query_ = new QLineEdit(frame_);
    query_->setObjectName(QStringLiteral("FindQuery"));
    query_->setAccessibleName(tr("Find unit"));
    query_->setPlaceholderText(QString::fromUtf8(TFindLineModel::Placeholder));
    matches_ = new QListWidget(frame_);
    matches_->setObjectName(QStringLiteral("FindMatches"));
    matches_->setAccessibleName(tr("Found units"));
    // The keys stay in the query box; a click only selects.
    matches_->setFocusPolicy(Qt::NoFocus);
    query_->installEventFilter(this);
    // The filter uses frame_ on a resize of the window, so it is installed only now that the frame
    // exists.
    window_.installEventFilter(this);
    connect(query_, &QLineEdit::textChanged, this, [this](const QString& typed) {
        Guarded([&] { model_.SetTyped(typed.toStdString()); });
    });
    connect(matches_, &QListWidget::currentRowChanged, this,
            [this](int row) { Guarded([&] { model_.Select(row); }); });
    connect(matches_, &QListWidget::doubleClicked, this,
            [this](const QModelIndex& index) { Guarded([&] { model_.Choose(index.row()); }); });
    // A click on another control of the window closes the line, as Esc does, but leaves the
    // focus where the click put it. The window losing the focus is no such click.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && now != query_ && window_.isAncestorOf(now))
            Guarded([this] { model_.FocusLeft(); });
    });
}

void TFindLine::FindLineOpened() {
    if (frame_ == nullptr) CreateWidgets();
    // Read before query_ takes the focus below; afterwards it would name the query box and closing
    // could not give the focus back.
    focusBefore_ = window_.focusWidget();
    frame_->show();
    frame_->raise();
    query_->setFocus(Qt::ShortcutFocusReason);
}

void TFindLine::FindLineChanged() {
    // Without the blockers, setting the text and the row here would call SetTyped and Select and
    // re-enter the model.
    const QSignalBlocker quietQuery(query_);
    const QSignalBlocker quietMatches(matches_);
    const QString typed = QString::fromStdString(model_.Typed());
    // setText moves the cursor to the end, so equal text is left alone: a letter typed in mid-word
    // keeps the cursor there.
    if (query_->text() != typed) query_->setText(typed);
    const QStringList lines = ToQStrings(model_.Lines());
    // The list is refilled only when its lines differ; moving the selection with the arrow keys
    // changes just the current row.
    if (lines != shown_) {
        matches_->clear();
        matches_->addItems(lines);
        // The line that says nothing matched is no match to choose.
        if (model_.SelectedRow() < 0 && !lines.isEmpty()) matches_->item(0)->setFlags({});
        shown_ = lines;
    }
    // A selected row of -1 leaves the list with no current row.
    matches_->setCurrentRow(model_.SelectedRow());
    Place();
}

void TFindLine::FindLineClosed(bool focusBack) {
    frame_->hide();
    // focusBefore_ is null when no control had the focus or when that control has been destroyed
    // since; the focus then stays where Qt puts it.
    if (focusBack && focusBefore_ != nullptr) focusBefore_->setFocus(Qt::OtherFocusReason);
}

void TFindLine::FindApplied(const std::optional<std::string>& sentence) {
    applied_(sentence);
}

// The frame keeps the same margin left and right: were Left 8 and the window 400 wide, it would be
// 384 wide. The query box and the list are placed in the frame's own coordinates, hence their left
// edge at 0.
void TFindLine::Place() {
    const int queryHeight = query_->sizeHint().height();
    const int width = window_.width() - 2 * design::ConvTypes.Left;
    // An empty list has no row 0 to measure, and Qt would answer -1 for it. Otherwise the first
    // row's height stands for all rows.
    const int rowHeight = shown_.isEmpty() ? 0 : matches_->sizeHintForRow(0);
    const int listHeight = model_.ListHeight(rowHeight, 2 * matches_->frameWidth());
    query_->setGeometry(0, 0, width, queryHeight);
    matches_->setGeometry(0, queryHeight, width, listHeight);
    matches_->setVisible(listHeight > 0);
    frame_->setGeometry(design::ConvTypes.Left, 0, width, queryHeight + listHeight);
}

bool TFindLine::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed: the event goes on to the window, which still handles it itself.
    if (watched == &window_ && event->type() == QEvent::Resize && frame_->isVisible()) Place();
    if (watched != query_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const std::optional<TFindKey> key = FindKey(static_cast<QKeyEvent*>(event)->key());
    // Stays false for a key that FindKey does not map, and when the handler throws, so the query
    // box then treats the key as ordinary input.
    bool handled = false;
    if (key) Guarded([&] { handled = model_.Key(*key); });
    return handled;
}

} // namespace menzar
