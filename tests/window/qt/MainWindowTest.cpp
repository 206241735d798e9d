// The converter window driven as a person drives it: mouse clicks and keys on its controls.

#include "WindowFixture.h"
#include "app/WindowLayout.h"
#include "window/qt/MenzarUnitErrorBox.h"
#include "window/qt/MenzarUnitFamilyBox.h"
#include "window/qt/MenzarUnitListBox.h"
#include "window/qt/MenzarUnitSpinner.h"
#include "window/qt/MenzarUnitValueLine.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

namespace menzar {
namespace {

// One window width and the places it must give. Two tests read the table: one asks ResizeRule
// alone, the other measures the live controls, so a changed number has to hold for both.
struct TResizeRow {
    int outerWidth;
    int typesWidth; // also the family box's
    int resultsWidth;
    int valueWidth;
    int rightLeft; // the results' and the value box's
    int incDecLeft;
};

// The columns hang together: the types' width is half the outer width, rounded down, less 20. For
// 440 that is 200; the right side starts at 8 + 200 + 7 = 215, the results are 10 wider than the
// types, the value box 25 narrower than the results, and the arrows stand 5 past it, at 215 + 185
// + 5 = 405. The row for 301 shows the odd pixel dropped.
const TResizeRow ResizeTable[] = {
    {300, 130, 140, 115, 145, 265},
    {301, 130, 140, 115, 145, 265},
    {440, 200, 210, 185, 215, 405},
    {800, 380, 390, 365, 395, 765},
};

TEST(ResizeRule, GivesTheDesignedWidthsAndLefts) {
    for (const TResizeRow& row : ResizeTable) {
        SCOPED_TRACE(row.outerWidth);
        const TResizeLayout layout = ResizeRule(row.outerWidth);
        EXPECT_EQ(layout.TypesWidth, row.typesWidth);
        EXPECT_EQ(layout.FamiliesWidth, row.typesWidth);
        EXPECT_EQ(layout.ResultsWidth, row.resultsWidth);
        EXPECT_EQ(layout.ValueWidth, row.valueWidth);
        EXPECT_EQ(layout.ResultsLeft, row.rightLeft);
        EXPECT_EQ(layout.ValueLeft, row.rightLeft);
        EXPECT_EQ(layout.IncDecLeft, row.incDecLeft);
    }
}

// Shows the window before each test and reaches its controls by their object names, so renaming a
// control in the window breaks these accessors at run time, not when compiling.
class MainWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ShowWindow();
    }

    QLineEdit& Value() const { return Get<QLineEdit>("ConvValue"); }
    TFamilyBox& Families() const { return Get<TFamilyBox>("ConvFamilies"); }
    TListBox& Types() const { return Get<TListBox>("ConvTypes"); }
    TListBox& Results() const { return Get<TListBox>("ConvResults"); }

    // visualRect answers in the viewport's coordinates, so the click goes to the viewport and not
    // to the list around it. Nothing scrolls here: the row must already be in view.
    void ClickRow(TListBox& list, int row, Qt::MouseButton button = Qt::LeftButton) const {
        const QRect place = list.visualRect(list.model()->index(row, 0));
        QTest::mouseClick(list.viewport(), button, {}, place.center());
    }

    // Goes through key events, as typing does, so each character is an edit of its own: "-32000"
    // passes through "", "-", "-3" and so on, and the results follow each of them. An empty text
    // just clears the box.
    void ReplaceValue(const QString& text) const {
        Value().selectAll();
        QTest::keyClick(&Value(), Qt::Key_Backspace);
        QTest::keyClicks(&Value(), text);
    }

    // The buttons are told apart by the arrow they show. Throwing when none fits makes the test
    // fail with a message, where a null reference would be undefined.
    QToolButton& Arrow(Qt::ArrowType arrow) const {
        for (QToolButton* button : Get<TUpDown>("ConvValueIncDec").findChildren<QToolButton*>())
            if (button->arrowType() == arrow) return *button;
        throw std::logic_error("no arrow button");
    }
};

