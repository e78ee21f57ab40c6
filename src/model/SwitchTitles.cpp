/*
 * Turns page and switch numbers into row numbers and into pointers to title bytes inside the given
 * state, refusing indexes out of range.
 */
#include "model/SwitchTitles.h"

namespace SwitchTitles {

int AbsoluteSwitch(std::int64_t page, std::int64_t sw) {
  if (page < 0 || page >= PageCount || sw < 0 || sw >= SwitchesPerPage) return -1;
  // Page 2, switch 3 is row 23.
  return static_cast<int>(page * SwitchesPerPage + sw);
}

Byte* SwitchTitle(SharedState& state, std::int64_t absolute) {
  if (absolute < 0 || absolute >= Mem::SwitchCount) return nullptr;
  return state.DataSwitch[static_cast<std::size_t>(absolute)].data() + SwitchTitleByte;
}

Byte* PageTitle(SharedState& state, std::int64_t page) {
  if (page < 0 || page >= TitleSlots) return nullptr;
  return state.DataPageTitle.data() + page * SlotBytes;
}

}  // namespace SwitchTitles
