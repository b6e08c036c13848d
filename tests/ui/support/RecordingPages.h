#pragma once
// Page logic fakes that record each hook call by name ("OnDpiStage 2"), so
// tests see which action a click or a message reached.

#include <string>
#include <vector>

#include "app/ConfigDlg.h"

namespace uitest {

struct CallLog {
  std::vector<std::string> calls;
  void Add(std::string c) { calls.push_back(std::move(c)); }
  std::string Last() const { return calls.empty() ? "" : calls.back(); }
};

// Installs a recording fake for every page interface of `dlg`.
void InstallRecordingPages(app::CConfigDlg& dlg, CallLog& log);

}  // namespace uitest
