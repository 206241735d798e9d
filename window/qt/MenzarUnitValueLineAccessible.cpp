/*
 * Gives assistive technology its view of the value box through Qt's accessible text interface. A
 * factory, registered once, makes one reading object for a box; that object keeps no text and asks
 * the box anew on each call. Up to the huge limit, offsets, cursor and selection pass straight
 * through. Above it the text read is a short summary whose offsets do not match the box's, so
 * cursor and selection requests are ignored.
 */
#include "window/qt/MenzarUnitValueLineAccessible.h"

#include "window/qt/MenzarUnitValueLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>

namespace menzar {
namespace {

// The value text as assistive technology reads it, the length as `locale` writes numbers.
QString SpokenValue(const QString& text, const QLocale& locale) {
    if (text.size() <= HugeValueLength) return text;
    // A text that gets here is far longer than both ends together, so they cannot overlap or run
    // out of characters.
    QStringView first = QStringView(text).first(HugeValueSpokenEnd);
    QStringView last = QStringView(text).last(HugeValueSpokenEnd);
    // Never half a character.
    if (first.back().isHighSurrogate()) first.chop(1);
    if (last.front().isLowSurrogate()) last = last.sliced(1);
    // The three arguments are filled in by one call, so a "%2" or "%3" inside the value itself is
    // not taken for a placeholder.
    return QCoreApplication::translate("menzar::TValueLine", "%1…%2 (%3 characters)")
        .arg(first, last, locale.toString(text.size()));
}

// An editable line read as SpokenValue says. Offsets in a normal text are the box's; a huge text
// is read as its summary, with the cursor at its start and nothing selected.
class TValueLineAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TValueLineAccessible(TValueLine* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the result is a void pointer, and the text interface is the second
        // base, so it must point to that part of the object.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Spoken() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box().isReadOnly();
        state.readOnly = Box().isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // Start and end are already zero here, so a caller gets an empty range when nothing is
        // selected.
        if (index != 0 || !selectionCount()) return;
        *start = Box().selectionStart();
        *end = Box().selectionEnd();
    }

    int selectionCount() const override { return !Huge() && Box().hasSelectedText() ? 1 : 0; }

    // The box has a single selection, so adding one replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }

    void removeSelection(int index) override {
        if (index == 0 && !Huge()) Box().deselect();
    }

    void setSelection(int index, int start, int end) override {
        // The interface gives an end, the box wants a length: 5 to 9 becomes 4 characters from 5.
        if (index == 0 && !Huge()) Box().setSelection(start, end - start);
    }

    int cursorPosition() const override { return Huge() ? 0 : Box().cursorPosition(); }

    void setCursorPosition(int position) override {
        if (!Huge()) Box().setCursorPosition(position);
    }

    QString text(int start, int end) const override { return Spoken().mid(start, end - start); }

    // Counts the summary for a huge text, matching the offsets that the text reading accepts.
    int characterCount() const override { return static_cast<int>(Spoken().size()); }

    // Where a character of a normal text is drawn: as far from the cursor as the characters
    // between them are wide.
    QRect characterRect(int offset) const override {
        if (Huge() || offset < 0 || offset >= characterCount()) return {};
        const QString text = Box().text();
        const int cursor = Box().cursorPosition();
        const QFontMetricsF metrics(Box().font());
        const QRectF around = Box().inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // With the cursor at 5, offset 8 lies to the right by the width of characters 5 to 7, and
        // offset 2 to the left by that of characters 2 to 4.
        const qreal shift = offset >= cursor
                                ? metrics.horizontalAdvance(text.mid(cursor, offset - cursor))
                                : -metrics.horizontalAdvance(text.mid(offset, cursor - offset));
        const QRectF character(around.center().x() + shift, around.top(),
                               metrics.horizontalAdvance(text.at(offset)), around.height());
        return QRect(Box().mapToGlobal(character.topLeft().toPoint()), character.size().toSize());
    }

    int offsetAtPoint(const QPoint& point) const override {
        // The point comes in screen coordinates; -1 says that no offset in the summary belongs to
        // it.
        return Huge() ? -1 : Box().cursorPositionAt(Box().mapFromGlobal(point));
    }

    // Moving the cursor is what scrolls the box, so this also changes the cursor position.
    void scrollToSubstring(int, int end) override { setCursorPosition(end); }

    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        // The whole text is reported as one run without attributes.
        return {};
    }

private:
    TValueLine& Box() const { return *static_cast<TValueLine*>(widget()); }
    bool Huge() const { return Box().text().size() > HugeValueLength; }
    QString Spoken() const { return SpokenValue(Box().text(), Box().locale()); }
};

QAccessibleInterface* ValueLineReading(const QString& className, QObject* object) {
    // Qt offers the factory objects of other classes too; null leaves those to their usual
    // reading, and the name check is what makes the cast below valid.
    if (className != QLatin1String(TValueLine::staticMetaObject.className())) return nullptr;
    return new TValueLineAccessible(static_cast<TValueLine*>(object));
}

} // namespace

void InstallValueLineAccessible() {
    // Every box's constructor comes through here, and the static's initializer runs only the first
    // time, so the factory is not registered again.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(&ValueLineReading), true);
}

} // namespace menzar
