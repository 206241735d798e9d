// The window's show and close sequences on the settings file: what they read and write, how often,
// and what a close does when the settings cannot be read or written.

#include "app/FormSequences.h"

#include "platform/linux/RegistryHive.h"
#include "tests/app/PlainWindow.h"
#include "tests/catalogues/CatalogueTesting.h"
#include "tests/platform/CountedHiveCalls.h"
#include "tests/platform/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace menzar {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

const TScreenArea kScreen{1920, 1080, {0, 0, 1920, 1040}};

// Resolves the link to the running test binary. The sequences and Section() both derive the
// settings key from this path, so they have to get the same one.
std::string ProgramPath() {
    return fs::read_symlink("/proc/self/exe").string();
}

// Counts the times a file is opened while it lives, as the system reports them.
class CountedOpens {
public:
    // Non-blocking, so that the read in Count() fails once the queue is empty instead of waiting
    // for another event. The file has to exist by now, as a watch cannot be set on a missing path.
    explicit CountedOpens(const fs::path& file) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(fd_, file.c_str(), IN_OPEN);
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    CountedOpens(const CountedOpens&) = delete;
    CountedOpens& operator=(const CountedOpens&) = delete;
    ~CountedOpens() { close(fd_); }

    int Count() const {
        int opens = 0;
        // The events are read in place through a pointer, so the buffer needs the alignment of
        // their type.
        alignas(inotify_event) char buffer[4096];
        ssize_t n = 0;
        while ((n = read(fd_, buffer, sizeof buffer)) > 0)
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                opens += (event->mask & IN_OPEN) != 0;
                // Events vary in size: a fixed header, then as many bytes of name as its len field
                // says.
                p += sizeof(inotify_event) + event->len;
            }
        return opens;
    }

private:
    int fd_;
};

// Plays several runs of the program within one test: the settings folder and the window last for
// the whole test, while each Show() replaces the logic and the sequences. What passes from one run
// to the next is therefore the settings file, the window's state and the units registered in the
// process.
class FormSequencesTest : public testing::CataloguesTest {
protected:
    // The window of a new run of the program, shown.
    TFormSequences& Show() {
        // The old sequences were built on the old logic, so they go before it is replaced.
        sequences_.reset();
        logic_ = std::make_unique<TConverterLogic>(view_);
        sequences_ = std::make_unique<TFormSequences>(ProgramPath(), *logic_);
        sequences_->Show(window_, kScreen, [](const std::string&) {});
        return *sequences_;
    }

    // Follows a user's two choices, each a selection and then its handler. The base is looked up
    // only after ConvFamiliesChange(), when Types() lists the units of the new family.
    void Pick(std::string_view family, std::string_view base) {
        logic_->SelectFamily(PositionOf(logic_->Families(), family));
        logic_->ConvFamiliesChange();
        logic_->SelectType(PositionOf(logic_->Types(), base));
        logic_->ConvTypesClick();
    }