TEST_F(MainWindowTest, FirstStartShowsAreaInAcresUnderTheProgramsTitle) {
    EXPECT_EQ(form_->windowTitle(), "Menzar 1.1.1.0");
    ASSERT_EQ(Families().count(), 20);
    // The first, one inner and the last position, together with the count, hold the order of the
    // families; a later test counts on Temperature at 14.
    EXPECT_EQ(Families().itemText(0), "Area");
    EXPECT_EQ(Families().itemText(6), "Euro");
    EXPECT_EQ(Families().itemText(19), "Volume Flow");
    EXPECT_EQ(Families().SelectedPosition(), 0);
    EXPECT_EQ(Families().currentText(), "Area");
    ASSERT_EQ(Types().Count(), 16);
    EXPECT_EQ(Types().SelectedRow(), 0);
    EXPECT_EQ(Types().Text(0), "Acres");
    EXPECT_EQ(Value().text(), "1");
    const QStringList results = Lines(Results());
    ASSERT_EQ(results.size(), 16);
    EXPECT_EQ(results[0], "1 Acres");
    // An acre is 40468564.224 square centimeters: results keep six significant digits, and a large
    // one gets an exponent of three digits without a plus sign.
    EXPECT_EQ(results[4], "4.04686E007 SquareCentimeters");
    EXPECT_EQ(results[7], "43560 SquareFeet");
    EXPECT_EQ(results[15], "4840 SquareYards");
    EXPECT_EQ(Results().SelectedRow(), -1);
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

TEST_F(MainWindowTest, ResizeRulePlacesTheControlsAtEveryWidth) {
    // The first layout is already the rule's: 193 became 200.
    EXPECT_EQ(Types().width(), 200);
    for (const TResizeRow& row : ResizeTable) {
        SCOPED_TRACE(row.outerWidth);
        // resize takes the size without the frame, while the table counts it in. The height of 402
        // leaves the lists 402 - 94 = 308.
        form_->resize(row.outerWidth - design::FrameWidth, 402);
        // Shows that the window took the width asked for, and was not held at another by a
        // minimum, before the places are compared.
        EXPECT_EQ(form_->width() + design::FrameWidth, row.outerWidth);
        EXPECT_EQ(Types().geometry(), QRect(8, 72, row.typesWidth, 308));
        EXPECT_EQ(Families().geometry(), QRect(8, 40, row.typesWidth, 21));
        EXPECT_EQ(Results().geometry(), QRect(row.rightLeft, 72, row.resultsWidth, 308));
        EXPECT_EQ(Value().geometry(), QRect(row.rightLeft, 40, row.valueWidth, 21));
        EXPECT_EQ(Get<TUpDown>("ConvValueIncDec").geometry(), QRect(row.incDecLeft, 40, 16, 21));
    }
}

TEST_F(MainWindowTest, WindowStaysAtLeast300PixelsWideAndHighWithListsAnchoredToTheBottom) {
    form_->resize(100, 100);
    EXPECT_EQ(form_->width() + design::FrameWidth, 300);
    EXPECT_EQ(form_->height() + design::FrameHeight, 300);
    // 94 is what the lists leave free: 72 above them and 22 below, where the status bar takes 19.
    EXPECT_EQ(Types().height(), form_->height() - 94);
    form_->resize(592, 600);
    EXPECT_EQ(Results().height(), 600 - 94);
    EXPECT_EQ(Get<QStatusBar>("StatusBar1").geometry(), QRect(0, 600 - 19, 592, 19));
}

TEST_F(MainWindowTest, SpinnerStepsWholeNumbersWithinItsRangeAndEachStepRecomputes) {
    // Starts from the 1 of a fresh window. The first result converts acres to acres, so it repeats
    // the value and shows that each step recomputed.
    for (const char* expected : {"2 Acres", "3 Acres", "4 Acres"}) {
        QTest::mouseClick(&Arrow(Qt::UpArrow), Qt::LeftButton);
        EXPECT_EQ(Results().Text(0), expected);
    }
    EXPECT_EQ(Value().text(), "4");

    // At either end of the range, -32000 and 32000, a step outward leaves the value as it is.
    ReplaceValue("32000");
    QTest::mouseClick(&Arrow(Qt::UpArrow), Qt::LeftButton);
    EXPECT_EQ(Value().text(), "32000");
    // The arrow keys step too, though they are sent to the value box and not to the spinner.
    QTest::keyClick(&Value(), Qt::Key_Down);
    EXPECT_EQ(Value().text(), "31999");
    EXPECT_EQ(Results().Text(0), "31999 Acres");

    ReplaceValue("-32000");
    QTest::mouseClick(&Arrow(Qt::DownArrow), Qt::LeftButton);
    EXPECT_EQ(Value().text(), "-32000");
}

TEST_F(MainWindowTest, SpinnerStepsFromTheValueInTheBoxToTheNextWholeNumber) {
    const struct {
        const char* value;
        Qt::Key key;
        const char* stepped;
    } rows[] = {
        {"2.5", Qt::Key_Up, "3"},          {"2.5", Qt::Key_Down, "2"},
        {"-2.5", Qt::Key_Up, "-2"},        {"-2.5", Qt::Key_Down, "-3"},
        {"1.5", Qt::Key_Up, "2"},          {"abc", Qt::Key_Up, "1"}, // no number: 0, as converted
        {"32000.5", Qt::Key_Up, "32000"},  {"-40000", Qt::Key_Up, "-32000"},
        {"1e400", Qt::Key_Down, "32000"},  {"-1e400", Qt::Key_Up, "-32000"},
        {" -1e400", Qt::Key_Up, "-32000"}, {"1E3", Qt::Key_Up, "1001"},
    };
    // From the bottom of the range, so that no step can come from a position kept elsewhere.
    ReplaceValue("-32000");
    for (const auto& row : rows) {
        ReplaceValue(QString::fromLatin1(row.value));
        QTest::keyClick(&Value(), row.key);
        EXPECT_EQ(Value().text(), row.stepped) << row.value;
        EXPECT_EQ(Results().Text(0), QString::fromLatin1(row.stepped) + " Acres");
    }
}

TEST_F(MainWindowTest, TheValueBoxHoldsTheWholeTextTheResultsAreComputedFrom) {
    // 40000 characters, more than the 32767 a QLineEdit holds by default; a box left at that limit
    // would cut off the final 1.
    const QString value = QString(39999, u'0') + u'1';
    // Takes away the starting 1, whose first result reads "1 Acres" as well.
    ReplaceValue("");
    Value().setText(value);
    EXPECT_EQ(Value().text(), value);
    EXPECT_EQ(Results().Text(0), "1 Acres");
    ClickRow(Results(), 0);
    // The sentence quotes the text of the box, zeros and all, while its right side shows the
    // converted number.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), value + " Acres = 1 Acres");
}

TEST_F(MainWindowTest, AHugePastedValueConvertsWholeAndItsSentenceIsShownByItsEnds) {
    // More characters than the box lays out whole; the number is 1.
    const QString value = QString(HugeValueLength, u'0') + u'1';
    QGuiApplication::clipboard()->setText(value);
    Value().setFocus();
    Value().selectAll();
    QTest::keyClick(&Value(), Qt::Key_V, Qt::ControlModifier);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both huge texts on a failure.
    EXPECT_TRUE(Value().text() == value);
    EXPECT_EQ(Results().Text(7), "43560 SquareFeet");

    ClickRow(Results(), 7);
    const QString sentence = value + " Acres = 43560 SquareFeet";
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == sentence);
    // Only the label is shortened: it keeps HugeTextExcerpt characters from each end around an
    // ellipsis, while the clipboard above has the whole sentence.
    EXPECT_EQ(Get<QLabel>("StatusText").text(),
              sentence.left(HugeTextExcerpt) + u'\u2026' + sentence.right(HugeTextExcerpt));

    // A sentence of exactly the longest length is still shown whole.
    const QString ending = QStringLiteral(" Acres = 1 Acres");
    // The ending has 16 characters, so HugeValueLength - 17 zeros, the 1 and the ending add up to
    // exactly HugeValueLength.
    Value().setText(QString(HugeValueLength - ending.size() - 1, u'0') + u'1');
    ClickRow(Results(), 0);
    EXPECT_EQ(Get<QLabel>("StatusText").text().size(), HugeValueLength);
    EXPECT_TRUE(Get<QLabel>("StatusText").text().endsWith(ending));
}

