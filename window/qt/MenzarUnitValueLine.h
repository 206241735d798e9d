#pragma once
// The value box: a one-line edit box that keeps any text whole, however long, and stays quick
// with texts of megabytes.
//
// Up to HugeValueLength characters it is a plain QLineEdit. Above that, laying out the whole line
// and keeping an undo step per character would take seconds on every change, so the box lays out
// only the characters around the cursor, and a paste or a removal of selected text replaces the
// text at once, without Qt's undo steps: the box keeps the one text before it, which Undo brings
// back as long as nothing else changed the text; other edits of a huge text cannot be undone. Its
// text, selection and cursor stay the whole
// value's, and the keys and the context menu copy and cut the whole selected text. Mouse clicks in
// such a text put the cursor at its start.

#include <QLineEdit>

#include <optional>

class QMenu;

namespace menzar {

// Above this many characters, a text is too long to lay out whole on every change.
inline constexpr int HugeValueLength = 100'000;
// The characters of such a text that are laid out: more than the widest box or line shows.
inline constexpr int HugeTextExcerpt = 1024;

class TValueLine final : public QLineEdit {
    Q_OBJECT

public:
    TValueLine(const QString& text, QWidget* parent);

    // Sets the text as the program does (no undo step, cursor at the end), laid out as its length
    // asks.
    void SetText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool Huge() const { return text().size() > HugeValueLength; }
    // Lays the text out in full, or only around the cursor, as its length asks.
    void FitLayout(qsizetype length);
    // A paste that makes the text huge, done at once; false (nothing done) for any other.
    bool PasteHuge();
    // Replaces the selection (or inserts at the cursor) with `with`, the cursor after it.
    void ReplaceSelection(const QString& with);
    void Copy() const;
    void Cut();
    // An edit key in a huge text that Qt would turn into one undo step per selected character;
    // true when it was handled.
    bool EditHugeSelection(QKeyEvent& event);
    // Whether the last edit done at once is the last change, which Undo takes back.
    bool CanUndoAtOnce() const;
    void UndoAtOnce();
    // Whether Undo is this box's: Qt's own undo of a text that echoes nothing clears the text.
    bool OwnUndo() const;
    // The standard menu, its paste (and, for a huge text, its copy and cut) run by this box.
    QMenu* ContextMenu();

    // The text before the last edit done at once, with its selection, and the text it made.
    struct TUndoStep {
        QString before;
        int start, length;
        QString after;
    };
    std::optional<TUndoStep> undoStep_;
};

} // namespace menzar