    static int PositionOf(const std::vector<TListEntry>& list, std::string_view text) {
        const auto found = std::find_if(
            list.begin(), list.end(), [&](const TListEntry& entry) { return entry.Text == text; });
        // -1 stands for no selection, so a name that is not listed selects nothing.
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    // The stored values of one section, in their order.
    std::vector<RegValue> Section(const std::string& section) const {
        // Reads the file afresh, so it shows what was stored and not what a run holds in memory. A
        // missing section gives the same empty list as one without values.
        const HiveContent content = RegistryHive(temp_.Hive()).Read();
        for (const HiveContent::Key& key : content.Keys())
            if (key.path == SettingsKeyPath(ProgramPath()) + '\\' + section) return key.values;
        return {};
    }

    // The message and the detail of the close's failure, on two lines.
    std::string FailedClose() const {
        try {
            sequences_->Close(window_);
        } catch (const ERegistryException& error) {
            return error.Message() + '\n' + error.Detail();
        }
        // A close that succeeds gives a text that matches no expected message, so the comparison
        // fails.
        return "no failure";
    }

    const std::string& SelectedType() const { return logic_->Types()[logic_->SelectedType()].Text; }

    test::TempHome temp_;
    TNoView view_;
    test::TPlainWindow window_{304, 198, 440, 429};
    std::unique_ptr<TConverterLogic> logic_;
    // Declared after logic_ and so destroyed before it.
    std::unique_ptr<TFormSequences> sequences_;
};

TEST_F(FormSequencesTest, AShowReadsTheSettingsOnceAndACloseWritesThemOnce) {
    Show();
    EXPECT_FALSE(fs::exists(temp_.ConfigFolder())) << "a show writes nothing, not even a lock";
    {
        // The counts are static members, and the figures expected in each block are those of its
        // own Close() alone.
        const test::CountedHiveCalls counted;
        sequences_->Close(window_);
        EXPECT_EQ(test::CountedHiveCalls::renames, 1);
        EXPECT_EQ(test::CountedHiveCalls::fsyncs, 2) << "the file and its folder";
    }
    // The first family, Area, is stored by its position 0 and the unit by its name. The s suffix
    // keeps the written '\0', so "1\0"s is the two bytes of a terminated string.
    EXPECT_EQ(Section("Settings"), (std::vector<RegValue>{
                                       {"ConvFamily", RegKind::Dword, DwordData(0)},
                                       {"ConvValue", RegKind::Sz, "1\0"s},
                                       {"ConvType", RegKind::Sz, "Acres\0"s},
                                   }));
    {
        const CountedOpens opens(temp_.Hive());
        Show();
        EXPECT_EQ(opens.Count(), 1);
    }
    logic_->SetValueText("2");
    // A changed value and a moved window still have to go out in a single rename.
    window_.left = 10;
    {
        const test::CountedHiveCalls counted;
        sequences_->Close(window_);
        EXPECT_EQ(test::CountedHiveCalls::renames, 1);
        EXPECT_EQ(test::CountedHiveCalls::fsyncs, 2);
    }
    Show();
    const test::CountedHiveCalls counted;
    sequences_->Close(window_);
    EXPECT_EQ(test::CountedHiveCalls::renames + test::CountedHiveCalls::fsyncs, 0)
        << "nothing changed";
}

TEST_F(FormSequencesTest, TheBaseUnitAndTheFamilyTheListsShowAreRestored) {
    Show();
    Pick("Distance", "Meters");
    // A family name half typed: the box names no entry, the lists still show Distance.
    logic_->SelectFamily(-1);
    logic_->ConvFamiliesChange();
    sequences_->Close(window_);
    // Position 3 is that of Distance, whose units the lists still show; the -1 of the box is not
    // what gets stored.
    EXPECT_EQ(Section("Settings")[0], (RegValue{"ConvFamily", RegKind::Dword, DwordData(3)}));
    EXPECT_EQ(Section("Settings")[2], (RegValue{"ConvType", RegKind::Sz, "Meters\0"s}));

    Show();
    EXPECT_EQ(logic_->Families()[logic_->SelectedFamily()].Text, "Distance");
    EXPECT_EQ(SelectedType(), "Meters");
    // The value is still "1", so this line also proves the base: 1 meter is 1E010 angstroms.
    EXPECT_EQ(logic_->Results()[0], "1E010 Angstroms");
}

TEST_F(FormSequencesTest, MoreUnitsAreSavedOnceUsedAndRestoreTheirFamilyAfterARestart) {
    Show();
    logic_->SetMoreUnits(true);
    Pick("Torque", "N·m");
    sequences_->Close(window_);
    const RegValue on{"MoreUnits", RegKind::Dword, DwordData(1)};
    // The value comes last and only once the choice was used: the first close of the test above
    // stored three values without it.
    EXPECT_EQ(Section("Settings").back(), on);
    // Show() does not undo the registration, so without this the next run would find Torque
    // registered already and prove nothing about restoring it.
    UnregisterEverydayCatalogue(); // the program ends

    Show();
    EXPECT_EQ(logic_->Families()[logic_->SelectedFamily()].Text, "Torque");
    EXPECT_EQ(SelectedType(), "N·m");
    logic_->SetMoreUnits(false);
    sequences_->Close(window_);
    // Turned off again, the choice is stored as 0 and not removed.
    const RegValue off{"MoreUnits", RegKind::Dword, DwordData(0)};
    EXPECT_EQ(Section("Settings").back(), off);

    Show();
    EXPECT_EQ(logic_->Families()[logic_->SelectedFamily()].Text, "Area");
    const test::CountedHiveCalls counted;
    sequences_->Close(window_);
    EXPECT_EQ(test::CountedHiveCalls::renames, 0) << "nothing changed";
}

TEST_F(FormSequencesTest, UnreadableSettingsShowDefaultsAndACloseSavesOnlyWhatTheUserChanged) {
    const std::string garbage = "not settings\n\x01\x02\n";
    fs::create_directories(temp_.ConfigFolder());
    test::WriteFileBytes(temp_.Hive(), garbage);
    Show();
    EXPECT_EQ(logic_->SelectedFamily(), 0);
    // Nothing was changed in this run, so the unreadable file stays byte for byte and no copy of
    // it is made.
    sequences_->Close(window_);
    EXPECT_EQ(test::FileBytes(temp_.Hive()), garbage);
    EXPECT_FALSE(fs::exists(temp_.Hive().string() + ".bad"));

    Show();
    logic_->SetValueText("2");
    sequences_->Close(window_);
    // Now there is something to save: the old bytes are kept beside the new file, which holds the
    // changed value but neither the default family and unit nor the window's place.
    EXPECT_EQ(test::FileBytes(temp_.Hive().string() + ".bad"), garbage);
    EXPECT_EQ(Section("Form1"), std::vector<RegValue>{});
    EXPECT_EQ(Section("Settings"), (std::vector<RegValue>{{"ConvValue", RegKind::Sz, "2\0"s}}));
}

TEST_F(FormSequencesTest, AReadOnlySettingsFileFailsTheCloseOnce) {
    Show();
    sequences_->Close(window_);
    // Replacing a file by a rename needs write permission on its folder only, so the mode of the
    // file itself has to be respected for this close to fail.
    chmod(temp_.Hive().c_str(), 0444);
    const std::string before = test::FileBytes(temp_.Hive());
    Show();
    logic_->SetValueText("2");
    // The message names the value that could not be stored, the detail the file and the system's
    // reason.
    EXPECT_EQ(FailedClose(), "Failed to set data for 'ConvValue'\n" + temp_.Hive().string() +
                                 ": Permission denied");
    EXPECT_TRUE(sequences_->SaveFailed());
    EXPECT_EQ(test::FileBytes(temp_.Hive()), before);
    EXPECT_EQ(test::Mode(temp_.Hive()), 0444u);
}

TEST_F(FormSequencesTest, ALockHeldElsewhereLetsTheShowReadAndFailsTheClose) {
    Show();
    Pick("Mass", "Grams");
    sequences_->Close(window_);
    // Opened without O_CREAT: the lock file is there because the close above left it.
    const int held = open((temp_.Hive().string() + ".lock").c_str(), O_RDWR);
    // A flock belongs to the opened file and not to the process, so this one also shuts out a
    // descriptor that the sequences open in the same process.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    Show();
    EXPECT_EQ(SelectedType(), "Grams");
    logic_->SetValueText("2");
    // The system's text for a lock that is refused at once: the close fails and does not wait for
    // the holder.
    EXPECT_EQ(FailedClose(), "Failed to set data for 'ConvValue'\n" + temp_.Hive().string() +
                                 ".lock: Resource temporarily unavailable");
    close(held);
}

} // namespace
} // namespace menzar