TEST_F(MainWindowTest, TypingIntoTheValueBoxRecomputesTheResults) {
    Value().setFocus();
    // Drops any selection and puts the cursor last, so the typed 0 makes 10 instead of replacing
    // the 1; 10 times 43560 is 435600.
    Value().end(false);
    QTest::keyClicks(&Value(), "0");
    EXPECT_EQ(Results().Text(7), "435600 SquareFeet");
    // A number too large for a double replaces the whole list with one message, whereas text that
    // is no number, as below, converts as 0.
    ReplaceValue("1e400");
    EXPECT_EQ(Lines(Results()), QStringList{"Cannot parse value"});
    ReplaceValue("abc");
    EXPECT_EQ(Results().Text(1), "0 Ares");
}

TEST_F(MainWindowTest, ChoosingAFamilyRebuildsTheTypesWithTheFirstSelected) {
    QTest::keyClick(&Families(), Qt::Key_Down);
    EXPECT_EQ(Families().currentText(), "Conductance");
    EXPECT_EQ(Lines(Types()), (QStringList{"Btu/hr·ft²·°F", "W/m²K"}));
    EXPECT_EQ(Types().SelectedRow(), 0);
    EXPECT_EQ(Lines(Results()), (QStringList{"1 Btu/hr·ft²·°F", "5.678 W/m²K"}));

    // Typing completes inline, ignoring case, and selects what the text names.
    form_->activateWindow();
    // Keyboard focus is only really given inside an active window, so the wait comes before
    // setFocus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    Families().setFocus();
    QLineEdit& familyText = *Families().lineEdit();
    familyText.selectAll();
    QTest::keyClicks(&familyText, "TEMP");
    // Once the text names an entry, the box shows the entry's own text, its tail still selected.
    EXPECT_EQ(familyText.text(), "Temperature");
    // Four letters typed and seven completed; as the tail is selected, the next key would replace
    // it.
    EXPECT_EQ(familyText.selectedText(), "erature");
    EXPECT_EQ(Families().currentText(), "Temperature");
    EXPECT_EQ(Families().SelectedPosition(), 14);
    EXPECT_EQ(Lines(Types()),
              (QStringList{"Celsius", "Fahrenheit", "Kelvin", "Rankine", "Reaumur"}));
    // At -40 the first two scales meet, which makes the row easy to check: -40 + 273.15 = 233.15
    // Kelvin, and 0.8 times -40 is -32 Reaumur.
    ReplaceValue("-40");
    EXPECT_EQ(Lines(Results()), (QStringList{"-40 Celsius", "-40 Fahrenheit", "233.15 Kelvin",
                                             "419.67 Rankine", "-32 Reaumur"}));

    // Text that names no family selects none and leaves types and results as they were.
    familyText.selectAll();
    QTest::keyClick(&familyText, Qt::Key_Backspace);
    QTest::keyClicks(&familyText, "xyz");
    EXPECT_EQ(Families().SelectedPosition(), -1);
    EXPECT_EQ(Types().Count(), 5);
    EXPECT_EQ(Results().Text(0), "-40 Celsius");
}

