// The value box with texts of every length: a huge one is kept whole, laid out only around the
// cursor and edited at once; a normal one is edited, and undone, as any line edit.

#include "GuiTestEnvironment.h"
#include "window/qt/MenzarUnitValueLine.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>
#include <utility>

// Texts in failure messages by their length: huge ones would drown the message.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << "a text of " << text.size() << " characters starting \"" << text.left(20).toStdString()
         << '"';
}

namespace menzar {
namespace {

// A text one character longer than the box lays out whole.
const QString Huge(HugeValueLength + 1, u'5');

class ValueLineTest : public testing::Test {
protected:
    void SetUp() override {
        box_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box_));
        box_.setFocus();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&box_, key, modifiers);
    }

    // The text with `length` characters from `start` selected; none selected and the cursor at
    // start when length is 0.
    void Start(const QString& text, int start, int length) {
        box_.SetText(text);
        if (length == 0)
            box_.setCursorPosition(start);
        else
            box_.setSelection(start, length);
    }

    // Opens the context menu and runs `whileOpen` on it once it is up; the menu runs modally.
    void WithContextMenu(const std::function<void(QMenu&)>& whileOpen) {
        QTimer::singleShot(0, [&whileOpen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            whileOpen(*menu);
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {5, 5},
                                box_.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box_, &event);
    }

    // Opens the context menu and chooses the entry whose text starts with `entry` ("&Copy").
    void ChooseFromContextMenu(const QString& entry) {
        WithContextMenu([&entry](QMenu& menu) {
            for (QAction* action : menu.actions())
                if (action->text().startsWith(entry)) action->trigger();
        });
    }

    TValueLine box_{QStringLiteral("12"), nullptr};
};

TEST_F(ValueLineTest, LaysOutTheWholeLineUpToTheHugeLengthOnly) {
    const struct {
        QString text;
        bool laidOut;
    } rows[] = {
        {QString(HugeValueLength, u'5'), true},
        {Huge, false},
        {QStringLiteral("12"), true},
    };
    for (const auto& row : rows) {
        box_.SetText(row.text);
        EXPECT_EQ(box_.text(), row.text);
        EXPECT_EQ(box_.displayText(), row.laidOut ? row.text : QString()) << row.text.size();
    }
}

TEST_F(ValueLineTest, APasteKeepsEveryCharacterWhereverItGoes) {
    const struct {
        QString text;
        int start, length; // the selection, or the cursor when length is 0
        QString pasted, expected;
        bool undoable; // a paste that makes the text huge leaves no undo step
    } rows[] = {
        {"12", 1, 0, Huge, "1" + Huge + "2", false},
        {"12", 0, 2, Huge, Huge, false},
        {"12", 2, 0, "34", "1234", true},
        {"1" + Huge, 0, 0, "7", "71" + Huge, false},
        {"1" + Huge + "2", 1, static_cast<int>(Huge.size()), "34", "1342", true},
    };
    for (const auto& row : rows) {
        Start(row.text, row.start, row.length);
        QGuiApplication::clipboard()->setText(row.pasted);
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box_.text(), row.expected) << row.text.size() << " + " << row.pasted.size();
        EXPECT_EQ(box_.cursorPosition(), row.start + row.pasted.size());
        EXPECT_EQ(box_.isUndoAvailable(), row.undoable)
            << row.text.size() << " + " << row.pasted.size();
    }
}

TEST_F(ValueLineTest, NormalEditsAreUndoneStepByStep) {
    box_.end(false);
    QTest::keyClicks(&box_, "3");
    QGuiApplication::clipboard()->setText(QStringLiteral("45"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box_.text(), "12345");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box_.text(), "123");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box_.text(), "12");
}

TEST_F(ValueLineTest, AnEditDoneAtOnceIsUndoneWhileItIsTheLastChange) {
    const QString around = "1" + Huge + "2";
    const struct {
        QString text;
        int start, length; // the selection, or the cursor when length is 0
        Qt::Key key;       // with Ctrl for V, alone for Backspace
    } rows[] = {
        {"12", 1, 0, Qt::Key_V},
        {"12", 0, 2, Qt::Key_V},
        {around, 1, static_cast<int>(Huge.size()), Qt::Key_Backspace},
    };
    QGuiApplication::clipboard()->setText(Huge);
    for (const auto& row : rows) {
        Start(row.text, row.start, row.length);
        const QString selected = box_.selectedText();
        Key(row.key, row.key == Qt::Key_V ? Qt::ControlModifier : Qt::NoModifier);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box_.text(), row.text) << row.key;
        EXPECT_EQ(box_.selectedText(), selected) << row.key;
        EXPECT_EQ(box_.cursorPosition(), row.start + row.length) << row.key;
    }

    // Changed by the program or typed into since, the text stays as it is, by key or by menu.
    Start("12", 1, 0);
    Key(Qt::Key_V, Qt::ControlModifier);
    box_.setText(QStringLiteral("3"));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box_.text(), "3");
    Start("12", 1, 0);
    Key(Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&box_, "7");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box_.text(), "1" + Huge + "72");
    ChooseFromContextMenu("&Undo");
    EXPECT_EQ(box_.text(), "1" + Huge + "72");
}

