/*
 * Checks the bit and nibble helpers against fixed results, then against plain shift and mask
 * expressions, and last through MainWindow's functions of the same names. The fixed table reaches
 * beyond one byte and below zero, where the helpers differ: Swap drops bits 8 and up, while the
 * others that return a changed value keep them.
 */
#include <gtest/gtest.h>

#include "app/MainWindow.h"
#include "model/BitHelpers.h"

namespace {

struct BitCase {
  const char* what;
  // Wide and signed, so a result such as -241 (-1 with bits 4 to 7 cleared) is compared
  // unnarrowed.
  std::int64_t got;
  std::int64_t want;
};

TEST(BitHelpers, TableOfValues) {
  const BitCase cases[] = {
      {"BitClear of a clear bit keeps the value", Bits::BitClear(0x12, 0), 0x12},
      {"BitSet of a set bit keeps the value", Bits::BitSet(0x13, 0), 0x13},
      {"BitSet sets bit 7", Bits::BitSet(0x00, 7), 0x80},
      {"BitClear clears bit 4 only", Bits::BitClear(0x7F, 4), 0x6F},
      {"BitTest of a set bit", Bits::BitTest(0x40, 6), 1},
      {"BitTest of a clear bit", Bits::BitTest(0x40, 5), 0},
      {"Swap 0x3A", Bits::Swap(0x3A), 0xA3},
      {"Swap 0x0F", Bits::Swap(0x0F), 0xF0},
      {"NibbleHCapture 0x3A", Bits::NibbleHCapture(0x3A), 0x30},
      {"NibbleLCapture 0x3A", Bits::NibbleLCapture(0x3A), 0x0A},
      {"BitSet above 255 leaves high bits", Bits::BitSet(300, 3), 300},
      {"BitClear above 255 leaves high bits", Bits::BitClear(300, 3), 292},
      {"NibbleLCapture keeps bits 8 and up", Bits::NibbleLCapture(0x123), 0x103},
      {"NibbleHCapture keeps bits 8 and up", Bits::NibbleHCapture(0x123), 0x120},
      {"Swap drops bits 8 and up", Bits::Swap(0x12C), 0xC2},
      {"BitTest of -1 bit 7", Bits::BitTest(-1, 7), 1},
      {"BitClear of -1 bit 0", Bits::BitClear(-1, 0), -2},
      {"NibbleHCapture of -1", Bits::NibbleHCapture(-1), -16},
      {"NibbleLCapture of -1", Bits::NibbleLCapture(-1), -241},
      {"Swap of -1", Bits::Swap(-1), 255},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the label tells which row failed.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(BitHelpers, SetAndClearTouchNoOtherBitForEveryByte) {
  for (int v = 0; v < 256; ++v)
    for (int bit = 0; bit < 8; ++bit) {
      EXPECT_EQ(Bits::BitSet(v, bit), v | (1 << bit));
      EXPECT_EQ(Bits::BitClear(v, bit), v & ~(1 << bit));
      EXPECT_EQ(Bits::BitTest(v, bit), (v >> bit) & 1);
    }
}

// The inputs tell the functions apart: 0x3A gives 0xA3, 0x30 or 0x0A, so a call forwarded to the
// wrong helper fails.
TEST(BitHelpers, MainWindowForwardsToTheHelpers) {
  EXPECT_EQ(MainWindow::Swap(0x3A), 0xA3);
  EXPECT_EQ(MainWindow::BitSet(0, 2), 4);
  EXPECT_EQ(MainWindow::BitClear(7, 1), 5);
  EXPECT_EQ(MainWindow::BitTest(4, 2), 1);
  EXPECT_EQ(MainWindow::NibbleHCapture(0x3A), 0x30);
  EXPECT_EQ(MainWindow::NibbleLCapture(0x3A), 0x0A);
}

}  // namespace
