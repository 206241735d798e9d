#include "app/FormSequences.h"

#include "app/VersionInfo.h"

namespace menzar {

void TFormSequences::Show(IPlacementWindow& window, const TScreenArea& screen,
                          const std::function<void(const std::string& title)>& setTitle) {
    keyPath_ = SettingsKeyPath(programPath_);
    setTitle(VersionTitle(programPath_));
    RestorePlacement(window, false, true, screen, keyPath_);
    placementRestored_ = true;
    TSavedValues saved;
    {
        const SettingsStore store(keyPath_);
        saved.ConvFamily = store.ReadInt(TSavedValues::Section, TSavedValues::FamilyKey, 0);
        saved.ConvValue = store.ReadText(TSavedValues::Section, TSavedValues::ValueKey, "1");
    }
    settingsRead_ = true;
    logic_.Starting(saved);
}

void TFormSequences::Close(const IPlacementWindow& window) {
    saveFailed_ = true; // until everything is saved
    if (placementRestored_) SavePlacement(window, keyPath_);
    if (settingsRead_) {
        const TSavedValues values = logic_.Saving();
        const SettingsStore store(keyPath_);
        store.WriteInt(TSavedValues::Section, TSavedValues::FamilyKey, values.ConvFamily);
        store.WriteText(TSavedValues::Section, TSavedValues::ValueKey, values.ConvValue);
    }
    saveFailed_ = false;
}

} // namespace menzar
