#include "buttons/model/MacroAssignments.h"

#include <algorithm>

#include "buttons/model/FunctionCodes.h"
#include "common/Utf16Text.h"

namespace buttons {
namespace {

constexpr std::uint8_t kMacroSlotMask = 0x3F;

// Position of `name` in `names`: `hint` when it still holds it (a name may
// be listed twice), else the first; -1 when it is not listed.
int PositionOf(const std::vector<std::string>& names, const std::string& name, std::size_t hint) {
    if (hint < names.size() && names[hint] == name) return int(hint);
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : int(it - names.begin());
}

// Points one macro button at its macro's place in `after`; true when it changed.
bool Follow(settings::ButtonAssignment& a, const std::vector<std::string>& before,
            const std::vector<std::string>& after, std::string_view renamedFrom,
            std::string_view renamedTo) {
    const std::size_t was = a.Param2 & kMacroSlotMask;
    if (a.Function != kFunctionMacro || was >= before.size()) return false;
    std::string name = before[was];
    if (!renamedFrom.empty() && name == renamedFrom) name = std::string(renamedTo);
    const int now = PositionOf(after, name, was);
    if (now < 0) {
        a.Function = kFunctionOff;
        return true;
    }
    const std::u16string text = settings::Utf8ToUtf16(name);
    if (std::size_t(now) == was && a.MacroNameText() == text) return false;
    a.Param2 = std::uint8_t((a.Param2 & ~kMacroSlotMask) | now);
    a.SetMacroNameText(text);
    return true;
}

}  // namespace

std::vector<AssignmentSlot> FollowMacroLibrary(settings::MouseSettings& record,
                                               const std::vector<std::string>& before,
                                               const std::vector<std::string>& after,
                                               std::string_view renamedFrom,
                                               std::string_view renamedTo) {
    std::vector<AssignmentSlot> changed;
    for (int p = 0; p < settings::MouseSettings::kProfiles; ++p) {
        auto& assignments = record.Profiles[std::size_t(p)].Assignments;
        for (std::size_t s = 0; s < assignments.size(); ++s)
            if (Follow(assignments[s], before, after, renamedFrom, renamedTo))
                changed.push_back({p, int(s)});
    }
    return changed;
}

}  // namespace buttons
