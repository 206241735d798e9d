#pragma once
// The lines of a list box as an item model: a count and a way to read one line, asked only for
// the lines a view shows. The lines themselves stay where the program keeps them.

#include <QAbstractListModel>

#include <cstddef>
#include <functional>

namespace menzar {

class TListLines final : public QAbstractListModel {
    Q_OBJECT

public:
    using TTextAt = std::function<QString(std::size_t)>;

    explicit TListLines(QObject* parent);

    // Now count lines, line i reading textAt(i) until the next Show. Lines beyond the new count
    // are removed, new ones appended, and those in both told to views as changed, so a view keeps
    // its place and its selection among them.
    void Show(std::size_t count, TTextAt textAt);

    // Line row's text, as shown; empty for a row that is no line.
    QString Text(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // The rows the views know of, and the lines textAt_ can read: they differ only while the
    // views are told of removed or appended rows.
    int count_ = 0;
    int lines_ = 0;
    TTextAt textAt_;
};

} // namespace menzar
