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
      saved = store.Saved(settings::WritePollingRate(store.working().PollingRate, store.settingsPath()));
      break;
  }
  // A change whose file was not written is not announced.
  if (saved && change.post && notifier != nullptr)
    notifier->Post(change.post->message, change.post->wParam, change.post->lParam);
  return saved;
}

}  // namespace pages
