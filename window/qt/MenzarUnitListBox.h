#pragma once
// A list box of the converter window: single selection, rows of the designed item height, its
// rows filled by the program from the converter's lists (never sorted by the box itself). A line
// wider than the box is scrolled to, not cut short. Once a row is selected, one always is: the
// user can select another, but not deselect it (Ctrl+click, Ctrl+Space).
//
// The box reads a line only when it shows it, so filling it costs little however long the list:
// its width is measured on the line whose characters advance furthest.

#include "window/qt/MenzarUnitTextAdvances.h"

#include <QListView>

#include <cstddef>
#include <functional>
#include <optional>

namespace menzar {

class TListLines;
class TRowSize;

class TListBox final : public QListView {
    Q_OBJECT

public:
    explicit TListBox(QWidget* parent);
    ~TListBox() override;

    // Row of the selected entry; -1 when none is selected.
    int SelectedRow() const;
    // The number of rows, and row's text (empty for a row that is none).
    int Count() const;
    QString Text(int row) const;

    // The program's side: shows count rows, row i reading textAt(i), with row selected (-1:
    // none), raising no SelectionChanged. textAt is kept until the next Mirror and asked for the
    // rows as they are shown: what it reads must stay as long.
    void Mirror(std::size_t count, const std::function<QString(std::size_t)>& textAt, int selected);

signals:
    // The user selected another row by mouse or keyboard; row as SelectedRow.
    void SelectionChanged(int row);
    // The user clicked the row that was already selected, which stays so.
    void SelectedRowClicked(int row);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The row whose line advances furthest in the box's font; -1 when there are none.
    int WidestRow();

    TListLines* lines_;
    TRowSize* rowSize_;
    std::optional<TTextAdvances> advances_;
};

} // namespace menzar
