#include "macros/model/MacroEditor.h"

#include <algorithm>
#include <vector>

namespace macros {

bool MacroEditor::MoveUp(MacroEntries& entries) const {
  const int s = entries.selection();
  if (s > 0) {
    entries.Swap(s - 1, s);
    entries.Select(s - 1);
  }
  return true;
}

bool MacroEditor::MoveDown(MacroEntries& entries) const {
  const int s = entries.selection();
  if (s >= 0 && s < entries.count() - 1) {
    entries.Swap(s, s + 1);
    entries.Select(s + 1);
  }
  return true;
}

bool MacroEditor::Delete(MacroEntries& entries) const {
  const int s = entries.selection();
  if (entries.Contains(s)) {
    entries.Erase(s);
    entries.Select(s < entries.count() ? s : s - 1);
  }
  return true;
}

bool MacroEditor::Copy(const MacroEntries& entries) {
  if (entries.Contains(entries.selection())) clipboard_ = entries.entry(entries.selection());
  return false;
}

bool MacroEditor::Cut(MacroEntries& entries) {
  const int s = entries.selection();
  if (!entries.Contains(s)) return false;
  clipboard_ = entries.entry(s);
  entries.Erase(s);
  entries.Select(-1);
  return true;
}

bool MacroEditor::Paste(MacroEntries& entries, const MacroTexts& texts) const {
  const int s = entries.selection();
  if (!entries.Contains(s) || !clipboard_ || entries.IsFull()) return false;
  return entries.Insert(s + 1, *clipboard_, ItemOf(*clipboard_, texts));
}

bool MacroEditor::InsertMouseClick(MacroEntries& entries, DelaySettings& delays, const MacroTexts& texts,
                                   std::uint8_t button) const {
  if (entries.count() >= kClickEntryLimit) return false;

  int stepMs = 0;
  switch (delays.mode) {
    case DelayMode::kReal: stepMs = 10; break;
    case DelayMode::kFixed: stepMs = std::min(delays.TakeFixedDelay(), kLongestStepDelayMs); break;
    case DelayMode::kNone: stepMs = 0; break;
  }

  struct Step {
    MacroEntry entry;
    MacroListItem item;
  };
  const Step press{MacroEntry::MouseButton(button, true), {ButtonNameOf(button, texts), kPicturePress}};
  const Step release{MacroEntry::MouseButton(button, false), {ButtonNameOf(button, texts), kPictureRelease}};
  const Step delay{MacroEntry::Delay(static_cast<unsigned>(stepMs / 10)),
                   {DelayText(stepMs, texts), kPictureNone}};

  const int s = entries.selection();
  const bool afterDelay = entries.Contains(s) && entries.entry(s).Is(EntryKind::kDelay);
  std::vector<const Step*> steps;
  if (!entries.Contains(s) || afterDelay) steps = {&press, &delay, &release, &delay};
  else steps = {&delay, &press, &delay, &release};
  if (stepMs == 0) std::erase(steps, &delay);

  // Without a selection the click goes at the end, in the block as in the list.
  int at = entries.Contains(s) ? s + 1 : entries.count();
  for (const Step* step : steps) entries.Insert(at++, step->entry, step->item);
  if (entries.Contains(s)) entries.Select(at - 1);
  return true;
}

bool MacroEditor::EditDelay(MacroEntries& entries, int index, int ms, const MacroTexts& texts) const {
  if (!entries.Contains(index) || !entries.entry(index).Is(EntryKind::kDelay)) return false;
  ms = std::clamp(ms, 1, kLongestEditedDelayMs);
  entries.Replace(index, MacroEntry::Delay(static_cast<unsigned>(ms / 10)),
                  {DelayText(ms, texts), kPictureNone});
  entries.Select(index);
  return true;
}

bool MacroEditor::EditMovement(MacroEntries& entries, int index, int size, const MacroTexts& texts) const {
  if (!entries.Contains(index)) return false;
  const MacroEntry& entry = entries.entry(index);
  const MoveDirection direction = MovementOf(entry).direction;
  if (direction == MoveDirection::kNone) return false;
  size = std::clamp(size, 1, MovementLimit(direction));
  entries.Replace(index, WithMovementSize(entry, size),
                  {MovementText({direction, size}, texts), kPictureMovement});
  entries.Select(index);
  return true;
}

}  // namespace macros
