// How the window looks and reads: its colours on a light and on a dark theme, the names and
// texts assistive technology reads out, and the cue on a value text that is not a number.

#include "GuiTestEnvironment.h"
#include "WindowFixture.h"
#include "app/SettingsStore.h"
#include "window/qt/MenzarUnitFamilyBox.h"
#include "window/qt/MenzarUnitListBox.h"

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QCompleter>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <memory>
#include <utility>
#include <vector>

namespace menzar {
namespace {

// Checks the palettes of a shown window's controls, the pixels they paint and what Qt's
// accessibility interfaces report for them. Each test calls ShowWindow and reaches the controls by
// object name through Get, so a renamed control throws instead of failing a comparison. Style and
// palette belong to the application, not to the window: SetUp puts Fusion in place before a window
// exists, and TearDown destroys the window, then puts the style's own palette back for the next
// test. Light colours are compared with this constant itself, dark ones by its hue, about 199
// degrees.
const QColor DesignedBlue(225, 238, 244);

// A dark theme as desktops set one: light text on dark grey, with the Fusion style.
QPalette DarkPalette() {
    // Roles not set here keep what a default palette gives them. The tests lean on the gap between
    // Base, lightness 35, and Text, lightness 238: their limits of 64 for a dark panel and 200 for
    // light text lie between the two.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 238));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(238, 238, 238));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    return dark;
}

class WindowLooksTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Qt takes ownership of the created style. Without a fixed style, the pixel and size
        // checks would depend on the desktop the tests run on.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void TearDown() override {
        // The window goes first, so that the palette change below finds none to retint.
        form_.reset();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    QLineEdit& Value() const { return Get<QLineEdit>("ConvValue"); }
    TListBox& Results() const { return Get<TListBox>("ConvResults"); }

