#pragma once
// The Switch page's rules that need no widget: stepping the switch page,
// its caption, and the colours that mark the chosen footswitch.

#include <QColor>
#include <QString>

#include <cstdint>

namespace SwitchPaging {

// "-" and "+": one page back or on, held within PAGE 1 to PAGE 6.
std::int64_t PreviousPage(std::int64_t page);
std::int64_t NextPage(std::int64_t page);

// The page header's caption for switch page `page` (0 to 5): "PAGE 1" ..
QString PageCaption(std::int64_t page);

// Every oval keeps a white border; only the fill tells the chosen switch.
inline QColor OvalBorder() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor OvalFill(bool chosen) { return chosen ? QColor(0x00, 0x80, 0xFF) : QColor(0x1F, 0x1F, 0x1F); }

}  // namespace SwitchPaging
