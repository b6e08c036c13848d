#pragma once
// SlotTarget: the assignment an assignment dialog edits, a slot of the
// current profile of a settings record (the main window's working copy).
// A dialog without a record, or with a slot outside 0 to 7, edits nothing.

#include "settings/MouseSettings.h"

class SlotTarget {
 public:
  void Set(settings::MouseSettings* settings, int slot) {
    settings_ = settings;
    slot_ = slot;
  }
  // The slot, looked up in the profile current now; null when none.
  settings::ButtonAssignment* Get() const {
    if (!settings_ || slot_ < 0 || slot_ >= int(settings::ProfileRecord::kSlots)) return nullptr;
    return &settings_->CurrentProfile().Assignments[std::size_t(slot_)];
  }

 private:
  settings::MouseSettings* settings_ = nullptr;
  int slot_ = -1;
};
