#pragma once
// Carries out a PageChange: the save through the settings store, then the
// message through the notifier (null: nobody to tell). A change whose
// write failed is not posted: the store's announcer tells the user instead.

#include "pages/model/PageChange.h"
#include "settings/DeviceNotifier.h"
#include "settings/SettingsStore.h"

namespace pages {

// False when a save was asked for and failed.
bool CommitPageChange(const PageChange& change, settings::SettingsStore& store,
                      settings::DeviceNotifier* notifier);

}  // namespace pages
