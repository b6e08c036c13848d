#include "pages/model/CommitPageChange.h"

#include "settings/SettingsFile.h"

namespace pages {

bool CommitPageChange(const PageChange& change, settings::SettingsStore& store,
                      settings::DeviceNotifier* notifier) {
  bool saved = true;
  switch (change.save) {
    case SaveKind::kNone: break;
    case SaveKind::kSettings: saved = store.SaveSettings(); break;
    case SaveKind::kPollingRate:
      saved = settings::WritePollingRate(store.working().PollingRate, store.settingsPath());
      break;
  }
  if (change.post && notifier != nullptr)
    notifier->Post(change.post->message, change.post->wParam, change.post->lParam);
  return saved;
}

}  // namespace pages
