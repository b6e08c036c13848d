#pragma once
// Buttons that play a macro name it twice: by its position in the library
// list (the low six bits of Param2) and by a copy of its name (MacroName).
// A change of the library list moves names to other positions (a rename or
// a new macro takes the first free slot) or drops one (a delete). After such
// a change FollowMacroLibrary points every macro button of every profile at
// the position its macro has now, under its new name after a rename, and
// switches off (function 7) each button whose macro is gone, so that no
// button plays another macro than the one it names.

#include <string_view>
#include <string>
#include <vector>

#include "settings/MouseSettings.h"

namespace buttons {

struct AssignmentSlot {
    int profile;  // 0 to 4
    int slot;     // 0 to 7
    bool operator==(const AssignmentSlot&) const = default;
};

// `before` and `after`: the library list before and after the change;
// `renamedFrom` (when not empty) took the name `renamedTo`. A button whose
// position was already beyond `before` is left to the caption repair.
// Returns the assignments that changed.
std::vector<AssignmentSlot> FollowMacroLibrary(settings::MouseSettings& record,
                                               const std::vector<std::string>& before,
                                               const std::vector<std::string>& after,
                                               std::string_view renamedFrom = {},
                                               std::string_view renamedTo = {});

}  // namespace buttons