TEST_F(MainWindowTest, ChoosingABaseTypeByMouseOrKeyboardRecomputes) {
    // Types and results list the units in the same order, so the row chosen as base is the row
    // whose result must read 1.
    ClickRow(Types(), 7);
    EXPECT_EQ(Types().SelectedRow(), 7);
    EXPECT_EQ(Results().Text(7), "1 SquareFeet");
    QTest::keyClick(&Types(), Qt::Key_Up);
    EXPECT_EQ(Results().Text(6), "1 SquareDecimeters");
}

TEST_F(MainWindowTest, TheBaseTypeAndTheResultCannotBeDeselected) {
    // A fresh window has no result selected, so one is chosen for the loop. It is tried after the
    // types on purpose: a recomputation drops it, so finding it still there also shows that the
    // attempts on the types recomputed nothing.
    ClickRow(Results(), 7);
    for (TListBox* list : {&Types(), &Results()}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const int selected = list->SelectedRow();
        ASSERT_GE(selected, 0);
        const QRect place = list->visualRect(list->model()->index(selected, 0));
        // Ctrl+click and Ctrl+Space are the two ways a Qt list can toggle off its selected row;
        // here both must leave it selected.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, place.center());
        EXPECT_EQ(list->SelectedRow(), selected);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_EQ(list->SelectedRow(), selected);
    }
    EXPECT_EQ(Results().Text(0), "1 Acres");
    // Ctrl+click on another line still selects it.
    ClickRow(Types(), 2);
    const QRect other = Types().visualRect(Types().model()->index(3, 0));
    QTest::mouseClick(Types().viewport(), Qt::LeftButton, Qt::ControlModifier, other.center());
    EXPECT_EQ(Types().SelectedRow(), 3);
    EXPECT_EQ(Results().Text(3), "1 Hectares");
}

