#pragma once
// Carries out a PageChange: the save through the settings store, then the
// message through the notifier (null: nobody to tell). A change is posted
// even when the write failed, as every page does: the service reads the
// file as it is.

#include "pages/model/PageChange.h"
#include "settings/DeviceNotifier.h"
#include "settings/SettingsStore.h"

namespace pages {

// False when a save was asked for and failed.
bool CommitPageChange(const PageChange& change, settings::SettingsStore& store,
                      settings::DeviceNotifier* notifier);

}  // namespace pages
