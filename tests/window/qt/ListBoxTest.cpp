// The converter window's list box on its own: the lines it is given, its selection, and how far
// it scrolls sideways.

#include "GuiTestEnvironment.h"
#include "window/qt/MenzarUnitListBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace menzar {
namespace {

QStringList Lines(const TListBox& box) {
    QStringList lines;
    for (int row = 0; row < box.Count(); ++row)
        lines << box.Text(row);
    return lines;
}

void Mirror(TListBox& box, const QStringList& lines, int selected) {
    box.Mirror(
        static_cast<std::size_t>(lines.size()),
        [lines](std::size_t row) { return lines[static_cast<qsizetype>(row)]; }, selected);
}

// Shown narrower than its lines and high enough for all of them, as a plain list of items is.
template <typename List> void ShowNarrow(List& list) {
    list.setGeometry(0, 0, 60, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QCoreApplication::processEvents();
}

// Its sideways scroll reaches the end of its widest line, wherever that stands and whatever
// makes it the widest (wide letters or many narrow ones), also when the lines change while it is
// shown: as far as a list of items scrolls.
TEST(ListBoxTest, ScrollsSidewaysToTheEndOfItsWidestLine) {
    const QStringList rows[] = {
        {"43560 SquareFeet", "1 Acres", "4840 SquareYards"},
        {"1 Acres", "0.0015625 SquareMiles", "4840 SquareYards"},
        {"1 Acres", "4840 SquareYards", "4.04686E009 SquareMillimeters"},
        {"iiiiiiiiiiii", "WWWWWWWWW", "lllllllll"},
        {"1 m²", "10.7639 ft²", "1 µm·°F"},
    };
    TListBox box(nullptr);
    ShowNarrow(box);
    const auto expectScrollsAsItems = [&box](const QStringList& lines) {
        QListWidget items;
        items.setFont(box.font());
        items.addItems(lines);
        ShowNarrow(items);
        ASSERT_GT(items.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(box.horizontalScrollBar()->maximum(), items.horizontalScrollBar()->maximum());
    };
    for (const QStringList& lines : rows) {
        SCOPED_TRACE(lines.join(" | ").toStdString());
        Mirror(box, lines, 0);
        QCoreApplication::processEvents();
        expectScrollsAsItems(lines);
    }
    // A larger font: the same lines measured again.
    QFont larger = box.font();
    larger.setPixelSize(2 * QFontInfo(larger).pixelSize());
    box.setFont(larger);
    QCoreApplication::processEvents();
    expectScrollsAsItems(rows[4]);
}

// The program's changes of its lines: fewer, more, none selected; each shown as given, the
// selection as asked, and never reported as the user's.
TEST(ListBoxTest, ShowsTheLinesItIsGivenWithTheSelectionAskedSilently) {
    const struct {
        QStringList lines;
        int selected;
    } steps[] = {
        {{"a", "b", "c", "d"}, 2}, {{"e", "f"}, 1}, {{"g", "h", "i", "j", "k"}, 4},
        {{"l", "m", "n"}, -1},     {{}, -1},        {{"o"}, 0},
    };
    TListBox box(nullptr);
    ShowNarrow(box);
    QSignalSpy reported(&box, &TListBox::SelectionChanged);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.lines.join(' ').toStdString());
        Mirror(box, step.lines, step.selected);
        QCoreApplication::processEvents();
        EXPECT_EQ(Lines(box), step.lines);
        EXPECT_EQ(box.SelectedRow(), step.selected);
        EXPECT_EQ(box.Text(step.lines.size()), "");
    }
    EXPECT_EQ(reported.count(), 0);
}

} // namespace
} // namespace menzar
