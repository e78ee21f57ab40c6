#pragma once
// The rows of the DUMP AREA, FROM and TO lists and what a choice of them
// stands for; no widgets.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace DumpArea {

// Rows of DUMP AREA: the area codes 0 (all data) to 5 (global).
enum Row { AllData = 0, Preset = 1, Song = 2, Set = 3, Switch = 4, Global = 5 };
constexpr int RowCount = 6;
QStringList AreaRows();

// True for the areas that are sent from a first to a last item (PRESET,
// SONG, SET, SWITCH): only they fill FROM and TO.
bool HasItems(int area);

// The rows of `area` from item `first` to its last item; row k stands for
// item first + k. Empty for an area without items or a first item out of
// range. With first = 0 these are the rows of FROM.
QStringList ItemRows(int area, int first);
// Number of items of an area with items (641, 480, 60, 6), else 0.
int ItemCount(int area);

// What a DUMP copies into the page property Add: the area code (the row,
// 6 for GLOBAL), the FROM row and the TO row.
std::array<std::int64_t, 4> AddOf(int area, int fromRow, int toRow);

}  // namespace DumpArea
