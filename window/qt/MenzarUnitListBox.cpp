/*
 * Shows lines kept by the program and reports what the user selects. Mirror hands the lines to
 * lines_, finds the one that advances furthest and has rowSize_ measure that row alone; a font or
 * style change repeats the measuring. In the other direction, the selection model's changes become
 * SelectionChanged, and a press on the row already selected becomes SelectedRowClicked.
 */
#include "window/qt/MenzarUnitListBox.h"

#include "app/WindowLayout.h"
#include "window/qt/MenzarUnitListLines.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace menzar {

// Every row as high as designed and as wide as the widest line: the box scrolls to the end of
// that line, and measuring it once does for every row.
class TRowSize final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The widest line is now row (-1: none), or the font has changed: the width is measured again.
    void Measure(int row) {
        widestRow_ = row;
        // Measuring waits for the next sizeHint, because only there does the view supply the
        // option with its font.
        width_.reset();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!width_) {
            const QModelIndex widest =
                widestRow_ < 0 ? index : index.model()->index(widestRow_, 0, index.parent());
            width_ = QStyledItemDelegate::sizeHint(option, widest).width();
        }
        // One width serves every row: if the widest line measures 90, a line of 40 also reports
        // 90.
        return {*width_, design::ListItemHeight};
    }

private:
    int widestRow_ = -1;
    mutable std::optional<int> width_;
};

// Both helpers have the box as QObject parent, which deletes them.
TListBox::TListBox(QWidget* parent)
    : QListView(parent), lines_(new TListLines(this)), rowSize_(new TRowSize(this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(rowSize_);
    setModel(lines_);
    // setModel creates the selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit SelectionChanged(SelectedRow()); });
}

TListBox::~TListBox() = default;

int TListBox::SelectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

int TListBox::Count() const {
    return lines_->rowCount();
}

QString TListBox::Text(int row) const {
    return lines_->Text(row);
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    // A command that would deselect becomes no change at all, which keeps the selected row
    // selected.
    return command & QItemSelectionModel::Deselect ? QItemSelectionModel::NoUpdate : command;
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // Taken before the base class handles the press, which may move the selection. With row 2
    // selected, a press on row 3 gives 2 here and raises no SelectedRowClicked.
    const int selected = SelectedRow();
    QListView::mousePressEvent(event);
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && pressed.isValid() && pressed.row() == selected &&
        SelectedRow() == selected)
        emit SelectedRowClicked(selected);
}

void TListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The stored advances belong to the old font; WidestRow makes new ones from the current
        // font.
        advances_.reset();
        rowSize_->Measure(WidestRow());
    }
    QListView::changeEvent(event);
}

int TListBox::WidestRow() {
    if (!advances_) advances_.emplace(font());
    int widest = -1;
    // Starting below zero lets even an empty line count as widest. Ties keep the earlier row:
    // advances 30, 50, 50 give row 1.
    qreal widestAdvance = -1;
    for (int row = 0; row < Count(); ++row) {
        const qreal advance = advances_->Of(Text(row));
        if (advance > widestAdvance) {
            widest = row;
            widestAdvance = advance;
        }
    }
    return widest;
}

void TListBox::Mirror(std::size_t count, const std::function<QString(std::size_t)>& textAt,
                      int selected) {
    // Only the box's own signals are blocked; the model and the selection model still notify the
    // view, so it redraws correctly.
    const QSignalBlocker blocker(this);
    lines_->Show(count, textAt);
    rowSize_->Measure(WidestRow());
    // For -1 the index is invalid, and ClearAndSelect then just clears the selection.
    selectionModel()->setCurrentIndex(lines_->index(selected), QItemSelectionModel::ClearAndSelect);
}

} // namespace menzar
