#pragma once
// The value box: a one-line edit box that keeps any text whole, however long, and stays quick
// with texts of megabytes.
//
// Up to HugeValueLength characters it is a plain QLineEdit. Above that, laying out the whole line
// and keeping an undo step per character would take seconds on every change, so the box lays out
// only the characters around the cursor, and a paste or a removal of selected text replaces the
// text at once, without Qt's undo steps: the box keeps the one text before it, which Undo brings
// back (and Redo then takes forward again) as long as nothing else changed the text; other edits
// of a huge text cannot be undone. Its text, selection and cursor stay the whole value's, and the
// keys and the context menu copy and cut the whole selected text. Mouse clicks in such a text put
// the cursor at its start.
//
// The context menu is the box's own (Undo, Redo, Cut, Copy, Paste, Delete, Select All), so that
// every entry does what the keys do for a text of any length. Assistive technology reads a huge
// text as its first and last characters with its length (see MenzarUnitValueLineAccessible.h).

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
    void changeEvent(QEvent* event) override;

private:
    bool Huge() const { return text().size() > HugeValueLength; }
    // Lays the text out in full, or only around the cursor, as its length asks.
    void FitLayout(qsizetype length);
    // A paste that makes the text huge, done at once; false (nothing done) for any other.
    bool PasteHuge();
    // Replaces the selection (or inserts at the cursor) with `with`, the cursor after it, at once;
    // nothing in a read-only box.
    void ReplaceSelection(const QString& with);
    // Sets a text the box computed itself, which keeps its edit done at once.
    void SetOwnText(const QString& text);

    // The edits of the keys and the menu, for a text of any length.
    void Copy() const;
    void Cut();
    void Paste();
    void Delete();
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;

    // An edit key in a huge text that Qt would turn into one undo step per selected character;
    // true when it was handled.
    bool EditHugeSelection(QKeyEvent& event);
    // Whether the last edit done at once can be taken back, or forward again after Undo.
    bool CanUndoAtOnce() const;
    bool CanRedoAtOnce() const;
    void UndoAtOnce();
    void RedoAtOnce();
    // Whether Undo and Redo are this box's: Qt's own undo of a text that echoes nothing clears
    // the text, and Qt keeps no step of an edit done at once.
    bool OwnUndo() const;
    bool OwnRedo() const;
    QMenu* ContextMenu();

    // Where Qt's own painting starts the text, from the left of the frame's contents.
    qreal TextIndent();

    // The last edit done at once: the text before it, with its selection, and the text it made.
    struct TEditAtOnce {
        QString before;
        int start, length;
        QString after;
    };
    std::optional<TEditAtOnce> atOnce_;
    // Whether that edit was undone, so that Redo, not Undo, applies.
    bool undone_ = false;
    // Set while the box changes its text itself.
    bool settingOwnText_ = false;
    // Measured once per font and style.
    std::optional<qreal> textIndent_;
};

} // namespace menzar
