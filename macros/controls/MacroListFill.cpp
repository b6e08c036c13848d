#include "macros/controls/MacroListFill.h"

namespace macros {

int FillMacroList(CListBoxEx& list, const std::vector<MacroListItem>& items) {
  list.ResetContent();
  for (const MacroListItem& item : items) list.AddItem(item.text, item.picture);
  const int count = list.GetCount();
  if (count > 0) list.SetCurSel(count - 1);
  return count;
}

}  // namespace macros
