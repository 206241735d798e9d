#pragma once
// The family drop-down: an editable box whose typing completes inline to the first entry that
// starts with the typed text (ignoring case). Its selected entry is the one its text names,
// ignoring case by the user's locale, or none when the text names no entry; once the text names
// an entry, the box shows that entry's own text.

#include "app/ConverterLogic.h"

#include <QComboBox>

#include <vector>

namespace menzar {

class TFamilyBox final : public QComboBox {
    Q_OBJECT

public:
    explicit TFamilyBox(QWidget* parent);

    // Position of the selected entry; -1 when the text names none.
    int SelectedPosition() const noexcept { return selected_; }

    // The program's side: shows these entries with this one selected (-1: none, empty text),
    // raising no Changed.
    void Mirror(const std::vector<TListEntry>& entries, int selected);

protected:
    // Typing needs the focus: the completion is made on the first focus.
    void focusInEvent(QFocusEvent* event) override;

signals:
    // The user changed the selection or the text; position as SelectedPosition.
    void Changed(int position);

private:
    void TextChanged(const QString& text);
    // Makes position the box's current entry, showing its text in place of the typed one, with the
    // cursor and the completed tail where they were.
    void SelectKeepingEdit(int position);

    int selected_ = -1;
};

} // namespace menzar