TEST_F(ValueLineTest, EditKeysInAHugeTextTakeTheWholeSelection) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString expected, clipboard;
    } rows[] = {
        {Qt::Key_C, Qt::ControlModifier, "1" + Huge + "2", Huge},
        {Qt::Key_X, Qt::ControlModifier, "12", Huge},
        {Qt::Key_Backspace, Qt::NoModifier, "12", "kept"},
        {Qt::Key_Delete, Qt::NoModifier, "12", "kept"},
        {Qt::Key_7, Qt::NoModifier, "172", "kept"},
    };
    for (const auto& row : rows) {
        Start("1" + Huge + "2", 1, static_cast<int>(Huge.size()));
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        Key(row.key, row.modifiers);
        EXPECT_EQ(box_.text(), row.expected) << row.key;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.clipboard) << row.key;
    }
}

TEST_F(ValueLineTest, TheContextMenuPastesCopiesAndCutsAsTheKeysDo) {
    const QString around = "1" + Huge + "2";
    const int all = static_cast<int>(Huge.size());
    const struct {
        QString text;
        int start, length; // the selection, or the cursor when length is 0
        QString entry, clipboard, expected, copied;
        bool undoable;
    } rows[] = {
        {"12", 2, 0, "&Paste", Huge, "12" + Huge, Huge, false},
        {"12", 2, 0, "&Paste", "34", "1234", "34", true},
        {around, 1, all, "&Copy", "kept", around, Huge, false},
        {around, 1, all, "Cu&t", "kept", "12", Huge, false},
        {"12", 0, 1, "Cu&t", "kept", "2", "1", true},
    };
    for (const auto& row : rows) {
        Start(row.text, row.start, row.length);
        QGuiApplication::clipboard()->setText(row.clipboard);
        ChooseFromContextMenu(row.entry);
        const std::string entry = row.entry.toStdString();
        EXPECT_EQ(box_.text(), row.expected) << entry;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.copied) << entry;
        EXPECT_EQ(box_.isUndoAvailable(), row.undoable) << entry;
    }
}

TEST_F(ValueLineTest, RedoTakesForwardWhatUndoTookBack) {
    const QKeySequence undo(QKeySequence::Undo), redo(QKeySequence::Redo);
    // A normal text's steps are Qt's own.
    box_.end(false);
    QTest::keyClicks(&box_, "3");
    QGuiApplication::clipboard()->setText(QStringLiteral("45"));
    Key(Qt::Key_V, Qt::ControlModifier);
    QTest::keySequence(&box_, undo);
    QTest::keySequence(&box_, undo);
    EXPECT_EQ(box_.text(), "12");
    QTest::keySequence(&box_, redo);
    EXPECT_EQ(box_.text(), "123");
    ChooseFromContextMenu("&Redo");
    EXPECT_EQ(box_.text(), "12345");

    // An edit done at once comes back at once, by key or by menu, as often as it is undone.
    const QString around = "1" + Huge + "2";
    const struct {
        QString text;
        int start, length; // the selection, or the cursor when length is 0
        Qt::Key key;       // with Ctrl for V, alone for Backspace
        QString after;
    } rows[] = {
        {"12", 1, 0, Qt::Key_V, "1" + Huge + "2"},
        {"12", 0, 2, Qt::Key_V, Huge},
        {around, 1, static_cast<int>(Huge.size()), Qt::Key_Backspace, "12"},
    };
    QGuiApplication::clipboard()->setText(Huge);
    for (const auto& row : rows) {
        Start(row.text, row.start, row.length);
        Key(row.key, row.key == Qt::Key_V ? Qt::ControlModifier : Qt::NoModifier);
        const int cursor = box_.cursorPosition();
        for (const bool byMenu : {false, true}) {
            QTest::keySequence(&box_, undo);
            ASSERT_EQ(box_.text(), row.text) << row.key;
            if (byMenu)
                ChooseFromContextMenu("&Redo");
            else
                QTest::keySequence(&box_, redo);
            EXPECT_EQ(box_.text(), row.after) << row.key << " by menu " << byMenu;
            EXPECT_EQ(box_.cursorPosition(), cursor) << row.key << " by menu " << byMenu;
            EXPECT_FALSE(box_.hasSelectedText()) << row.key << " by menu " << byMenu;
        }
    }

    // Changed since the undo, the text stays as it is.
    Start("12", 1, 0);
    Key(Qt::Key_V, Qt::ControlModifier);
    QTest::keySequence(&box_, undo);
    QTest::keyClicks(&box_, "7");
    Key(Qt::Key_Backspace);
    QTest::keySequence(&box_, redo);
    EXPECT_EQ(box_.text(), "12");
}

