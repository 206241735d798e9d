#pragma once
// A list box of the converter window: single selection, rows of the designed item height, its
// rows filled by the program from the converter's lists (never sorted by the box itself). A line
// wider than the box is scrolled to, not cut short. Once a row is selected, one always is: the
// user can select another, but not deselect it (Ctrl+click, Ctrl+Space).

#include <QListWidget>

#include <cstddef>
#include <functional>

namespace menzar {

class TListBox final : public QListWidget {
    Q_OBJECT

public:
    explicit TListBox(QWidget* parent);

    // Row of the selected entry; -1 when none is selected.
    int SelectedRow() const;

    // The program's side: shows count rows, row i reading textAt(i), with row selected (-1:
    // none), raising no SelectionChanged. Rows already there are reused.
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
};

} // namespace menzar
