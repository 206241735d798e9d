// What the converter window keeps between runs: the show sequence restores the placement and the
// two saved values, the close sequence saves them, and a settings failure in either is shown in
// one error box while the program goes on.

#include "WindowFixture.h"
#include "app/SettingsStore.h"
#include "platform/Registry.h"
#include "platform/linux/RegistryHive.h"
#include "window/qt/MenzarUnitFamilyBox.h"
#include "window/qt/MenzarUnitListBox.h"
#include "window/qt/MenzarUnitValueLine.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace menzar {
namespace {

// Runs the window against a settings hive in a fresh folder and compares what the hive holds
// before and after with what the window shows. A second ShowWindow in a test stands for the next
// start of the program; since it destroys the old window without closing it, a test that expects
// saved settings must call close first. Other tests write settings beforehand through
// SettingsStore or the registry, to be restored or to make the restore fail. Section and HiveBytes
// read the hive directly instead of asking the window, so saving and restoring are checked apart.
std::string ProgramKey() {
    return SettingsKeyPath(QCoreApplication::applicationFilePath().toStdString());
}

// Gives the four bytes of a stored number, lowest first: 600 is 0x258 and becomes 58 02 00 00.
std::string Dword(std::uint32_t value) {
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<char>(value >> (8 * i));
    return data;
}

// A stored text includes its closing zero, so "2.5" takes four bytes.
std::string Text(const std::string& text) {
    return text + '\0';
}

// The values of one key of the user's hive, in their stored order.
std::vector<RegValue> Section(const std::string& section) {
    // The hive is read anew on each call, so a result shows the state at that moment and must be
    // fetched again after a close.
    const HiveContent content = RegistryHive(*RegistryHive::UserHivePath()).Read();
    for (const HiveContent::Key& key : content.Keys())
        if (key.path == ProgramKey() + '\\' + section) return key.values;
    // A missing key and a key without values look the same to the caller.
    return {};
}

// The raw bytes show any change to the hive, even in keys a test does not name. A file that cannot
// be opened gives an empty string.
std::string HiveBytes() {
    QFile hive(QString::fromStdString(RegistryHive::UserHivePath()->string()));
    return hive.open(QIODevice::ReadOnly) ? hive.readAll().toStdString() : std::string();
}

class WindowSettingsTest : public WindowTest {
protected:
    // These look the control up on each call, so they stay right after a second ShowWindow; a
    // reference kept from the first window would dangle.
    QLineEdit& Value() const { return Get<QLineEdit>("ConvValue"); }
    TFamilyBox& Families() const { return Get<TFamilyBox>("ConvFamilies"); }
    TListBox& Types() const { return Get<TListBox>("ConvTypes"); }
    TListBox& Results() const { return Get<TListBox>("ConvResults"); }
};

TEST_F(WindowSettingsTest, CloseSavesPlacementThenValuesAndTheNextStartRestoresThem) {
    ShowWindow();
    // From Area at position 0, three steps down reach position 3, Distance.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(&Families(), Qt::Key_Down);
    // Selecting first makes the typed text replace the old value instead of joining it.
    Value().selectAll();
    QTest::keyClicks(&Value(), "2.5");
    // No window manager draws a frame here: the client corner is the frame's.
    form_->setGeometry(100, 120, 592, 473);
    ASSERT_TRUE(form_->close());
    EXPECT_TRUE(errorBoxes_.isEmpty());

    const HiveContent content = RegistryHive(*RegistryHive::UserHivePath()).Read();
    std::vector<std::string> keys;
    for (const HiveContent::Key& key : content.Keys())
        keys.push_back(key.path);
    EXPECT_EQ(keys, (std::vector<std::string>{ProgramKey(), ProgramKey() + "\\Form1",
                                              ProgramKey() + "\\Settings"}));
    // The saved size is the outer one, 8 wider and 27 higher than the client area: 592 by 473
    // becomes 600 by 500. Comparing whole vectors also fixes the order of the values and their
    // kinds; Visible is a text among numbers.
    EXPECT_EQ(Section("Form1"), (std::vector<RegValue>{
                                    {"Left", RegKind::Dword, Dword(100)},
                                    {"Top", RegKind::Dword, Dword(120)},
                                    {"Width", RegKind::Dword, Dword(600)},
                                    {"Height", RegKind::Dword, Dword(500)},
                                    {"Visible", RegKind::Sz, Text("1")},
                                    {"WinState", RegKind::Dword, Dword(0)},
                                }));
    // The base unit is Distance's first, as none was chosen. MoreUnits is absent, since its button
    // was not touched.
    EXPECT_EQ(Section("Settings"), (std::vector<RegValue>{
                                       {"ConvFamily", RegKind::Dword, Dword(3)},
                                       {"ConvValue", RegKind::Sz, Text("2.5")},
                                       {"ConvType", RegKind::Sz, Text("Angstroms")},
                                   }));

    ShowWindow();
    EXPECT_EQ(Families().SelectedPosition(), 3);
    EXPECT_EQ(Families().currentText(), "Distance");
    EXPECT_EQ(Value().text(), "2.5");
    EXPECT_EQ(Results().Text(0), "2.5 Angstroms");
    // The same allowance is taken off again, 600 - 8 and 500 - 27, so the window does not grow
    // from one start to the next.
    EXPECT_EQ(form_->geometry(), QRect(100, 120, 592, 473));
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

TEST_F(WindowSettingsTest, AHugePastedValueIsSavedWholeAndComesBackWhole) {
    // More characters than the box lays out whole; the number is 2.
    const std::string value = std::string(HugeValueLength, '0') + '2';
    ShowWindow();
    QGuiApplication::clipboard()->setText(QString::fromStdString(value));
    Value().setFocus();
    Value().selectAll();
    QTest::keyClick(&Value(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(form_->close());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both huge texts. The empty
    // default makes a missing value fail.
    EXPECT_TRUE(SettingsStore(ProgramKey()).ReadText("Settings", "ConvValue", "") == value);

    ShowWindow();
    EXPECT_TRUE(Value().text().toStdString() == value);
    EXPECT_EQ(Results().Text(0), "2 Acres");
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

TEST_F(WindowSettingsTest, MoreUnitsJoinTheListsWhileTheWindowRunsAndComeBackAtTheNextStart) {
    ShowWindow();
    // Looked up on each call, because the second ShowWindow below replaces the button along with
    // its window.
    const auto button = [this] { return &Get<QToolButton>("ToolButton2"); };
    // The ampersand makes Alt+U the button's key; the accessible name leaves it out so that it is
    // not read aloud.
    EXPECT_EQ(button()->text(), "More &units");
    EXPECT_EQ(button()->accessibleName(), "More units");
    EXPECT_FALSE(button()->isChecked());
    // Eleven steps down from position 0. Pressure is chosen because it is in the list either way
    // and itself gains units.
    for (int step = 0; step < 11; ++step)
        QTest::keyClick(&Families(), Qt::Key_Down);
    ASSERT_EQ(Families().currentText(), "Pressure");
    const QStringList pressure = Lines(Types());

    // Qt matches a shortcut only in the active window, so the key below would be lost without this
    // wait.
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    // The key's click comes a moment later, as the button is shown pressed first.
    QTest::keyClick(form_.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return button()->isChecked(); }));
    // Four families join the 20, while the one shown must stay selected whatever its new position
    // is.
    EXPECT_EQ(Families().count(), 24);
    EXPECT_EQ(Families().currentText(), "Pressure");
    EXPECT_TRUE(Lines(Types()).contains("hPa"));
    EXPECT_TRUE(Lines(Results()).contains("1013.25 hPa"));
    ASSERT_TRUE(form_->close());
    EXPECT_EQ(Section("Settings").back(), (RegValue{"MoreUnits", RegKind::Dword, Dword(1)}));

    ShowWindow();
    EXPECT_TRUE(button()->isChecked());
    EXPECT_EQ(Families().currentText(), "Pressure");
    // Unlike the key, the mouse click has taken effect when the call returns, so no wait follows.
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_FALSE(button()->isChecked());
    EXPECT_EQ(Families().count(), 20);
    EXPECT_EQ(Families().currentText(), "Pressure");
    // The added units must leave no trace: the list is the one from before, in the same order.
    EXPECT_EQ(Lines(Types()), pressure);
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

TEST_F(WindowSettingsTest, TheBaseUnitAndTheFamilyTheListsShowComeBackAtTheNextStart) {
    ShowWindow();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    Families().setFocus();
    QLineEdit& familyText = *Families().lineEdit();
    familyText.selectAll();
    // Typing part of the name is enough, as the box completes it to Distance.
    QTest::keyClicks(&familyText, "Dist");
    // Searches the first column from row 0 for every line that reads exactly "Meters"; the check
    // below makes sure that there is just one to click.
    const QModelIndexList found = Types().model()->match(
        Types().model()->index(0, 0), Qt::DisplayRole, "Meters", -1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QRect meters = Types().visualRect(found[0]);
    // The rectangle is in the viewport's coordinates, so the click goes to the viewport, not to
    // the list around it.
    QTest::mouseClick(Types().viewport(), Qt::LeftButton, {}, meters.center());
    // Half a name of another family: the box names none, the lists still show Distance.
    familyText.selectAll();
    QTest::keyClick(&familyText, Qt::Key_Backspace);
    QTest::keyClicks(&familyText, "Tempx");
    ASSERT_EQ(Families().SelectedPosition(), -1);
    ASSERT_TRUE(form_->close());
    // What is saved is the family of the lists, 3, not the box's -1, which would name no family at
    // the next start.
    EXPECT_EQ(Section("Settings")[0], (RegValue{"ConvFamily", RegKind::Dword, Dword(3)}));
    EXPECT_EQ(Section("Settings")[2], (RegValue{"ConvType", RegKind::Sz, Text("Meters")}));

    ShowWindow();
    EXPECT_EQ(Families().currentText(), "Distance");
    EXPECT_EQ(Types().Text(Types().currentIndex().row()), "Meters");
    // One metre is ten to the tenth angstroms, so this line also proves that Meters came back as
    // the base unit and not the family's first.
    EXPECT_EQ(Results().Text(0), "1E010 Angstroms");
    EXPECT_TRUE(errorBoxes_.isEmpty());
}

TEST_F(WindowSettingsTest, SavedPlacementIsKeptOnTheScreen) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    SettingsStore store(ProgramKey());
    store.WriteInt("Form1", "Left", 5000);
    store.WriteInt("Form1", "Top", 2000);
    store.WriteInt("Form1", "Width", 100000);   // at most the screen, outer size
    store.WriteInt("Form1", "Height", INT_MIN); // dword:80000000: at least 300, outer size
    ShowWindow();
    // Left and top are limited so that 200 pixels stay on the screen. On one 800 by 800, both
    // become 600, the outer width 800 gives a client width of 792, and the outer height 300 gives
    // 273.
    EXPECT_EQ(form_->geometry(),
              QRect(screen.width() - 200, screen.height() - 200, screen.width() - 8, 300 - 27));
}

TEST_F(WindowSettingsTest, MaximizedWindowKeepsItsNormalBoundsForLater) {
    ShowWindow();
    form_->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->isMaximized(); }));
    ASSERT_TRUE(form_->close());
    const std::vector<RegValue> placement = Section("Form1");
    ASSERT_EQ(placement.size(), 6u);
    // Width and height are the normal window's, 432 by 402 plus the frame's 8 and 27, though it
    // was closed maximized; WinState 2 records that state apart from them.
    EXPECT_EQ(placement[2].data, Dword(440));
    EXPECT_EQ(placement[3].data, Dword(429));
    EXPECT_EQ(placement[5].data, Dword(2));

    ShowWindow();
    EXPECT_TRUE(form_->isMaximized());
    EXPECT_EQ(form_->normalGeometry().size(), QSize(432, 402));
}

TEST_F(WindowSettingsTest, SettingsFailureWhileShowingIsShownOnceAndTheProgramGoesOn) {
    // A number stored where the window reads a text: the kinds do not match, and the read fails.
    SettingsStore(ProgramKey()).WriteInt("Settings", "ConvValue", 7);
    ShowWindow();
    // The message ends in "'", below the full stop, so none is added.
    EXPECT_EQ(errorBoxes_, QStringList{"Invalid data type for 'ConvValue'"});
    // The title is set before the settings are read, so it is there, while the lists, filled
    // afterwards, stay empty.
    EXPECT_EQ(form_->windowTitle(), "Menzar 1.1.1.0");
    EXPECT_EQ(Families().count(), 0);
    EXPECT_EQ(Results().Count(), 0);

    // The value box still works. Without a family there is no base unit, and the results say so in
    // a single line.
    QTest::keyClicks(&Value(), "5");
    EXPECT_EQ(Lines(Results()), QStringList{"No base type"});
    // The placement was restored and is saved; the settings were not read and stay as they were.
    form_->setGeometry(50, 60, 500, 400);
    ASSERT_TRUE(form_->close());
    EXPECT_EQ(Section("Form1")[0], (RegValue{"Left", RegKind::Dword, Dword(50)}));
    // The stored number must survive: saving here would replace it with values the user never
    // chose.
    EXPECT_EQ(Section("Settings"),
              (std::vector<RegValue>{{"ConvValue", RegKind::Dword, Dword(7)}}));
    EXPECT_EQ(errorBoxes_.size(), 1);
}

TEST_F(WindowSettingsTest, AStartWhoseTitleFailsSavesNothingOnClose) {
    {
        SettingsStore store(ProgramKey());
        // The first pair is spelled out so that the braced ones after it take its type.
        for (const auto& [entry, value] : {std::pair{"Left", 100},
                                           {"Top", 80},
                                           {"Width", 500},
                                           {"Height", 450},
                                           {"WinState", 0}})
            store.WriteInt("Form1", entry, value);
        store.WriteInt("Settings", "ConvFamily", 3);
        store.WriteText("Settings", "ConvValue", "42");
    }
    const std::string before = HiveBytes();
    // A program file of the same name without a version block: the same key, no title.
    QTemporaryDir folder;
    const QString program =
        folder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a program");
    file.close();

    ShowWindow(program.toStdString());
    EXPECT_EQ(errorBoxes_, QStringList{"No Version Info Available."});
    EXPECT_EQ(Families().count(), 0);
    // Differs from the stored placement in every number, so a save on close would change the bytes
    // compared below.
    form_->setGeometry(10, 10, 600, 600);
    ASSERT_TRUE(form_->close());
    EXPECT_EQ(HiveBytes(), before);
    EXPECT_EQ(errorBoxes_.size(), 1);
}

TEST_F(WindowSettingsTest, APlacementRestoreThatFailsPartWaySavesNothingOnClose) {
    {
        SettingsStore store(ProgramKey());
        store.WriteInt("Form1", "Left", 100);
        store.WriteInt("Form1", "Top", 80);
    }
    // Left and Top are applied, then the height cannot be read.
    TUserRegistry().SetValue(ProgramKey() + "\\Form1",
                             {"Height", RegKind::ExpandSz, std::string("400\0", 4)});
    // Taken after the faulty value is in place, so the comparison covers that value too.
    const std::string before = HiveBytes();

    ShowWindow();
    EXPECT_EQ(errorBoxes_, QStringList{"Invalid data type for 'Height'"});
    form_->setGeometry(10, 10, 600, 600);
    ASSERT_TRUE(form_->close());
    // A placement restored only in part must not be saved, as it would mix saved bounds with
    // defaults. In the test of the wrong ConvValue the placement had been restored whole, and so
    // it is saved there.
    EXPECT_EQ(HiveBytes(), before);
    EXPECT_EQ(errorBoxes_.size(), 1);
}

TEST_F(WindowSettingsTest, SettingsFailureWhileClosingKeepsTheWindowOpen) {
    ShowWindow();
    // A file where the settings folder belongs: nothing can be written.
    QTemporaryDir blocked;
    QFile blocker(blocked.filePath("Korvane"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // Redirected only after the window is shown, so that the show sequence succeeds and the close
    // sequence is the one to fail.
    setenv("XDG_CONFIG_HOME", blocked.path().toLocal8Bit().constData(), 1);
    // A refused close returns false and leaves the window visible, so the user learns of the
    // failure before the settings are lost.
    EXPECT_FALSE(form_->close());
    EXPECT_TRUE(form_->isVisible());
    // The store's message, then the registry's reason: where the settings go and what went wrong
    // (here the folder that is a file).
    ASSERT_EQ(errorBoxes_.size(), 1);
    const QStringList lines = errorBoxes_[0].split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Failed to create key Form1.");
    EXPECT_EQ(lines[1], blocked.filePath("Korvane") + ": Not a directory");

    // Asked again, the window closes without trying to save.
    setenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit().constData(), 1);
    // The folder can be written again by now, so the empty sections below prove that no save was
    // tried; with the folder still blocked they would prove nothing.
    EXPECT_TRUE(form_->close());
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(errorBoxes_.size(), 1);
    EXPECT_TRUE(Section("Form1").empty());
    EXPECT_TRUE(Section("Settings").empty());
}

} // namespace
} // namespace menzar
