#include "window/qt/MenzarUnitValueLine.h"

#include "window/qt/MenzarUnitValueLineAccessible.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace menzar {
namespace {

// A plain line edit that shows where Qt's painting starts a text: the first point that puts
// the cursor after the first character lies half that character's width into the text.
class TTextIndentProbe final : public QLineEdit {
public:
    explicit TTextIndentProbe(const QLineEdit& like) {
        setStyle(like.style());
        setFont(like.font());
        // Wide enough to measure in, whatever the box's own width.
        resize(sizeHint());
    }

    qreal Measure() {
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
        // Qt starts the text at a whole pixel; with a character of a fractional half width, the
        // first point past its middle is that pixel plus the half width rounded up.
        const QFontMetricsF metrics(font());
        QChar probe = u'0';
        for (const QChar candidate : QStringLiteral("0MWmx"))
            if (std::fmod(metrics.horizontalAdvance(candidate) / 2, 1) != 0) {
                probe = candidate;
                break;
            }
        setText(QString(2, probe));
        const qreal half = metrics.horizontalAdvance(probe) / 2;
        for (int x = contents.left(); x <= contents.right(); ++x)
            if (cursorPositionAt({x, contents.center().y()}) > 0)
                return x - std::ceil(half) - contents.left();
        return 0;
    }
};

} // namespace

TValueLine::TValueLine(const QString& text, QWidget* parent) : QLineEdit(parent) {
    InstallValueLineAccessible();
    // The box holds whatever text the converter computes from, however long.
    setMaxLength(std::numeric_limits<int>::max());
    SetText(text);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        // Texts that arrive by other ways (a drop, the selection's middle-click paste) are laid
        // out in full once; the next change already fits.
        FitLayout(now.size());
        // Any other change leaves the edit done at once behind.
        if (!settingOwnText_) atOnce_.reset();
    });
}

void TValueLine::SetText(const QString& text) {
    // Fitted first, so a huge text is never laid out in full.
    FitLayout(std::max(text.size(), this->text().size()));
    setText(text);
}

void TValueLine::SetOwnText(const QString& text) {
    const QScopedValueRollback own(settingOwnText_, true);
    SetText(text);
}

void TValueLine::FitLayout(qsizetype length) {
    // Qt lays out no text of a box that echoes nothing; paintEvent draws the part in view.
    const EchoMode wanted = length > HugeValueLength ? NoEcho : Normal;
    if (echoMode() != wanted) setEchoMode(wanted);
}

bool TValueLine::PasteHuge() {
    const QString pasted = QGuiApplication::clipboard()->text();
    if (text().size() - selectedText().size() + pasted.size() <= HugeValueLength) return false;
    ReplaceSelection(pasted);
    return true;
}

void TValueLine::ReplaceSelection(const QString& with) {
    if (isReadOnly()) return;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = static_cast<int>(selectedText().size());
    QString replaced = text();
    replaced.replace(start, length, with);
    TEditAtOnce edit{text(), start, length, replaced};
    SetOwnText(replaced);
    setCursorPosition(static_cast<int>(start + with.size()));
    atOnce_ = std::move(edit);
    undone_ = false;
}

bool TValueLine::CanUndoAtOnce() const {
    return atOnce_ && !undone_ && !isReadOnly();
}

bool TValueLine::CanRedoAtOnce() const {
    return atOnce_ && undone_ && !isReadOnly();
}

void TValueLine::UndoAtOnce() {
    if (!CanUndoAtOnce()) return;
    SetOwnText(atOnce_->before);
    setSelection(atOnce_->start, atOnce_->length);
    undone_ = true;
}

void TValueLine::RedoAtOnce() {
    if (!CanRedoAtOnce()) return;
    SetOwnText(atOnce_->after);
    const qsizetype inserted = atOnce_->after.size() - atOnce_->before.size() + atOnce_->length;
    setCursorPosition(static_cast<int>(atOnce_->start + inserted));
    undone_ = false;
}

bool TValueLine::OwnUndo() const {
    return Huge() || !isUndoAvailable();
}

bool TValueLine::OwnRedo() const {
    return Huge() || !isRedoAvailable();
}

bool TValueLine::CanUndo() const {
    return OwnUndo() ? CanUndoAtOnce() : isUndoAvailable();
}

bool TValueLine::CanRedo() const {
    return OwnRedo() ? CanRedoAtOnce() : isRedoAvailable();
}

void TValueLine::Undo() {
    if (OwnUndo())
        UndoAtOnce();
    else
        undo();
}

