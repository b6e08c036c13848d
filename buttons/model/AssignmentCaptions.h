#pragma once
// The captions of the six assignment buttons of the buttons page, derived
// from slots 1 to 6 of the current profile; slots 7 and 8 have no button.

#include "buttons/model/TextLookup.h"
#include "settings/ButtonAssignment.h"
#include "settings/MouseSettings.h"

#include <array>
#include <string>
#include <vector>

namespace buttons {

inline constexpr int kCaptionedSlots = 6;

// The caption of one assignment:
// - a code with a label key: its "BUTTONPAGE" text;
// - 5 (a key): KeyName of the key of event pair 0, "key" when its usage is
//   not in the usage table;
// - 6 (a macro): with an empty library the "MACROCOMMAND" text; else library
//   name number Param2 & 0x3F, which is also copied into MacroName; a number
//   past the library turns the slot into function 7 ("OFFBUTTON");
// - any other code: empty.
// `macroNames` is the library list in list order.
std::string AssignmentCaption(settings::ButtonAssignment& slot, const std::vector<std::string>& macroNames,
                              const TextLookup& text);

// The captions of buttons 1 to 6 from the current profile of `working`,
// which may be changed as AssignmentCaption says (the next save stores it).
std::array<std::string, kCaptionedSlots> ShowAssignmentCaptions(settings::MouseSettings& working,
                                                                const std::vector<std::string>& macroNames,
                                                                const TextLookup& text);

}  // namespace buttons
