#pragma once
// Where the switch titles and the switch page titles lie in the memory
// images. The Switch page edits them and the Preset page shows them, so the
// places are kept here once; every look-up refuses an index outside its image
// instead of reading or writing past it.

#include <cstdint>

#include "model/Module1.h"

namespace SwitchTitles {

constexpr int PageCount = 6;          // switch pages shown, PAGE 1 to PAGE 6
constexpr int SwitchesPerPage = 10;
constexpr int TitleSlots = 8;         // page title slots in the record, 6 and 7 unused
constexpr int SlotBytes = 16;         // one page title slot
constexpr int SwitchTitleByte = 48;   // first byte of a switch record's title

// The row of DataSwitch of switch `sw` (0 to 9) of switch page `page`
// (0 to 5); -1 when either lies outside its range.
int AbsoluteSwitch(std::int64_t page, std::int64_t sw);

// The 12 title bytes of switch record `absolute` (0 to 59), or nullptr.
Byte* SwitchTitle(SharedState& state, std::int64_t absolute);
// The 12 title bytes of page title slot `page` (0 to 7), or nullptr.
Byte* PageTitle(SharedState& state, std::int64_t page);

}  // namespace SwitchTitles
