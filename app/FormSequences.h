#pragma once
// The converter window's show and close sequences, for any window toolkit: the settings key, the
// title, the placement and the two saved values on show; the placement and the two values on
// close.
//
// The close sequence saves only what the show sequence restored or read, so that defaults the user
// never saw never replace saved settings after a show step failed. A failed save keeps the window
// open, so that the user can fix the cause; the next close request closes it unsaved, so that the
// window can always be closed.

#include "app/ConverterLogic.h"
#include "app/SettingsStore.h"
#include "app/WindowPlacement.h"

#include <functional>
#include <string>

namespace menzar {

class TFormSequences {
public:
    // programPath: the running program's full path; the settings key and the title come from it.
    TFormSequences(std::string programPath, TConverterLogic& logic)
        : programPath_(std::move(programPath)), logic_(logic) {}

    // In this order: the settings key path, the title (handed to setTitle), RestorePlacement, the
    // saved family position and value text, then the converter's Starting. A failure raises and
    // leaves the later steps undone.
    void Show(IPlacementWindow& window, const TScreenArea& screen,
              const std::function<void(const std::string& title)>& setTitle);

    // True when a close request closes the window without saving: a save has failed before.
    bool SaveFailed() const { return saveFailed_; }

    // SavePlacement when the placement was restored, then the two values when both were read. A
    // failure raises, and SaveFailed() is then true.
    void Close(const IPlacementWindow& window);

private:
    const std::string programPath_;
    TConverterLogic& logic_;
    // Kept from the show sequence until the window closes.
    std::string keyPath_;
    bool placementRestored_ = false;
    bool settingsRead_ = false;
    bool saveFailed_ = false;
};

} // namespace menzar
