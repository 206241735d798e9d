// The value box with texts of every length: a huge one is kept whole, laid out only around the
// cursor and edited at once; a normal one is edited, and undone, as any line edit.

#include "GuiTestEnvironment.h"
#include "window/qt/MenzarUnitValueLine.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <ostream>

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

    // Opens the context menu and chooses the entry whose text starts with `entry` ("&Copy").
    void ChooseFromContextMenu(const QString& entry) {
        // The menu runs modally: its entry is chosen once it is up.
        QTimer::singleShot(0, [&entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text().startsWith(entry)) action->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {5, 5},
                                box_.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box_, &event);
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
        // The menu runs modally: its entry is chosen once it is up.
        QTimer::singleShot(0, [&row] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text().startsWith(row.entry)) action->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {5, 5},
                                box_.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box_, &event);
        const std::string entry = row.entry.toStdString();
        EXPECT_EQ(box_.text(), row.expected) << entry;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.copied) << entry;
        EXPECT_EQ(box_.isUndoAvailable(), row.undoable) << entry;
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

} // namespace
} // namespace menzar
