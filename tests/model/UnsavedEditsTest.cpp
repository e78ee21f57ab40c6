/*
 * Checks when the memory images count as having unsaved edits. HasUnsavedEdits compares them with
 * the state last marked as known, MarkImagesKnown takes over everything, and MarkRecordsKnown
 * takes over a range of items of one block type. The images live in the global Module1, so the
 * fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "model/Module1.h"
#include "model/UnsavedEdits.h"

namespace {

// Byte `n` of item `item` of a block type's memory image.
Byte& At(int blockType, int item, int n) {
  // Types 4 and 5 are single records, so `item` is ignored for them.
  switch (blockType) {
    case 0: return Module1.DataPreset[static_cast<std::size_t>(item)][static_cast<std::size_t>(n)];
    case 1: return Module1.DataSong[static_cast<std::size_t>(item)][static_cast<std::size_t>(n)];
    case 2: return Module1.DataSet[static_cast<std::size_t>(item)][static_cast<std::size_t>(n)];
    case 3: return Module1.DataSwitch[static_cast<std::size_t>(item)][static_cast<std::size_t>(n)];
    case 4: return Module1.DataPageTitle[static_cast<std::size_t>(n)];
    default: return Module1.DataGlobal[static_cast<std::size_t>(n)];
  }
}

class UnsavedEdits : public ::testing::Test {
 protected:
  void SetUp() override {
    Module1.ResetToStart();
    // With ChkBitData at 0 no edit would ever be reported, so tests that expect one need it set.
    Module1.ChkBitData = 1;
  }
  void TearDown() override { Module1.ResetToStart(); }
};

TEST_F(UnsavedEdits, AnyByteOfAnyImageCountsUntilMarkedOrPutBack) {
  const struct {
    int type, item, n;
  } bytes[] = {{0, 0, 0}, {0, 640, 127}, {1, 479, 63}, {2, 59, 127}, {3, 59, 63}, {4, 0, 127}, {5, 0, 0}};
  for (const auto& b : bytes) {
    SCOPED_TRACE(testing::Message() << b.type << " " << b.item << " " << b.n);
    EXPECT_FALSE(HasUnsavedEdits());
    Byte& byte = At(b.type, b.item, b.n);
    byte = 9;
    EXPECT_TRUE(HasUnsavedEdits());
    // Putting the old value back must clear the result, so a mere "something was written" flag
    // would fail here.
    byte = 0;  // the old value again
    EXPECT_FALSE(HasUnsavedEdits());
    byte = 9;
    MarkImagesKnown();
    EXPECT_FALSE(HasUnsavedEdits());
    // After marking, 9 is the known value, so the former 0 now counts as an edit. The mark that
    // follows makes 0 known again for the next row.
    byte = 0;
    EXPECT_TRUE(HasUnsavedEdits());
    MarkImagesKnown();
  }
}

TEST_F(UnsavedEdits, WithoutAMemoryImageThereIsNothingToLose) {
  Module1.ChkBitData = 0;
  Module1.DataPreset[3][3] = 5;
  EXPECT_FALSE(HasUnsavedEdits());
}

TEST_F(UnsavedEdits, MarkingRecordsCoversExactlyTheirItems) {
  const struct {
    int type, first, last, count;
  } ranges[] = {{0, 3, 5, 641}, {0, 640, 640, 641}, {1, 0, 0, 480}, {1, 470, 479, 480},
                {2, 10, 20, 60},  {3, 20, 29, 60},    {4, 0, 0, 1},    {5, 0, 0, 1}};
  // For items 3..5, items 2 to 6 are edited and 3 to 5 marked, so 2 and 6 must still count.
  // Undoing them with 0 works only while 0 is their known value, so a new row must not border on
  // items an earlier row of the same type has marked.
  for (const auto& r : ranges) {
    SCOPED_TRACE(testing::Message() << r.type << " " << r.first << ".." << r.last);
    // An edit in each item from the one before the range to the one after.
    for (int item = r.first - 1; item <= r.last + 1; ++item)
      if (item >= 0 && item < r.count) At(r.type, item, 1) = 7;
    MarkRecordsKnown(r.type, r.first, r.last);
    // Only the items around the range are left to undo.
    const bool around = r.first > 0 || r.last + 1 < r.count;
    EXPECT_EQ(HasUnsavedEdits(), around);
    for (int item : {r.first - 1, r.last + 1})
      if (item >= 0 && item < r.count) At(r.type, item, 1) = 0;
    EXPECT_FALSE(HasUnsavedEdits());
    MarkImagesKnown();
  }
  // Items beyond a block type's end are not there to mark.
  Module1.DataSong[479][0] = 1;
  // A range is cut to the items that exist: 479..100000 marks song 479, while the two calls after
  // it mark nothing.
  MarkRecordsKnown(1, 479, 100000);
  MarkRecordsKnown(0, -5, -1);
  MarkRecordsKnown(4, 1, 1);
  EXPECT_FALSE(HasUnsavedEdits());
  Module1.DataPageTitle[0] = 1;
  MarkRecordsKnown(4, 1, 1);
  EXPECT_TRUE(HasUnsavedEdits());
}

}  // namespace