void TValueLine::Redo() {
    if (OwnRedo())
        RedoAtOnce();
    else
        redo();
}

void TValueLine::Copy() const {
    // Qt's own copy takes nothing from a box that echoes nothing.
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void TValueLine::Cut() {
    if (!Huge()) {
        cut();
        return;
    }
    if (!hasSelectedText() || isReadOnly()) return;
    Copy();
    ReplaceSelection({});
}

void TValueLine::Paste() {
    if (!PasteHuge()) paste();
}

void TValueLine::Delete() {
    if (!Huge())
        del();
    else if (hasSelectedText())
        ReplaceSelection({});
}

bool TValueLine::EditHugeSelection(QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy)) {
        Copy();
        return true;
    }
    if (event.matches(QKeySequence::Cut)) {
        Cut();
        return true;
    }
    if (!hasSelectedText()) return false;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
        Delete();
        return true;
    }
    // A typed character replaces the selection: removed here, typed by the box.
    const bool typed =
        !event.text().isEmpty() && event.text().front().isPrint() &&
        !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed) ReplaceSelection({});
    return false;
}

void TValueLine::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && PasteHuge()) return;
    if (event->matches(QKeySequence::Undo) && OwnUndo()) {
        UndoAtOnce();
        return;
    }
    if (event->matches(QKeySequence::Redo) && OwnRedo()) {
        RedoAtOnce();
        return;
    }
    if (Huge() && EditHugeSelection(*event)) return;
    QLineEdit::keyPressEvent(event);
}

QMenu* TValueLine::ContextMenu() {
    auto* menu = new QMenu(this);
    const auto add = [this, menu](const QString& text, QKeySequence::StandardKey key, bool enabled,
                                  auto edit) {
        QAction* action = menu->addAction(text);
        // Shown beside the entry, as the platform shows shortcuts in context menus.
        action->setShortcuts(key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, edit);
    };
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    add(tr("&Undo"), QKeySequence::Undo, editable && CanUndo(), [this] { Undo(); });
    add(tr("&Redo"), QKeySequence::Redo, editable && CanRedo(), [this] { Redo(); });
    menu->addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, editable && selected, [this] { Cut(); });
    add(tr("&Copy"), QKeySequence::Copy, selected, [this] { Copy(); });
    add(tr("&Paste"), QKeySequence::Paste,
        editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { Paste(); });
    add(tr("Delete"), QKeySequence::Delete, editable && selected, [this] { Delete(); });
    menu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, !text().isEmpty(), [this] { selectAll(); });
    return menu;
}

void TValueLine::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(ContextMenu());
    menu->exec(event->globalPos());
}

void TValueLine::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        textIndent_.reset();
    QLineEdit::changeEvent(event);
}

qreal TValueLine::TextIndent() {
    if (!textIndent_) textIndent_ = TTextIndentProbe(*this).Measure();
    return *textIndent_;
}

void TValueLine::paintEvent(QPaintEvent* event) {
    if (!Huge()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                           .marginsRemoved(textMargins());
    // The text is indented as Qt indents it, on both sides, and drawn up to the area's edges.
    const qreal indent = TextIndent();
    const qreal width = area.width() - 2 * indent;
    painter.setClipRect(area);

    // The characters around the cursor, laid out as the box would lay out the whole line.
    const qsizetype cursor = cursorPosition();
    const qsizetype first =
        std::clamp<qsizetype>(cursor - HugeTextExcerpt / 2, 0, text().size() - HugeTextExcerpt);
    QTextLayout layout(text().mid(first, HugeTextExcerpt), font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();

    QList<QTextLayout::FormatRange> selection;
    if (hasSelectedText()) {
        const qsizetype from = std::max<qsizetype>(selectionStart() - first, 0);
        const qsizetype to = std::min<qsizetype>(selectionEnd() - first, layout.text().size());
        if (from < to) {
            QTextCharFormat selected;
            selected.setBackground(palette().brush(QPalette::Highlight));
            selected.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append({static_cast<int>(from), static_cast<int>(to - from), selected});
        }
    }
    // Scrolled so that the cursor is in view, at the right edge when it is beyond it.
    const int shownCursor = static_cast<int>(cursor - first);
    const qreal scroll = std::max<qreal>(0, line.cursorToX(shownCursor) - width + 1);
    const QPointF origin(area.left() + indent - scroll,
                         area.top() + (area.height() - line.height()) / 2);
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, origin, selection, area);
    if (hasFocus()) layout.drawCursor(&painter, origin, shownCursor);
}

} // namespace menzar
