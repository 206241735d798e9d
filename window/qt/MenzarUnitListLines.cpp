/*
 * Offers the program's lines to views without storing them: Show takes a new reader and announces
 * how the row count changed, and data reads a line on demand.
 */
#include "window/qt/MenzarUnitListLines.h"

#include <utility>

namespace menzar {

TListLines::TListLines(QObject* parent) : QAbstractListModel(parent) {}

void TListLines::Show(std::size_t count, TTextAt textAt) {
    const auto rows = static_cast<int>(count);
    // Set before the notices, since a view may read lines while handling them; rows past the new
    // end then read as empty.
    lines_ = rows;
    textAt_ = std::move(textAt);
    // Going from 5 lines to 3 removes rows 3 to 4 and reports 0 to 2 as changed.
    if (rows < count_) {
        beginRemoveRows({}, rows, count_ - 1);
        count_ = rows;
        endRemoveRows();
    }
    if (count_ > 0) emit dataChanged(index(0), index(count_ - 1), {Qt::DisplayRole});
    if (rows > count_) {
        beginInsertRows({}, count_, rows - 1);
        count_ = rows;
        endInsertRows();
    }
}

QString TListLines::Text(int row) const {
    if (row < 0 || row >= lines_) return {};
    return textAt_(static_cast<std::size_t>(row));
}

int TListLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant TListLines::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Text(index.row());
}

Qt::ItemFlags TListLines::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

} // namespace menzar
