#pragma once
// The converter window's show and close sequences, for any window toolkit: the settings key, the
// title, the placement and the saved values on show; the placement and the saved values on close.
//
// The show reads the settings once, and writes nothing (a first run creates the program key at
// its first close). The close writes the placement and the values as one change of the settings,
// made durable once; it waits for another program's hold on them at most about a second.
//
// The close sequence saves only what the show sequence restored or read, so that defaults the user
// never saw never replace saved settings after a show step failed. When the settings were there
// but nothing of them could be read, the window shows the defaults, and the close saves only the
// values the user changed since, or none: the unreadable original (kept beside as a backup by the
// first save) stays the only copy of what it held, and the settings never claim defaults the user
// never chose. A failed save keeps the window open, so that the user can fix the cause; the next
// close request closes it unsaved, so that the window can always be closed.

#include "app/ConverterLogic.h"
#include "app/SavedPlacement.h"
#include "app/SettingsStore.h"

#include <functional>
#include <string>
#include <vector>

namespace menzar {

class TFormSequences {
public:
    // programPath: the running program's full path; the settings key and the title come from it.
    TFormSequences(std::string programPath, TConverterLogic& logic)
        : programPath_(std::move(programPath)), logic_(logic) {}

    // In this order: the settings key path, the title (handed to setTitle), RestorePlacement, the
    // saved family position, value text, base type and MoreUnits, then the converter's Starting. A
    // failure raises and leaves the later steps undone.
    void Show(IPlacementWindow& window, const TScreenArea& screen,
              const std::function<void(const std::string& title)>& setTitle);

    // True when a close request closes the window without saving: a save has failed before.
    bool SaveFailed() const { return saveFailed_; }

    // SavePlacement when the placement was restored, then the values when they were read. A
    // failure raises, and SaveFailed() is then true.
    void Close(const IPlacementWindow& window);

private:
    // What a close writes now, held in `store`.
    void Save(const IPlacementWindow& window, SettingsStore& store) const;

    const std::string programPath_;
    TConverterLogic& logic_;
    // Kept from the show sequence until the window closes.
    std::string keyPath_;
    bool placementRestored_ = false;
    bool settingsRead_ = false;
    // MoreUnits is written only when it is on or was on at show, so that settings of a user who
    // never turned it on stay exactly as they were.
    bool moreUnitsRead_ = false;
    // When nothing of the settings could be read: what a close right after the show would have
    // written, which a close leaves unwritten.
    std::vector<RegWrite> shownDefaults_;
    bool saveFailed_ = false;
};

} // namespace menzar
