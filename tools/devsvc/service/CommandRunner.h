#pragma once
// Plays one device-side event: writes what the mouse would have changed into
// Mouse.ini (only the keys concerned), then posts the message to the main
// window. Nothing is posted when the write fails, so the program never
// reloads a file that lacks the change it is told about.
//
// The line it gives (read by the end-to-end tests; keep it stable):
//   send <number> <meaning> wParam=<int> lParam=<int> | [wrote <keys> |] delivered
//   send ... | [wrote <keys> |] not-delivered          no main window to take it
//   send ... | wrote <keys> | write-failed file="<path>" not-sent
// <keys> follow the key=value and bare-word rules of MessageReport.h, e.g.
// "wrote DPI=2 GROUP3 DPI=2" or "wrote DPI_INFO1 Level=2 DPI_INFO2 Level=4 ...".

#include "tools/devsvc/service/DataFolder.h"
#include "tools/devsvc/service/DeviceCommand.h"

#include <cstdint>
#include <functional>
#include <string>

namespace devsvc {

class CommandRunner {
 public:
  // Delivers one message; false when it could not be delivered.
  using Poster = std::function<bool(std::uint32_t message, std::int64_t wParam, std::int64_t lParam)>;

  struct Result {
    std::string line;  // what was done, one line
    bool ok = false;   // written (if anything) and delivered
  };

  // Posts to the main window by its title.
  explicit CommandRunner(DataFolder data);
  CommandRunner(DataFolder data, Poster poster);

  Result Run(const DeviceCommand& command);

 private:
  DataFolder data_;
  Poster poster_;
};

}  // namespace devsvc
