/*
 * Moves placement and converter values between the settings store and the window. Show computes
 * the key path that Close reuses, and sets a flag after each restored part; Save consults those
 * flags, so a failure midway limits what Close writes. Save only fills a batched store, and Close
 * alone commits it.
 */
#include "app/FormSequences.h"

#include "app/VersionInfo.h"

namespace menzar {

void TFormSequences::Show(IPlacementWindow& window, const TScreenArea& screen,
                          const std::function<void(const std::string& title)>& setTitle) {
    keyPath_ = SettingsKeyPath(programPath_);
    setTitle(VersionTitle(programPath_));
    SettingsStore store(keyPath_, SettingsStore::Mode::Batched);
    RestorePlacement(window, false, true, screen, store);
    // Set only once RestorePlacement has returned, so a Close after it raised saves nothing.
    placementRestored_ = true;
    TSavedValues saved;
    saved.ConvFamily = store.ReadInt(TSavedValues::Section, TSavedValues::FamilyKey, 0);
    saved.ConvValue = store.ReadText(TSavedValues::Section, TSavedValues::ValueKey, "1");
    saved.ConvType = store.ReadText(TSavedValues::Section, TSavedValues::TypeKey, "");
    saved.MoreUnits = store.ReadInt(TSavedValues::Section, TSavedValues::MoreUnitsKey, 0) != 0;
    moreUnitsRead_ = saved.MoreUnits;
    settingsRead_ = true;
    logic_.Starting(saved);
    // Runs the save steps without a Commit, to capture what the defaults now shown would write;
    // Close hands this list to Commit.
    if (store.Unreadable()) {
        Save(window, store);
        shownDefaults_ = store.Held();
    }
}

void TFormSequences::Save(const IPlacementWindow& window, SettingsStore& store) const {
    if (placementRestored_) SavePlacement(window, store);
    if (settingsRead_) {
        const TSavedValues values = logic_.Saving();
        store.WriteInt(TSavedValues::Section, TSavedValues::FamilyKey, values.ConvFamily);
        store.WriteText(TSavedValues::Section, TSavedValues::ValueKey, values.ConvValue);
        store.WriteText(TSavedValues::Section, TSavedValues::TypeKey, values.ConvType);
        // On at show and off now writes 0 over the stored value; off both times leaves the key
        // out.
        if (values.MoreUnits || moreUnitsRead_)
            store.WriteInt(TSavedValues::Section, TSavedValues::MoreUnitsKey, values.MoreUnits);
    }
}

void TFormSequences::Close(const IPlacementWindow& window) {
    // A show that failed before restoring anything has nothing to save.
    if (!placementRestored_) return;
    saveFailed_ = true; // until everything is saved
    SettingsStore store(keyPath_, SettingsStore::Mode::Batched);
    Save(window, store);
    store.Commit(shownDefaults_);
    saveFailed_ = false;
}

} // namespace menzar