TEST_F(MainWindowTest, ClickingTheSelectedResultAgainCopiesItsSentenceAgain) {
    ClickRow(Results(), 7);
    // The row is selected already, so clicking it changes no selection and the copy has to come
    // from the click itself. It must happen whether the clipboard holds other text or an empty
    // one.
    for (const char* elsewhere : {"pasted over", ""}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(elsewhere));
        // Without this the sentence left by the first click would pass for a new one.
        Get<QLabel>("StatusText").clear();
        ClickRow(Results(), 7);
        EXPECT_EQ(Results().SelectedRow(), 7);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "1 Acres = 43560 SquareFeet");
        EXPECT_EQ(Get<QLabel>("StatusText").text(), "1 Acres = 43560 SquareFeet");
    }
}

TEST_F(MainWindowTest, OnlyTheLeftButtonCopiesTheSelectedResultAgain) {
    // Selected first, so that a click of another button finds the row in the same state in which a
    // left click would copy.
    ClickRow(Results(), 7);
    QGuiApplication::clipboard()->setText("pasted over");
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        ClickRow(Results(), 7, button);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "pasted over") << button;
    }
}

TEST_F(MainWindowTest, ClickingAResultShowsAndCopiesItsSentence) {
    ClickRow(Results(), 7);
    const QString sentence = "1 Acres = 43560 SquareFeet";
    EXPECT_EQ(Get<QLabel>("StatusText").text(), sentence);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sentence);

    // Moving to row 8 by key copies just as a click does.
    QTest::keyClick(&Results(), Qt::Key_Down);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1 Acres = 0.404686 SquareHectometers");
    // A recomputation drops the selection; the status line keeps the last sentence.
    ReplaceValue("2");
    EXPECT_EQ(Results().SelectedRow(), -1);
    EXPECT_EQ(Get<QLabel>("StatusText").text(), "1 Acres = 0.404686 SquareHectometers");
}

