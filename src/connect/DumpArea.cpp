/*
 * Builds the row texts and item counts of the dump lists from one table, and packs a choice of
 * rows into the four numbers of a dump. The table is read at area - 1, so its order must follow
 * the area codes 1 to 4, and HasItems must hold before it is read.
 */
#include "connect/DumpArea.h"

namespace DumpArea {

namespace {
struct ItemList {
  const char* prefix;
  int width;  // digits of the item number
  int count;  // numbered rows
  bool globalPreset;  // PRESET ends with the global preset
};
// By area row 1 to 4.
constexpr ItemList kItems[] = {
    {"PRESET ", 3, 640, true},
    {" SONG ", 3, 480, false},
    {"  SET ", 2, 60, false},
    {"  PAGE ", 1, 6, false},
};
}  // namespace

QStringList AreaRows() {
  return {QStringLiteral(" ALL DATA"), QStringLiteral("  PRESET"), QStringLiteral("   SONG"),
          QStringLiteral("   SET"),    QStringLiteral("  SWITCH"), QStringLiteral("  GLOBAL")};
}

bool HasItems(int area) { return area >= Preset && area <= Switch; }

int ItemCount(int area) {
  if (!HasItems(area)) return 0;
  const ItemList& list = kItems[area - 1];
  return list.count + (list.globalPreset ? 1 : 0);
}

QStringList ItemRows(int area, int first) {
  QStringList rows;
  if (!HasItems(area) || first < 0 || first >= ItemCount(area)) return rows;
  const ItemList& list = kItems[area - 1];
  const QString prefix = QString::fromLatin1(list.prefix);
  rows.reserve(ItemCount(area) - first);
  // Item numbers are one above the row: PRESET with first = 639 gives "PRESET 640" and the global
  // row, and first = 640 gives the global row alone.
  for (int n = first + 1; n <= list.count; ++n)
    rows << prefix + QStringLiteral("%1").arg(n, list.width, 10, QLatin1Char('0'));
  if (list.globalPreset) rows << QStringLiteral("GLOBAL PST");
  return rows;
}

std::array<std::int64_t, 4> AddOf(int area, int fromRow, int toRow) {
  return {area >= Global ? 6 : area, fromRow, toRow, 0};
}

}  // namespace DumpArea