    // The colour the results panel shows below its last line.
    QColor PanelBelowTheLines() const {
        // The pixel lies in the middle column, three rows above the bottom one: row 296 of a
        // viewport 300 high. It is panel colour as long as the lines leave the bottom of the list
        // free; a longer list could put text there.
        const QImage picture = Results().viewport()->grab().toImage();
        return picture.pixelColor(picture.width() / 2, picture.height() - 4);
    }
};

TEST_F(WindowLooksTest, ResultsKeepTheDesignedLightBlueOnALightTheme) {
    ShowWindow();
    EXPECT_EQ(Results().palette().color(QPalette::Base), DesignedBlue);
    EXPECT_EQ(Results().palette().color(QPalette::Text), QColor(Qt::black));
    // The palette alone does not prove what is painted, so a pixel is compared as well.
    EXPECT_EQ(PanelBelowTheLines(), DesignedBlue);
}

TEST_F(WindowLooksTest, ResultsTakeADarkTintOfTheSameHueWithTheThemesTextOnADarkTheme) {
    // Set before the window is made, so this covers the colours a window starts with; the change
    // while it is shown has a test of its own.
    QApplication::setPalette(DarkPalette());
    ShowWindow();
    const QColor panel = Results().palette().color(QPalette::Base);
    EXPECT_EQ(panel.hslHue(), DesignedBlue.hslHue());
    EXPECT_LT(panel.lightness(), 64);
    EXPECT_EQ(Results().palette().color(QPalette::Text), QColor(238, 238, 238));
    // Compared as plain RGB, because QColor's == also compares the colour model: a colour made
    // from hue and lightness would differ from a pixel's RGB colour even when both look the same.
    EXPECT_EQ(PanelBelowTheLines().rgb(), panel.rgb());

    // The picture to look at: light lines on the dark blue panel.
    const QImage picture = form_->grab().toImage();
    // The relative name puts the picture in the working directory of the test run.
    EXPECT_TRUE(picture.save(QStringLiteral("window-dark-fusion.png")));
    const QImage lines = Results().viewport()->grab().toImage();
    int lightPixels = 0;
    for (int y = 0; y < lines.height(); ++y)
        for (int x = 0; x < lines.width(); ++x)
            lightPixels += lines.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    // The panel itself was found darker than 64, so pixels above 200 come from what is drawn on
    // it. The limit of 100 asks for readable lines without depending on a font's exact shapes.
    EXPECT_GT(lightPixels, 100);
}

// The theme's change reaches the window as a posted event.
TEST_F(WindowLooksTest, AThemeChangedWhileShownRetintsTheResultsAndTheValueBox) {
    ShowWindow();
    // A text that is no number gives the value box its warning tint, so that both tinted controls
    // are followed through the change.
    Value().setText(QStringLiteral("abc"));
    const QColor lightWarning = Value().palette().color(QPalette::Base);
    QApplication::setPalette(DarkPalette());
    const auto base = [](const QWidget& control) {
        return control.palette().color(QPalette::Base);
    };
    // Waiting runs the event loop, which delivers the posted change. The value box gets no wait of
    // its own below: it must have turned by the time the results have.
    EXPECT_TRUE(QTest::qWaitFor([&] { return base(Results()).lightness() < 64; }));
    EXPECT_EQ(base(Results()).hslHue(), DesignedBlue.hslHue());
    EXPECT_EQ(base(Value()).hslHue(), lightWarning.hslHue());
    EXPECT_LT(base(Value()).lightness(), 64);
    QApplication::setPalette(QApplication::style()->standardPalette());
    EXPECT_TRUE(QTest::qWaitFor([&] { return base(Results()) == DesignedBlue; }));
    // Equality on the way back, not just a similar hue, shows that the tint is worked out afresh
    // for each theme: one derived from the dark tint before it could drift.
    EXPECT_EQ(base(Value()), lightWarning);
}

TEST_F(WindowLooksTest, AssistiveTechnologyReadsTheControlsByTheirRoles) {
    ShowWindow();
    QAccessibleInterface* families =
        QAccessible::queryAccessibleInterface(&Get<TFamilyBox>("ConvFamilies"));
    // The query gives null for an object without an accessible interface, so each one is asserted
    // before it is used.
    ASSERT_NE(families, nullptr);
    EXPECT_EQ(families->text(QAccessible::Name), "Family");
    EXPECT_EQ(families->text(QAccessible::Value), "Area");
    EXPECT_EQ(families->role(), QAccessible::ComboBox);
    EXPECT_TRUE(families->state().editable);
    // The list must also be openable through the interface, not just by mouse or keyboard.
    EXPECT_TRUE(families->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
    QAccessibleInterface* help =
        QAccessible::queryAccessibleInterface(&Get<QToolButton>("ToolButton1"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(QAccessible::Name), "Help");
    QAccessibleInterface* toolBar =
        QAccessible::queryAccessibleInterface(&Get<QWidget>("ToolBar1"));
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->role(), QAccessible::ToolBar);
    EXPECT_EQ(toolBar->text(QAccessible::Name), "Tool bar");
}

TEST_F(WindowLooksTest, TheHelpButtonSitsInTheToolBarAtTheDesignedHeight) {
    ShowWindow();
    const auto& help = Get<QToolButton>("ToolButton1");
    const auto& toolBar = Get<QWidget>("ToolBar1");
    EXPECT_EQ(help.parentWidget(), &toolBar);
    EXPECT_EQ(help.height(), 30);
    EXPECT_EQ(help.width(), help.sizeHint().width());
    EXPECT_TRUE(toolBar.rect().contains(help.geometry()));
    // The bar starts at the window's top left corner, spans its whole width and is as high as its
    // own hint, so a changed hint moves this expectation along.
    EXPECT_EQ(toolBar.geometry(), QRect(0, 0, form_->width(), toolBar.sizeHint().height()));
}

TEST_F(WindowLooksTest, TheWindowTakesTheProgramIconOnceShown) {
    ShowWindow();
    // The icon may arrive after the window is exposed, hence the wait. The sizes are then compared
    // as a list, so their order counts too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form_->windowIcon().isNull(); }));
    EXPECT_EQ(form_->windowIcon().availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

// The first picture needs no completion: the family box makes it when it first takes the focus.
TEST_F(WindowLooksTest, TheFamilyBoxCompletesOnlyOnceItHasHadTheFocus) {
    ShowWindow();
    auto& families = Get<TFamilyBox>("ConvFamilies");
    // Holds only while showing the window gives the focus to some other control.
    EXPECT_EQ(families.completer(), nullptr);
    families.setFocus();
    // A widget receives its focus event once its window is active, which may take some turns of
    // the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return families.completer() != nullptr; }));
    // Inline completion writes the rest of the name into the box itself, and ignoring case lets
    // "dis" find "Distance".
    EXPECT_EQ(families.completer()->completionMode(), QCompleter::InlineCompletion);
    EXPECT_EQ(families.completer()->caseSensitivity(), Qt::CaseInsensitive);
}

// Drawn from pixels made at build time, the images are still the PNG files' own, bit for bit.
TEST_F(WindowLooksTest, TheIconsAreTheImageFilesPixels) {
    // The size and the premultiplied pixels alone; a file's colour space tag is no pixel.
    const auto pixels = [](const QImage& image) {
        const QImage words = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The byte array copies the pixels, so the result outlives the converted image. The size
        // goes with it, as images of different shapes can have equally many bytes.
        return std::pair(words.size(), QByteArray(reinterpret_cast<const char*>(words.constBits()),
                                                  words.sizeInBytes()));
    };
    const auto file = [&](const QString& name) {
        // An image file that cannot be loaded gives a null image of size 0 by 0, which fails the
        // comparison with a drawn icon instead of passing unnoticed.
        return pixels(QImage(QStringLiteral(MENZAR_TEST_DATA_DIR "/../../../resources/") + name));
    };
    const auto drawn = [&](const QIcon& icon, int size) {
        return pixels(icon.pixmap(QSize(size, size)).toImage());
    };
    ShowWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form_->windowIcon().isNull(); }));
    for (const int size : {16, 32, 48})
        EXPECT_EQ(drawn(form_->windowIcon(), size), file(QStringLiteral("menzar-%1.png").arg(size)))
            << size;
    EXPECT_EQ(drawn(Get<QToolButton>("ToolButton1").icon(), 24), file(QStringLiteral("help.png")));
}

TEST_F(WindowLooksTest, TheWindowIsReadAsAFrameByItsTitleAndTheSizeGripByItsName) {
    ShowWindow();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Menzar 1.1.1.0");
    // The grip is searched for by type inside the status bar, as no object name is given for it.
    QAccessibleInterface* grip = QAccessible::queryAccessibleInterface(
        Get<QStatusBar>("StatusBar1").findChild<QSizeGrip*>());
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->role(), QAccessible::Grip);
    EXPECT_EQ(grip->text(QAccessible::Name), "Size grip");
}