// The enabled entries of the context menu by their first letters (U, R, T, C, P, D, A for Undo,
// Redo, Cut, Copy, Paste, Delete, Select All), after checking every entry's text and shortcut.
QString EnabledEntries(QMenu& menu) {
    const struct {
        QString text;
        QKeySequence::StandardKey key;
        QChar letter;
    } entries[] = {
        {"&Undo", QKeySequence::Undo, u'U'},
        {"&Redo", QKeySequence::Redo, u'R'},
        {"Cu&t", QKeySequence::Cut, u'T'},
        {"&Copy", QKeySequence::Copy, u'C'},
        {"&Paste", QKeySequence::Paste, u'P'},
        {"Delete", QKeySequence::Delete, u'D'},
        {"Select All", QKeySequence::SelectAll, u'A'},
    };
    QList<QAction*> actions = menu.actions();
    actions.removeIf([](const QAction* action) { return action->isSeparator(); });
    EXPECT_EQ(actions.size(), std::size(entries));
    QString enabled;
    for (qsizetype i = 0; i < std::min<qsizetype>(actions.size(), std::size(entries)); ++i) {
        EXPECT_EQ(actions[i]->text(), entries[i].text);
        EXPECT_EQ(actions[i]->shortcuts(), QKeySequence::keyBindings(entries[i].key))
            << entries[i].text.toStdString();
        if (actions[i]->isEnabled()) enabled += entries[i].letter;
    }
    return enabled;
}

TEST_F(ValueLineTest, TheContextMenuOffersWhatTheBoxCanDo) {
    const QString around = "1" + Huge + "2";
    const int all = static_cast<int>(Huge.size());
    const auto type = [this] { QTest::keyClicks(&box_, "3"); };
    const auto paste = [this] { Key(Qt::Key_V, Qt::ControlModifier); };
    const auto pasteAndUndo = [this] {
        Key(Qt::Key_V, Qt::ControlModifier);
        Key(Qt::Key_Z, Qt::ControlModifier);
    };
    const auto typeAndUndo = [this] {
        QTest::keyClicks(&box_, "3");
        Key(Qt::Key_Z, Qt::ControlModifier);
    };
    const auto readOnly = [this] { box_.setReadOnly(true); };
    const std::function<void()> nothing = [] {};
    const struct {
        QString text;
        int start, length; // the selection, or the cursor when length is 0
        QString clipboard;
        std::function<void()> before;
        QString enabled;
    } rows[] = {
        {"12", 2, 0, "", nothing, "A"},           // an empty clipboard
        {"", 0, 0, "34", nothing, "P"},           // no text
        {"12", 0, 1, "34", nothing, "TCPDA"},     // a selection
        {"12", 2, 0, "34", type, "UPA"},          // Qt's undo step
        {"12", 2, 0, "34", typeAndUndo, "RPA"},   // Qt's redo step
        {around, 1, all, "34", nothing, "TCPDA"}, // a huge selection
        {"12", 1, 0, Huge, paste, "UPA"},         // an edit done at once
        {"12", 1, 0, Huge, pasteAndUndo, "RPA"},  // and undone
        {around, 2, 0, "34", type, "PA"},         // typed into a huge text: not undone
        {around, 1, all, "34", readOnly, "CA"},   // read-only
        {"12", 0, 1, "34", readOnly, "CA"},
    };
    for (const auto& row : rows) {
        Start(row.text, row.start, row.length);
        QGuiApplication::clipboard()->setText(row.clipboard);
        row.before();
        QString enabled;
        WithContextMenu([&enabled](QMenu& menu) { enabled = EnabledEntries(menu); });
        EXPECT_EQ(enabled, row.enabled) << row.text.size() << " + " << row.clipboard.size();
        box_.setReadOnly(false);
    }
}

