#pragma once
// Rebuilding the macro list from the current macro's shown entries (their
// texts and picture numbers come from the macro model): the list is
// emptied, one item appended per entry in order, and the last one selected.

#include <vector>

#include "macros/controls/ListBoxEx.h"
#include "macros/model/MacroListText.h"

namespace macros {

// Returns the number of items the list holds afterwards (the entry count).
int FillMacroList(CListBoxEx& list, const std::vector<MacroListItem>& items);

}  // namespace macros
