#pragma once
// Turns one stored button assignment (a ButtonAssignedN block) into a few words: the function code, its name,
// and the extra data that function carries.

#include "settings/ButtonAssignment.h"
#include "tools/devsvc/service/ReportLine.h"

#include <string_view>

namespace devsvc {

class AssignmentDecoder {
 public:
  // Appends code=, function=, Param1=, Param2= and the function's data.
  static void Describe(const settings::ButtonAssignment& assignment, ReportLine& line);

  // The word for a function code ("click", "dpi-up" ...; "unknown" for a
  // code without a meaning).
  static std::string_view FunctionWord(int code);

  // The name of a key by its HID usage (keyboard page), or "" when the
  // stand-in has no name for it.
  static std::string_view KeyWord(int usage);
};

}  // namespace devsvc
