#include "window/qt/MenzarUnitValueLine.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace menzar {
namespace {

// QLineEdit's own margins between the frame's contents and the text.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

} // namespace

TValueLine::TValueLine(const QString& text, QWidget* parent) : QLineEdit(parent) {
    // The box holds whatever text the converter computes from, however long.
    setMaxLength(std::numeric_limits<int>::max());
    SetText(text);
    // Texts that arrive by other ways (a drop, the selection's middle-click paste) are laid out
    // in full once; the next change already fits.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& now) { FitLayout(now.size()); });
}

void TValueLine::SetText(const QString& text) {
    // Fitted first, so a huge text is never laid out in full.
    FitLayout(std::max(text.size(), this->text().size()));
    setText(text);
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
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int length = static_cast<int>(selectedText().size());
    QString replaced = text();
    replaced.replace(start, length, with);
    TUndoStep step{text(), start, length, replaced};
    SetText(replaced);
    setCursorPosition(static_cast<int>(start + with.size()));
    undoStep_ = std::move(step);
}

bool TValueLine::CanUndoAtOnce() const {
    return undoStep_ && text() == undoStep_->after;
}

void TValueLine::UndoAtOnce() {
    if (!CanUndoAtOnce()) return;
    const TUndoStep step = *std::exchange(undoStep_, std::nullopt);
    SetText(step.before);
    setSelection(step.start, step.length);
}

bool TValueLine::OwnUndo() const {
    return Huge() || !isUndoAvailable();
}

void TValueLine::Copy() const {
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void TValueLine::Cut() {
    if (!hasSelectedText()) return;
    Copy();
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
        ReplaceSelection({});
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
    if (Huge() && EditHugeSelection(*event)) return;
    QLineEdit::keyPressEvent(event);
}

QMenu* TValueLine::ContextMenu() {
    QMenu* menu = createStandardContextMenu();
    // An action is found by the slot the standard menu connected it to (by name).
    const auto reroute = [this](QAction* action, const char* standard, std::function<void()> own) {
        if (!disconnect(action, SIGNAL(triggered()), this, standard)) return false;
        connect(action, &QAction::triggered, this, std::move(own));
        return true;
    };
    for (QAction* action : menu->actions()) {
        if (reroute(action, SLOT(paste()), [this] {
                if (!PasteHuge()) paste();
            }))
            continue;
        if (OwnUndo() && reroute(action, SLOT(undo()), [this] { UndoAtOnce(); }))
            action->setEnabled(CanUndoAtOnce());
        // A box that echoes nothing offers no copy or cut; for a huge text they are this box's.
        if (Huge() && (reroute(action, SLOT(copy()), [this] { Copy(); }) ||
                       reroute(action, SLOT(cut()), [this] { Cut(); })))
            action->setEnabled(hasSelectedText());
    }
    return menu;
}

void TValueLine::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(ContextMenu());
    menu->exec(event->globalPos());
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
    const QRect area =
        style()
            ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
            .marginsRemoved(textMargins())
            .adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin);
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
    const qreal scroll = std::max<qreal>(0, line.cursorToX(shownCursor) - area.width() + 1);
    const QPointF origin(area.left() - scroll, area.top() + (area.height() - line.height()) / 2);
    painter.setPen(palette().color(QPalette::Text));
    layout.draw(&painter, origin, selection, area);
    if (hasFocus()) layout.drawCursor(&painter, origin, shownCursor);
}

} // namespace menzar
