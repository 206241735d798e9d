#include "window/qt/MenzarUnitFamilyBox.h"

#include "platform/LocaleCompare.h"
#include "window/qt/MenzarUnitFamilyBoxAccessible.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

namespace menzar {

TFamilyBox::TFamilyBox(QWidget* parent) : QComboBox(parent) {
    InstallFamilyBoxAccessible();
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion is needed once the user types; until then the window starts without it.
    setCompleter(nullptr);
    // Choosing from the list and typing both end here: choosing sets the text.
    connect(this, &QComboBox::editTextChanged, this, &TFamilyBox::TextChanged);
}

void TFamilyBox::focusInEvent(QFocusEvent* event) {
    if (completer() == nullptr) {
        auto* completion = new QCompleter(model(), this);
        completion->setCaseSensitivity(Qt::CaseInsensitive);
        completion->setCompletionMode(QCompleter::InlineCompletion);
        setCompleter(completion);
    }
    QComboBox::focusInEvent(event);
}

void TFamilyBox::Mirror(const std::vector<TListEntry>& entries, int selected) {
    const QSignalBlocker blocker(this);
    clear();
    for (const TListEntry& entry : entries)
        addItem(QString::fromStdString(entry.Text));
    setCurrentIndex(selected);
    selected_ = currentIndex();
}

void TFamilyBox::TextChanged(const QString& text) {
    const std::string wanted = text.toStdString();
    selected_ = -1;
    for (int i = 0; i < count() && selected_ < 0; ++i)
        if (SameText(itemText(i).toStdString(), wanted)) selected_ = i;
    if (selected_ >= 0 && (selected_ != currentIndex() || text != itemText(selected_)))
        SelectKeepingEdit(selected_);
    emit Changed(selected_);
}

void TFamilyBox::SelectKeepingEdit(int position) {
    QLineEdit& edit = *lineEdit();
    const int cursor = edit.cursorPosition();
    const int selectionStart = edit.selectionStart();
    const int selectionLength = edit.selectionLength();
    const QSignalBlocker boxBlocker(this);
    const QSignalBlocker editBlocker(&edit);
    // The entry's own text in place of the typed case; the cursor and the completed tail keep
    // their places.
    setCurrentIndex(position);
    edit.setText(itemText(position));
    // Inline completion leaves the completed tail selected with the cursor at its start.
    if (selectionLength == 0)
        edit.setCursorPosition(cursor);
    else if (cursor == selectionStart)
        edit.setSelection(selectionStart + selectionLength, -selectionLength);
    else
        edit.setSelection(selectionStart, selectionLength);
}

} // namespace menzar