TEST_F(ValueLineTest, TheContextMenuDeletesAndSelectsTheWholeText) {
    const QString around = "1" + Huge + "2";
    const struct {
        QString text;
        int start, length; // the selection, or the cursor when length is 0
        QString entry, expected, selected;
    } rows[] = {
        {"12", 0, 1, "Delete", "2", ""},
        {around, 1, static_cast<int>(Huge.size()), "Delete", "12", ""},
        {"12", 1, 0, "Select All", "12", "12"},
        {around, 1, 0, "Select All", around, around},
    };
    for (const auto& row : rows) {
        Start(row.text, row.start, row.length);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        ChooseFromContextMenu(row.entry);
        const std::string entry = row.entry.toStdString();
        EXPECT_EQ(box_.text(), row.expected) << entry;
        EXPECT_EQ(box_.selectedText(), row.selected) << entry;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept") << entry;
    }
    // A deletion is undone as the keys' is.
    Start(around, 1, static_cast<int>(Huge.size()));
    ChooseFromContextMenu("Delete");
    ChooseFromContextMenu("&Undo");
    EXPECT_EQ(box_.text(), around);
}

TEST_F(ValueLineTest, AScreenReaderReadsAHugeTextByItsEnds) {
    const QString ends = "1234567890" + Huge + "0987654321";
    const struct {
        QString text, read;
    } rows[] = {
        {"12", "12"},
        {QString(HugeValueLength, u'5'), QString(HugeValueLength, u'5')},
        {ends, "1234567890…0987654321 (100,021 characters)"},
        // Never half of a character beyond the first plane.
        {"123456789\U0001D7CF" + Huge + "\U0001D7CF123456789",
         "123456789…123456789 (100,023 characters)"},
    };
    box_.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    box_.setAccessibleName(QStringLiteral("Value"));
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(&box_);
    ASSERT_NE(reading, nullptr);
    ASSERT_NE(reading->textInterface(), nullptr);
    for (const auto& row : rows) {
        box_.SetText(row.text);
        EXPECT_EQ(reading->text(QAccessible::Value), row.read) << row.text.size();
        QAccessibleTextInterface& text = *reading->textInterface();
        EXPECT_EQ(text.text(0, text.characterCount()), row.read) << row.text.size();
    }
    EXPECT_EQ(reading->text(QAccessible::Name), "Value");
    EXPECT_EQ(reading->role(), QAccessible::EditableText);
    EXPECT_TRUE(reading->state().editable);
}

TEST_F(ValueLineTest, AScreenReaderFollowsTheCursorAndSelectionOfANormalText) {
    QAccessibleTextInterface& text = *QAccessible::queryAccessibleInterface(&box_)->textInterface();
    box_.SetText(QStringLiteral("12345"));
    box_.setSelection(1, 2);
    int start = -1, end = -1;
    text.selection(0, &start, &end);
    EXPECT_EQ(text.selectionCount(), 1);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 3));
    EXPECT_EQ(text.cursorPosition(), 3);
    text.setSelection(0, 2, 5);
    EXPECT_EQ(box_.selectedText(), "345");
    text.setCursorPosition(1);
    EXPECT_EQ(text.selectionCount(), 0);
    EXPECT_EQ(box_.cursorPosition(), 1);
    // A click into the left of a character, on either side of the cursor, puts the cursor before
    // it; the points are the screen's.
    box_.move(120, 80);
    box_.setCursorPosition(3);
    for (int offset = 0; offset < 5; ++offset) {
        const QRect character = text.characterRect(offset);
        EXPECT_GT(character.width(), 0) << offset;
        const QPoint left(character.left() + character.width() / 4, character.center().y());
        EXPECT_EQ(text.offsetAtPoint(left), offset);
    }
}

// The number of pixels darker than the box's background: its text and cursor.
int InkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qGray(image.pixel(x, y)) < 128;
    return inked;
}

TEST_F(ValueLineTest, AHugeTextShowsItsCharactersAroundTheCursor) {
    box_.resize(185, 21);
    box_.clearFocus();
    box_.SetText(QString());
    const int empty = InkedPixels(box_.grab().toImage());
    for (const int cursor : {0, static_cast<int>(Huge.size())}) {
        box_.SetText(Huge);
        box_.setCursorPosition(cursor);
        EXPECT_GT(InkedPixels(box_.grab().toImage()), empty + 50) << cursor;
    }
}

TEST_F(ValueLineTest, AHugeTextIsDrawnWhereANormalOneIs) {
    box_.resize(185, 21);
    box_.clearFocus();
    // Both show nothing but fives across the whole box, from their first character on or up
    // to their last.
    const QString fives(200, u'5');
    for (const bool atEnd : {false, true}) {
        box_.SetText(fives);
        box_.setCursorPosition(atEnd ? static_cast<int>(fives.size()) : 0);
        const QImage normal = box_.grab().toImage();
        box_.SetText(Huge);
        box_.setCursorPosition(atEnd ? static_cast<int>(Huge.size()) : 0);
        EXPECT_EQ(box_.grab().toImage(), normal) << "at the end " << atEnd;
    }
}

} // namespace
} // namespace menzar