// The label is left unnamed, so its name is the sentence and Qt announces each new sentence as a
// change of its name (announcements themselves reach only a running accessibility bridge).
TEST_F(WindowLooksTest, TheStatusSentenceIsReadAsTheStatusLinesText) {
    ShowWindow();
    auto& status = Get<QLabel>("StatusText");
    // Making row 2 current stands for choosing that result; the sentence is then the value and
    // base unit, an equals sign and that row's own text.
    Results().setCurrentIndex(Results().model()->index(2, 0));
    ASSERT_EQ(status.text(), "1 Acres = " + Lines(Results())[2]);
    EXPECT_EQ(status.accessibleName(), "");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(&status);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_EQ(line->text(QAccessible::Name), status.text());
    EXPECT_EQ(line->text(QAccessible::Description), "Status line");
}

TEST_F(WindowLooksTest, AValueTextThatIsNoNumberIsTintedAndSaysItConvertsAsZero) {
    ShowWindow();
    // Taken while the box holds a new window's value, which is a number, so this is the colour
    // without the cue.
    const QColor plain = Value().palette().color(QPalette::Base);
    const struct {
        const char* text;
        bool unread;
    } rows[] = {
        {"abc", true},    {"1,5", true},    {"", true},     {" ", true},
        {"1e5000", true}, {"1", false},     {" 42", false}, {"-40", false},
        {"1e-3", false},  {"1e400", false}, // read, too large: its lines say "Cannot parse value"
    };
    // Each row starts from the state the row before left. The unreadable texts come first, so the
    // row "1" also proves that tint, tooltip and description are taken away again.
    for (const auto& row : rows) {
        Value().setText(QString::fromLatin1(row.text));
        EXPECT_EQ(Value().palette().color(QPalette::Base) != plain, row.unread) << row.text;
        EXPECT_EQ(Value().toolTip(), row.unread ? "Not a number: converted as 0" : "") << row.text;
        EXPECT_EQ(Value().accessibleDescription(), Value().toolTip()) << row.text;
    }
    // The last row left a readable text in the box, so an unreadable one is set again before the
    // result line is read.
    Value().setText(QStringLiteral("abc"));
    EXPECT_EQ(Lines(Results()).front(), "0 Acres");
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

TEST_F(WindowLooksTest, ASavedValueTextThatIsNoNumberIsTintedFromTheStart) {
    // Written before the window exists, under the key of this test program, which is also the
    // program ShowWindow uses when it is given no path.
    SettingsStore(SettingsKeyPath(QCoreApplication::applicationFilePath().toStdString()))
        .WriteText("Settings", "ConvValue", "2,5");
    ShowWindow();
    EXPECT_EQ(Value().text(), "2,5");
    EXPECT_EQ(Value().toolTip(), "Not a number: converted as 0");
}

} // namespace
} // namespace menzar