TEST_F(MainWindowTest, TabVisitsTypesValueAndFamiliesOnly) {
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    EXPECT_TRUE(Types().hasFocus());
    // Each Tab goes to whatever has the focus at that moment, so the test follows the real chain
    // and not an assumed one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Value().hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Families().hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(Types().hasFocus());
    // The results are reached by their own key.
    QTest::keyClick(form_.get(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(Results().hasFocus());
}

// Adds the line opened with Ctrl+F. Its controls do not exist until it first opens, so Query and
// Found may be used only after OpenFindLine.
class FindLineTest : public MainWindowTest {
protected:
    QLineEdit& Query() const { return Get<QLineEdit>("FindQuery"); }
    QStringList Found() const { return Lines(Get<QListWidget>("FindMatches")); }

    void OpenFindLine() const {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(Query().hasFocus());
    }

    // Gives the value box the focus first, so that a test can tell a focus handed back from the
    // window's usual start in the types list. The window must be active before that, or the focus
    // would not take.
    void OpenFindLineFromTheValueBox() const {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        Value().setFocus();
        OpenFindLine();
    }
};

// The query names value, base and target in one go: 6, ft and m set the box, the family and the
// base type, and 6 times 0.3048 gives the 1.8288 selected among the results.
TEST_F(FindLineTest, EnterAppliesTheQueryAndCopiesTheTargetsSentence) {
    OpenFindLine();
    EXPECT_EQ(Query().accessibleName(), "Find unit");
    QTest::keyClicks(&Query(), "6 ft in m");
    ASSERT_FALSE(Found().isEmpty());
    EXPECT_EQ(Found().front(), "Feet \u2014 Distance");
    QTest::keyClick(&Query(), Qt::Key_Return);
    EXPECT_FALSE(Get<QWidget>("FindLine").isVisible());
    EXPECT_EQ(Families().currentText(), "Distance");
    EXPECT_EQ(Types().Text(Types().SelectedRow()), "Feet");
    EXPECT_EQ(Value().text(), "6");
    // Unlike a recomputation from typing, which leaves no result selected, applying a query
    // selects the target.
    EXPECT_EQ(Results().Text(Results().SelectedRow()), "1.8288 Meters");
    EXPECT_EQ(Get<QLabel>("StatusText").text(), "6 Feet = 1.8288 Meters");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "6 Feet = 1.8288 Meters");
    // The designed controls stay where they are.
    EXPECT_EQ(Types().geometry(), QRect(8, 72, 200, 308));
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

TEST_F(FindLineTest, AnAnswerNoListShowsIsCopiedAndChangesNothingElse) {
    OpenFindLine();
    QTest::keyClicks(&Query(), "1 g/cm³ in lb/ft³");
    ASSERT_FALSE(Found().isEmpty());
    // Here the first line found is the finished answer and not a unit with its family, so Enter
    // has only a sentence to copy and nothing to select in the window.
    EXPECT_EQ(Found().front(), "1 g/cm³ = 62.428 lb/ft³");
    QTest::keyClick(&Query(), Qt::Key_Return);
    EXPECT_EQ(Get<QLabel>("StatusText").text(), "1 g/cm³ = 62.428 lb/ft³");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1 g/cm³ = 62.428 lb/ft³");
    EXPECT_EQ(Families().currentText(), "Area");
    EXPECT_EQ(Types().Text(Types().SelectedRow()), "Acres");
    EXPECT_EQ(Value().text(), "1");
}

TEST_F(FindLineTest, ArrowsChooseTheUnitAndEscLeavesEverythingAsItWas) {
    OpenFindLine();
    QTest::keyClicks(&Query(), "ft");
    // Kept from the first opening, since Esc closes the line; the same query typed again below
    // must list the same units in the same order.
    const QStringList found = Found();
    ASSERT_GE(found.size(), 2);
    QTest::keyClick(&Query(), Qt::Key_Down);
    QTest::keyClick(&Query(), Qt::Key_Down);
    QTest::keyClick(&Query(), Qt::Key_Up);
    // The first match is current from the start, so Down, Down and Up lead from 0 over 1 and 2
    // back to 1.
    EXPECT_EQ(Get<QListWidget>("FindMatches").currentRow(), 1);
    QTest::keyClick(&Query(), Qt::Key_Escape);
    EXPECT_FALSE(Get<QWidget>("FindLine").isVisible());
    EXPECT_TRUE(Types().hasFocus());
    EXPECT_EQ(Families().currentText(), "Area");
    EXPECT_EQ(Value().text(), "1");
    EXPECT_EQ(Results().Text(0), "1 Acres");

    OpenFindLine();
    QTest::keyClicks(&Query(), "ft");
    QTest::keyClick(&Query(), Qt::Key_Down);
    // The keypad's Enter, where the other tests use Return; both apply the match.
    QTest::keyClick(&Query(), Qt::Key_Enter);
    const QStringList second = found[1].split(QStringLiteral(" \u2014 "));
    EXPECT_EQ(Families().currentText(), second[1]);
    EXPECT_EQ(Types().Text(Types().SelectedRow()), second[0]);
    // "ft" carries no number, so the value stays as it was while family and base type change.
    EXPECT_EQ(Value().text(), "1");
}

TEST_F(FindLineTest, ArrowsStopAtTheEndsEscGivesTheFocusBackAndTheLineOpensEmpty) {
    OpenFindLineFromTheValueBox();
    QTest::keyClicks(&Query(), "ft");
    const QListWidget& matches = Get<QListWidget>("FindMatches");
    const int count = matches.count();
    ASSERT_GE(count, 2);
    QTest::keyClick(&Query(), Qt::Key_Up);
    EXPECT_EQ(matches.currentRow(), 0);
    // From row 0, count presses are one more than it takes to reach the last row, so the final one
    // shows that the choice does not wrap round.
    for (int i = 0; i < count; ++i)
        QTest::keyClick(&Query(), Qt::Key_Down);
    EXPECT_EQ(matches.currentRow(), count - 1);
    QTest::keyClick(&Query(), Qt::Key_Escape);
    EXPECT_TRUE(Value().hasFocus());
    OpenFindLine();
    EXPECT_EQ(Query().text(), "");
}

TEST_F(FindLineTest, CtrlFAgainKeepsWhereTheFocusGoesBack) {
    OpenFindLineFromTheValueBox();
    QTest::keyClicks(&Query(), "ft");
    // Pressed while the query itself has the focus. If that were remembered as the place to return
    // to, Esc would hand the focus to a hidden box and not to the value box.
    OpenFindLine();
    EXPECT_EQ(Query().text(), "");
    QTest::keyClick(&Query(), Qt::Key_Escape);
    EXPECT_FALSE(Get<QWidget>("FindLine").isVisible());
    EXPECT_TRUE(Value().hasFocus());
}

TEST_F(FindLineTest, AClickOnAnotherControlClosesTheLineAndKeepsTheFocusThere) {
    OpenFindLineFromTheValueBox();
    QTest::keyClicks(&Query(), "ft");
    // The click has already moved the focus to the types, so closing the line must not hand it
    // back to the value box as Esc does.
    ClickRow(Types(), 2);
    EXPECT_FALSE(Get<QWidget>("FindLine").isVisible());
    EXPECT_TRUE(Types().hasFocus());
    EXPECT_EQ(Types().SelectedRow(), 2);
    EXPECT_EQ(Families().currentText(), "Area");
}

TEST_F(FindLineTest, ADoubleClickAppliesTheMatchClicked) {
    OpenFindLine();
    QTest::keyClicks(&Query(), "6 ft in m");
    QListWidget& matches = Get<QListWidget>("FindMatches");
    ASSERT_GE(matches.count(), 2);
    // Text and place are read before the clicks, because applying the match closes the line they
    // are read from.
    const QStringList second = matches.item(1)->text().split(QStringLiteral(" \u2014 "));
    const QPoint place = matches.visualItemRect(matches.item(1)).center();
    // As the mouse sends it: a click, then the second press as a double click.
    QTest::mouseClick(matches.viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(matches.viewport(), Qt::LeftButton, {}, place);
    EXPECT_FALSE(Get<QWidget>("FindLine").isVisible());
    EXPECT_EQ(Families().currentText(), second[1]);
    EXPECT_EQ(Types().Text(Types().SelectedRow()), second[0]);
    EXPECT_EQ(Value().text(), "6");
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

TEST_F(FindLineTest, TheLineSpansTheWindowAndItsListIsAsHighAsItsLines) {
    OpenFindLine();
    QTest::keyClicks(&Query(), "psi");
    const QListWidget& matches = Get<QListWidget>("FindMatches");
    ASSERT_EQ(Found(), QStringList{"psi \u2014 Pressure"});
    // One row plus the frame above and below it.
    EXPECT_EQ(matches.height(), matches.sizeHintForRow(0) + 2 * matches.frameWidth());
    // Typed after the "psi" already there, so the query becomes "psixyzzy".
    QTest::keyClicks(&Query(), "xyzzy");
    EXPECT_EQ(Found(), QStringList{"No unit found"});
    // The message fills a line like a match but is not current, so there is nothing to apply.
    EXPECT_EQ(matches.currentRow(), -1);
    EXPECT_EQ(matches.height(), matches.sizeHintForRow(0) + 2 * matches.frameWidth());
    Query().clear();
    EXPECT_FALSE(matches.isVisible());
    form_->resize(form_->width() + 120, form_->height());
    EXPECT_EQ(Get<QWidget>("FindLine").geometry().left(), 8);
    // A margin of 8 on each side, kept after the window has grown by 120.
    EXPECT_EQ(Get<QWidget>("FindLine").width(), form_->width() - 16);
    EXPECT_EQ(Query().width(), form_->width() - 16);
}

TEST_F(MainWindowTest, TheFindLinesControlsAreMadeWhenItFirstOpens) {
    // findChild answers null for a missing child, and here that is the result wanted.
    EXPECT_EQ(form_->findChild<QWidget*>(QStringLiteral("FindLine")), nullptr);
    EXPECT_EQ(form_->findChild<QWidget*>(QStringLiteral("FindQuery")), nullptr);
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    QTest::keyClick(form_.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(Get<QLineEdit>("FindQuery").placeholderText(), "Find: 6 ft in m");
}

TEST_F(MainWindowTest, AQueryFromTheCommandLineIsAppliedAsTheFindLineAppliesIt) {
    // The target may follow without "in": (350 - 32) * 5 / 9 = 176.667.
    form_->ApplyQuery("350 °F C");
    EXPECT_EQ(Families().currentText(), "Temperature");
    EXPECT_EQ(Types().Text(Types().SelectedRow()), "Fahrenheit");
    EXPECT_EQ(Value().text(), "350");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "350 Fahrenheit = 176.667 Celsius");

    // A query that finds nothing leaves the value alone and raises no error box.
    form_->ApplyQuery("xyzzy");
    EXPECT_EQ(Value().text(), "350");
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

// Receives what the window asks the desktop to open.
class TOpenedUrls : public QObject {
    Q_OBJECT

public:
    // Kept in the order of the calls, so an opening too many shows up as well as one missing.
    QList<QUrl> urls;

public slots:
    // Found by its name at run time: the setUrlHandler calls pass it as the string "Open", and a
    // rename must reach them too.
    void Open(const QUrl& url) { urls << url; }
};

TEST_F(MainWindowTest, HelpOpensThePageRelativeToTheCurrentFolderAndSaysNothingWhenMissing) {
    TOpenedUrls opened;
    // The handler counts for the whole process and points to a local object, so it is unset before
    // that object goes out of scope.
    QDesktopServices::setUrlHandler("file", &opened, "Open");
    const QString previous = QDir::currentPath();
    const QDir root(QStringLiteral(MENZAR_TEST_DATA_DIR "/../../.."));

    // The page is looked for from the current folder, so the test moves to the root, where
    // Help/index.htm lies.
    QDir::setCurrent(root.absolutePath());
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // The key's click comes a moment later, as the button is shown pressed first.
    QTest::keyClick(form_.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.urls.isEmpty(); }));
    // The shortcut works the button without taking the focus from the list.
    EXPECT_TRUE(Types().hasFocus());
    EXPECT_TRUE(errorBoxes_.isEmpty());
    // Elsewhere, with no page installed beside this program either.
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    QTest::mouseClick(&Get<QToolButton>("ToolButton1"), Qt::LeftButton);

    // Goes back before the temporary folder is deleted at the end of the test, so the process is
    // not left in a folder that is gone.
    QDir::setCurrent(previous);
    QDesktopServices::unsetUrlHandler("file");
    // One address for two requests: the one made in the empty folder added nothing and, as checked
    // next, raised no error box.
    EXPECT_EQ(opened.urls,
              QList<QUrl>{QUrl::fromLocalFile(root.absoluteFilePath("Help/index.htm"))});
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

// A program installed under a prefix: PREFIX/bin/menzar, its page in PREFIX/share/menzar/Help.
class InstalledHelpTest : public MainWindowTest {
protected:
    void SetUp() override {
        // Calls the base of the base: MainWindowTest::SetUp would show the window at once, before
        // the prefix exists and without the program's path.
        WindowTest::SetUp();
        ASSERT_TRUE(QDir(prefix_.path()).mkpath("bin"));
        ASSERT_TRUE(QDir(prefix_.path()).mkpath("share/menzar/Help"));
        // The link stands for the installed program, so its path lies under the prefix while the
        // running test stays where it was built.
        ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), Program()));
        QFile page(Page());
        // Opening for writing creates the page; it stays empty, as only its place matters.
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        ShowWindow(Program().toStdString());
        // Leaves for an empty folder, so that the page can only be found through the program's
        // path.
        QDir::setCurrent(elsewhere_.path());
    }
    // Runs before the members are destroyed, so the current folder is no longer elsewhere_ when
    // that is deleted.
    void TearDown() override { QDir::setCurrent(previous_); }

    QString Program() const { return prefix_.filePath("bin/menzar"); }
    QString Page() const { return prefix_.filePath("share/menzar/Help/index.htm"); }

    QTemporaryDir prefix_;
    QTemporaryDir elsewhere_;
    // Read when the fixture is constructed, before SetUp changes the folder.
    const QString previous_ = QDir::currentPath();
};

TEST_F(InstalledHelpTest, StartedElsewhereHelpOpensThePageInstalledBesideTheProgram) {
    TOpenedUrls opened;
    QDesktopServices::setUrlHandler("file", &opened, "Open");
    QTest::mouseClick(&Get<QToolButton>("ToolButton1"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(Page())});
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

TEST_F(InstalledHelpTest, WhenNoProgramCanOpenThePageAnErrorBoxSaysSo) {
    // A handler that cannot be called: the desktop reports the page as not opened.
    TOpenedUrls opened;
    QDesktopServices::setUrlHandler("file", &opened, "NoSuchSlot");
    QTest::mouseClick(&Get<QToolButton>("ToolButton1"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    // The page exists but could not be opened, so the user is told and given its path; a page that
    // is missing altogether passes in silence, as tested above.
    EXPECT_EQ(errorBoxes_, QStringList{"No program could open the help page " + Page() + "."});
}

} // namespace
} // namespace menzar

#include "MainWindowTest.moc"
