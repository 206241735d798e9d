#include "window/qt/MenzarUnitListBox.h"

#include "app/WindowLayout.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace menzar {
namespace {

class TFixedRowHeight final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), design::ListItemHeight};
    }
};

} // namespace

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TFixedRowHeight(this));
    connect(this, &QListWidget::itemSelectionChanged, this,
            [this] { emit SelectionChanged(SelectedRow()); });
}

int TListBox::SelectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

QItemSelectionModel::SelectionFlags TListBox::selectionCommand(const QModelIndex& index,
                                                               const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    return command & QItemSelectionModel::Deselect ? QItemSelectionModel::NoUpdate : command;
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    const int selected = SelectedRow();
    QListWidget::mousePressEvent(event);
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && pressed.isValid() && pressed.row() == selected &&
        SelectedRow() == selected)
        emit SelectedRowClicked(selected);
}

void TListBox::Mirror(std::size_t count, const std::function<QString(std::size_t)>& textAt,
                      int selected) {
    const QSignalBlocker blocker(this);
    const auto rows = static_cast<int>(count);
    while (this->count() > rows)
        delete takeItem(this->count() - 1);
    for (int row = 0; row < rows; ++row) {
        const QString text = textAt(static_cast<std::size_t>(row));
        if (row < this->count())
            item(row)->setText(text);
        else
            addItem(text);
    }
    setCurrentRow(selected);
}

} // namespace menzar
