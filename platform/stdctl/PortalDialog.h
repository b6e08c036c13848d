#pragma once
// The desktop's own file chooser, asked through the desktop portal, shown
// as a modal choice: the owner's window is disabled and the layer's windows
// keep painting and taking their timers while the user chooses.

#include <string>

#include "platform/stdctl/FileChooser.h"

namespace platform::stdctl {

struct PortalChoice {
  enum class Status {
    kUnavailable,  // no portal, or it could not ask: ask otherwise
    kChosen,
    kCancelled,
  };
  Status status = Status::kUnavailable;
  std::string path;
};

PortalChoice ChooseWithPortal(const FileRequest& request, CWnd* owner);

}  // namespace platform::stdctl
