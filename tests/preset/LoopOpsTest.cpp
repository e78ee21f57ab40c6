/*
 * Checks the edits of a loop order: moving an element in four directions, exchanging VA and VB for
 * VS, setting and clearing carry-over, and making and removing mix and split regions. Each table
 * row holds an order, an edit with its cell, and either the expected refusal text or the exact
 * order afterwards; Check runs the edit and compares. These tests work on plain values. Only the
 * last one goes through Module1, where ApplyToShownPreset must write the preset and the working
 * copy when an edit is accepted and leave the image alone when it is refused.
 */
#include <gtest/gtest.h>

#include "LoopTestKit.h"
#include "image/DefaultImage.h"
#include "model/Module1.h"
#include "preset/LoopOps.h"
#include "preset/LoopText.h"

using namespace Loop;
using LoopKit::Order;
using LoopKit::Text;

namespace {

// The three values are LOOP 5 RETURN, LOOP 6 RETURN and LOOP 6 SEND. Only the last differs between
// the two constants, because it decides whether a split region may end in front of L6.
const StereoSettings Mono{0, 0, 0};
const StereoSettings SendStereo{0, 0, 1};

// Every case: the order before, the edit and its cell, and either the exact
// refusal or the order after (and, for the moves, the cell selected after).
struct OpCase {
  const char* what;
  Edit edit;
  LoopOrder before;
  Cell cell;
  const QString* refusal;  // nullptr: accepted
  // Left empty in the rows that expect a refusal, since Check then compares the result with
  // `before`.
  LoopOrder after;
  Cell select{-1, -1};  // {-1,-1}: not checked
  // Mono unless a row says otherwise; the rows with SendStereo are those where a split region ends
  // in front of L6.
  StereoSettings settings = Mono;
};

// Runs one table row. A refused edit must hand back the unchanged order and the same cell along
// with its text, so a caller can use the result in either case.
void Check(const OpCase& c) {
  const EditResult r = RunEdit(c.edit, c.before, c.cell, c.settings);
  if (c.refusal) {
    EXPECT_FALSE(r.accepted) << c.what;
    EXPECT_EQ(r.refusal.toStdString(), c.refusal->toStdString()) << c.what;
    EXPECT_EQ(r.order, c.before) << c.what << ": a refusal changes nothing";
    EXPECT_EQ(r.select, c.cell) << c.what << ": the same cell is selected again";
    // Refused moves report 100 and the other refused edits 1, so the expected number depends on
    // the kind of edit.
    const bool move = c.edit == Edit::Left || c.edit == Edit::Right || c.edit == Edit::Up || c.edit == Edit::Down;
    EXPECT_EQ(r.result, move ? 100 : 1) << c.what;
  } else {
    EXPECT_TRUE(r.accepted) << c.what << ": refused with " << r.refusal.toStdString();
    // The orders are compared through Text, so a failing row prints both of them.
    EXPECT_EQ(Text(r.order), Text(c.after)) << c.what;
    if (c.select.kind >= 0) {
      EXPECT_EQ(r.select.kind, c.select.kind) << c.what;
      EXPECT_EQ(r.select.column, c.select.column) << c.what;
    }
  }
}

// Orders used by several cases.
const LoopOrder kDefault = DefaultOrder();
// A mix region over columns 2..3: L3 (start) L4 over L5 and a placeholder
// with the end mark, followed by VS.
const LoopOrder kMix23 = Order({0, 1, 34, 3, 13, 10, 7, 5, 6, 8}, {15, 15, 4, 46, 15, 15, 15, 15, 15, 9});
// An open split region over columns 0..7 whose parallel row is L7 (carry-over) VA VB.
const LoopOrder kParCarry = Order({16, 1, 2, 3, 10, 7, 4, 5, 8}, {70, 11, 12, 14, 14, 14, 14, 14, 9});
// An open split region from column 0 with L3 carrying over onto VA.
const LoopOrder kMainCarry = Order({16, 1, 66, 11, 12, 3, 10, 7, 4, 5, 8}, {6, 14, 14, 14, 14, 14, 14, 14, 14, 14, 9});
// A mix region over columns 2..3 followed by a plain VA.
const LoopOrder kMixBeforeVa = Order({0, 1, 34, 3, 11, 12, 10, 7, 5, 6, 8}, {15, 15, 4, 46, 15, 15, 15, 15, 15, 15, 9});

// Cells are written {kind, column}, with kind 0 for the main row and 1 for the parallel row.
// Region marks belong to the edge of a region and not to the element there. In kMix23, UP on L4
// (3) fills the placeholder that held the end mark and becomes 3 + 32 = 35; UP on L3 leaves the
// start mark to L4, which moves into column 2 as 35. A cell that is left without an element
// becomes a placeholder, 14.
TEST(LoopEditUpDown, Table) {
  // In the default order VB already fills the parallel cell above VA, so UP puts VA behind it in
  // column 9 and the region grows by a column; DOWN must give back exactly the default order. With
  // eleven elements the reverse happens: VB moves from column 10 into the free cell above VA, and
  // the outputs come back from column 11 to column 10.
  const OpCase cases[] = {
      {"UP outside a region", Edit::Up, kDefault, {0, 3}, &LoopText::CanNotMove, {}},
      {"UP on VS inside a region", Edit::Up, Order({0, 1, 2, 3, 10, 7, 4, 5, 29, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 14, 9}),
       {0, 8}, &LoopText::CanNotMove, {}},
      {"UP on a parallel-row cell", Edit::Up, kDefault, {1, 8}, &LoopText::CanNotMove, {}},
      {"UP on an element with the carry-over mark", Edit::Up, kMainCarry, {0, 2}, &LoopText::CanNotMove, {}},
      {"UP on VA behind a carry-over element", Edit::Up, kMainCarry, {0, 3}, &LoopText::CanNotMove, {}},
      {"DOWN on an element with the carry-over mark", Edit::Down, kParCarry, {1, 0}, &LoopText::CanNotMove, {}},
      {"DOWN on VA behind a carry-over element", Edit::Down, kParCarry, {1, 1}, &LoopText::CanNotMove, {}},
      {"DOWN on a main-row cell", Edit::Down, kDefault, {0, 8}, &LoopText::CanNotMove, {}},
      {"UP on L4 in a mix region", Edit::Up, kMix23, {0, 3}, nullptr,
       Order({0, 1, 34, 14, 13, 10, 7, 5, 6, 8}, {15, 15, 4, 35, 15, 15, 15, 15, 15, 9}), {1, 3}},
      {"UP on the mix region's first element keeps the start mark", Edit::Up, kMix23, {0, 2}, nullptr,
       Order({0, 1, 35, 14, 13, 10, 7, 5, 6, 8}, {15, 15, 4, 34, 15, 15, 15, 15, 15, 9}), {1, 3}},
      {"UP on VA of the open split region: still open, start mark on a placeholder", Edit::Up, kDefault, {0, 8}, nullptr,
       Order({0, 1, 2, 3, 10, 7, 4, 5, 30, 14, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 12, 11, 9}), {1, 9}},
      {"DOWN brings VA back: still open", Edit::Down,
       Order({0, 1, 2, 3, 10, 7, 4, 5, 30, 14, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 12, 11, 9}), {1, 9}, nullptr, kDefault,
       {0, 8}},
      {"DOWN on the only parallel element", Edit::Down, kDefault, {1, 8}, nullptr,
       Order({0, 1, 2, 3, 10, 7, 4, 5, 27, 12, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 14, 14, 9}), {0, 9}},
      // The literal steps shift column 10 into 11 and write column 11: with
      // OL and OR in column 11 they would be lost. The wider scratch row keeps
      // them, and normalising brings the order back into twelve columns.
      {"UP with all eleven elements", Edit::Up,
       Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 27, 12, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 14, 14, 9}), {0, 10}, nullptr,
       Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 27, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 12, 9}), {1, 9}},
  };
  for (const auto& c : cases) Check(c);
}

// VA and VB, in either order, take two columns and VS takes one, so the exchange shifts both rows
// behind it. The selected cell must be the left one of the pair. Carry toggles the mark 64 on an
// element, so L2 goes from 1 to 65 and back. Setting it needs VA, VB or VS directly behind, with
// no region starting or ending between the two; clearing does not, as the stray mark in front of
// L3 shows.
TEST(LoopEditAbsCarry, Table) {
  // This order and `vs` are each other's expected result, so the two rows together prove that the
  // exchange can be undone: eleven columns become ten and eleven again.
  const LoopOrder pair = Order({0, 1, 2, 11, 12, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  const LoopOrder swapped = Order({0, 1, 2, 12, 11, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  const LoopOrder vs = Order({0, 1, 2, 13, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  const LoopOrder vsFirst = Order({13, 0, 1, 2, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  const LoopOrder l2BeforeVs = Order({0, 1, 13, 2, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  // The mix region is column 3 alone, with 43 (11 + 32) as its start and 46 as its end. L3 in
  // front of it is refused a carry-over, since it would reach into the region.
  const LoopOrder mixAtVa = Order({0, 1, 2, 43, 12, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 46, 15, 15, 15, 15, 15, 15, 9});
  // 17 and 30 make column 1 a whole split region that ends right before VS. VS has no mark itself,
  // yet the exchange is refused, as VS is what the region ends at.
  const LoopOrder splitBeforeVs = Order({0, 17, 13, 2, 3, 10, 7, 4, 5, 8}, {15, 30, 15, 15, 15, 15, 15, 15, 15, 9});
  // The mark sits on the partner VB (28 = 12 + 16) and not on the selected VA, so both cells of
  // the pair have to be looked at.
  const LoopOrder vbStartsSplit = Order({0, 1, 2, 3, 10, 7, 4, 11, 28, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 14, 14, 9});
  const LoopOrder pairInSplit = Order({0, 1, 2, 3, 10, 7, 4, 5, 27, 12, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 14, 14, 9});
  const LoopOrder pairEndsMix = Order({0, 1, 2, 3, 10, 7, 4, 43, 12, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 46, 15, 15, 9});
  const LoopOrder vsStartsSplit = Order({0, 1, 2, 3, 10, 7, 4, 5, 29, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 14, 9});
  // The region opens at L5 (20 = 4 + 16) and has no end mark, so VS in column 8 still lies inside
  // it. It is also the cell L6 (69 = 5 + 64) carries over onto.
  const LoopOrder vsInSplit = Order({0, 1, 2, 3, 10, 7, 20, 69, 13, 8}, {15, 15, 15, 15, 15, 15, 14, 14, 14, 9});
  // Broken shapes from a file: a VS with the mix mark, a VB that starts a
  // mix region beside its VA, an order that already fills column 11.
  const LoopOrder vsStartsMix = Order({0, 45, 1, 8}, {15, 46, 15, 9});
  const LoopOrder partnerStartsMix = Order({0, 11, 44, 1, 8}, {15, 15, 46, 15, 9});
  // All twelve columns are taken, outputs included, so turning VS into two elements would need a
  // thirteenth.
  const LoopOrder full = Order({0, 1, 2, 3, 4, 5, 6, 7, 10, 13, 0, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9});

  // For a VS or a pair at a region the text names what has to go first, RemoveSplit or RemoveMix.
  // CanNotConvert remains for cells that are the wrong kind of element and for an order without
  // room.
  const OpCase cases[] = {
      {"VA, VB into VS", Edit::ABS, pair, {0, 3}, nullptr, vs},
      {"VB selected, VA left of it", Edit::ABS, pair, {0, 4}, &LoopText::RequiresVaVb, {}},
      {"VB, VA into VS", Edit::ABS, swapped, {0, 3}, nullptr, vs},
      {"VS into VA, VB", Edit::ABS, vs, {0, 3}, nullptr, pair},
      {"VS in column 0", Edit::ABS, vsFirst, {0, 0}, nullptr,
       Order({11, 12, 0, 1, 2, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9})},
      {"the parallel cells right of a VS shift with it", Edit::ABS, Order({0, 13, 17, 2, 8}, {15, 15, 14, 14, 9}), {0, 1}, nullptr,
       Order({0, 11, 12, 17, 2, 8}, {15, 15, 15, 14, 14, 9})},
      {"VA in the parallel row", Edit::ABS, kParCarry, {1, 1}, &LoopText::CanNotConvert, {}},
      {"an L element", Edit::ABS, pair, {0, 0}, &LoopText::CanNotConvert, {}},
      {"BM", Edit::ABS, pair, {0, 6}, &LoopText::CanNotConvert, {}},
      {"a split region ends left of the VS", Edit::ABS, splitBeforeVs, {0, 2}, &LoopText::RemoveSplit, {}},
      {"the partner starts a split region", Edit::ABS, vbStartsSplit, {0, 7}, &LoopText::RemoveSplit, {}},
      {"the pair lies in a split region", Edit::ABS, pairInSplit, {0, 8}, &LoopText::RemoveSplit, {}},
      {"a mix region ends at the pair", Edit::ABS, pairEndsMix, {0, 7}, &LoopText::RemoveMix, {}},
      // Beyond the literal steps: these would drop a region's mark or open
      // an empty cell inside it.
      {"VS that starts a split region", Edit::ABS, vsStartsSplit, {0, 8}, &LoopText::RemoveSplit, {}},
      {"VS inside a split region", Edit::ABS, vsInSplit, {0, 8}, &LoopText::RemoveSplit, {}},
      {"VS that starts a mix region", Edit::ABS, vsStartsMix, {0, 1}, &LoopText::RemoveMix, {}},
      {"partner that starts a mix region", Edit::ABS, partnerStartsMix, {0, 1}, &LoopText::RemoveMix, {}},
      {"VS into VA, VB when the order has no room", Edit::ABS, full, {0, 9}, &LoopText::CanNotConvert, {}},

      {"carry-over set in front of VS", Edit::Carry, l2BeforeVs, {0, 1}, nullptr,
       Order({0, 65, 13, 2, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9})},
      {"carry-over cleared again", Edit::Carry, Order({0, 65, 13, 2, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9}),
       {0, 1}, nullptr, l2BeforeVs},
      {"a stray carry-over mark is cleared", Edit::Carry, Order({0, 65, 2, 13, 8}, {15, 15, 15, 15, 9}), {0, 1}, nullptr,
       Order({0, 1, 2, 13, 8}, {15, 15, 15, 15, 9})},
      {"carry-over in the parallel row at a region boundary", Edit::Carry, Order({16, 1, 2, 3, 10, 7, 4, 5, 8}, {6, 11, 12, 14, 14, 14, 14, 14, 9}),
       {1, 0}, nullptr, kParCarry},
      {"the next cell starts a mix region at VA", Edit::Carry, mixAtVa, {0, 2}, &LoopText::RemoveMix, {}},
      {"a mix region ends at the element", Edit::Carry, kMixBeforeVa, {0, 3}, &LoopText::RemoveMix, {}},
      {"the next cell starts a split region at VA", Edit::Carry, kDefault, {0, 7}, &LoopText::RemoveSplit, {}},
      {"a split region ends at the element", Edit::Carry, Order({0, 17, 2, 13, 8}, {15, 14, 30, 15, 9}), {0, 2},
       &LoopText::RemoveSplit, {}},
      {"BM", Edit::Carry, kDefault, {0, 4}, &LoopText::CanNotMakeCarryOver, {}},
      {"VA", Edit::Carry, kDefault, {0, 8}, &LoopText::CanNotMakeCarryOver, {}},
      {"no VA, VB or VS behind", Edit::Carry, kDefault, {0, 0}, &LoopText::RequiresVaVbVs, {}},
  };
  for (const auto& c : cases) Check(c);
}

// Kind 2 is a joint, and its column is that of the element to its right. PARALLEL makes that
// element a mix region of one column, L3 becoming 2 + 32 = 34 with the placeholder 46 above it.
// SPLIT adds 16 to the element, fills the parallel row with placeholders and ends with 30 before
// VS, or before L6 if LOOP 6 SEND is stereo. If neither comes, the region stays open up to the
// outputs. The same edit on a region's own start removes it again.
TEST(LoopEditParallelSplit, Table) {
  const LoopOrder l3BeforeVs = Order({0, 1, 2, 13, 3, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  const LoopOrder mixAtL3 = Order({0, 1, 34, 13, 3, 10, 7, 4, 5, 8}, {15, 15, 46, 15, 15, 15, 15, 15, 15, 9});
  // Removing a region puts its elements in line, the main row first: 0 and 1, then 2 from the
  // parallel row. The placeholder goes away, and the two columns become three.
  const LoopOrder l2MixBeforeVs = Order({10, 7, 32, 1, 13, 3, 4, 5, 6, 8}, {15, 15, 2, 46, 15, 15, 15, 15, 15, 9});
  // Here the main row holds only L1 and a placeholder, and L2 and L3 stand above. The placeholder
  // is skipped, so the result is the same `removed` as for the order before.
  const LoopOrder mixWithPlaceholder = Order({10, 7, 32, 14, 13, 3, 4, 5, 6, 8}, {15, 15, 1, 34, 15, 15, 15, 15, 15, 9});
  const LoopOrder removed = Order({10, 7, 0, 1, 2, 13, 3, 4, 5, 6, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  // SPLIT at column 1 finds VS in column 4, so the parallel row gets 14, 14, 30 in columns 1 to 3.
  const LoopOrder l2ToVs = Order({0, 1, 2, 3, 13, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  // VA in column 3 belongs to L3, which carries over onto it (66 = 2 + 64). The region must not
  // end between the two, so it takes VA in and ends before VS.
  const LoopOrder carryVaVs = Order({0, 1, 66, 11, 13, 10, 7, 4, 5, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  // With a stereo LOOP 6 SEND the end mark 30 goes into column 2, before L6. With a mono one L6 is
  // passed, and the mark goes into column 3, before VS.
  const LoopOrder l6First = Order({0, 1, 2, 5, 13, 10, 7, 4, 3, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  const LoopOrder l6CarryFirst = Order({0, 1, 2, 69, 13, 10, 7, 4, 3, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  // VS can be the first element of a split region (13 + 16 = 29). The search for the end starts
  // behind it, or the region would end before it had begun.
  const LoopOrder vsThenL6 = Order({0, 1, 13, 2, 5, 10, 7, 4, 3, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9});
  // L2 carries over onto VA, so a split region starting at L2 would have to cover column 2, where
  // VA already starts and ends a mix region.
  const LoopOrder carryIntoMix = Order({0, 65, 43, 12, 3, 10, 7, 4, 5, 6, 8}, {15, 15, 46, 15, 15, 15, 15, 15, 15, 15, 9});

  // In the last columns of the default order, removing the open split region turns 27 over 12 into
  // 11 followed by 12. SPLIT at column 5 is refused because its parallel cells would run into that
  // same region.
  const OpCase cases[] = {
      {"PARALLEL in front of VS", Edit::Parallel, l3BeforeVs, {2, 2}, nullptr, mixAtL3},
      {"PARALLEL again removes it", Edit::Parallel, mixAtL3, {2, 2}, nullptr, l3BeforeVs},
      {"PARALLEL before a VA that starts a split region", Edit::Parallel, kDefault, {2, 7}, &LoopText::RequiresVaVbVs, {}},
      {"PARALLEL on a carry-over element", Edit::Parallel, kMainCarry, {2, 2}, &LoopText::RequiresVaVbVs, {}},
      {"PARALLEL on a split region's start", Edit::Parallel, kDefault, {2, 8}, &LoopText::CanNotMix, {}},
      {"SPLIT on a mix region's start", Edit::Split, mixAtL3, {2, 2}, &LoopText::CanNotSplit, {}},
      {"removing a mix region with one parallel element", Edit::Parallel, l2MixBeforeVs, {2, 2}, nullptr, removed},
      {"removing a mix region whose main row holds a placeholder", Edit::Parallel, mixWithPlaceholder, {2, 2}, nullptr, removed},
      // The joint of a mix region's last column, in front of a plain VA:
      // creating would overwrite the region's end mark.
      {"PARALLEL on a region's last column", Edit::Parallel, kMixBeforeVa, {2, 3}, &LoopText::CanNotMix, {}},

      {"SPLIT in front of L2 up to VS", Edit::Split, l2ToVs, {2, 1}, nullptr,
       Order({0, 17, 2, 3, 13, 10, 7, 4, 5, 8}, {15, 14, 14, 30, 15, 15, 15, 15, 15, 9})},
      {"SPLIT takes the VA behind a carry-over element", Edit::Split, carryVaVs, {2, 1}, nullptr,
       Order({0, 17, 66, 11, 13, 10, 7, 4, 5, 8}, {15, 14, 14, 30, 15, 15, 15, 15, 15, 9})},
      {"SPLIT closes before L6 when LOOP 6 SEND is stereo", Edit::Split, l6First, {2, 1}, nullptr,
       Order({0, 17, 2, 5, 13, 10, 7, 4, 3, 8}, {15, 14, 30, 15, 15, 15, 15, 15, 15, 9}), {-1, -1}, SendStereo},
      {"SPLIT closes before a carry-over L6 too", Edit::Split, l6CarryFirst, {2, 1}, nullptr,
       Order({0, 17, 2, 69, 13, 10, 7, 4, 3, 8}, {15, 14, 30, 15, 15, 15, 15, 15, 15, 9}), {-1, -1}, SendStereo},
      {"SPLIT passes L6 when LOOP 6 SEND is mono", Edit::Split, l6First, {2, 1}, nullptr,
       Order({0, 17, 2, 5, 13, 10, 7, 4, 3, 8}, {15, 14, 14, 30, 15, 15, 15, 15, 15, 9})},
      {"SPLIT in front of VS runs on to L6", Edit::Split, vsThenL6, {2, 2}, nullptr,
       Order({0, 1, 29, 2, 5, 10, 7, 4, 3, 8}, {15, 15, 14, 30, 15, 15, 15, 15, 15, 9}), {-1, -1}, SendStereo},
      {"SPLIT with nothing to close it runs up to the outputs", Edit::Split, vsThenL6, {2, 2}, nullptr,
       Order({0, 1, 29, 2, 5, 10, 7, 4, 3, 8}, {15, 15, 14, 14, 14, 14, 14, 14, 14, 9})},
      {"SPLIT across another region's parallel cells", Edit::Split, kDefault, {2, 5}, &LoopText::CanNotSplit, {}},
      {"removing the open split region", Edit::Split, kDefault, {2, 8}, nullptr,
       Order({0, 1, 2, 3, 10, 7, 4, 5, 11, 12, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 9})},
      // Beyond the literal steps: a split mark on OL, and a placeholder
      // written over a mix region's end mark behind a carry-over element.
      {"SPLIT on the outputs' joint", Edit::Split, kDefault, {2, 9}, &LoopText::CanNotSplit, {}},
      {"SPLIT whose carry-over element leads into a mix region", Edit::Split, carryIntoMix, {2, 1}, &LoopText::CanNotSplit, {}},
  };
  for (const auto& c : cases) Check(c);
}

// Outside a region a move exchanges two neighbouring columns. At the edge of a region it moves the
// edge instead, so the main row or the selected column may stay as it was. A region of one column
// has nothing left if its element goes, so both directions ask for the region to be removed first.
// Elements tied by a carry-over mark, and moves that would break up or come between such a pair,
// are refused with RemoveCarryOver.
TEST(LoopEditLeftRight, Table) {
  // Nothing lies to the left of column 0, but LEFT can still take L1 out of the region: L2 gets
  // the start mark (1 + 16 = 17), and the region shrinks from columns 0..2 to 1..2.
  const LoopOrder splitAt0 = Order({16, 1, 2, 13, 10, 7, 4, 5, 3, 8}, {14, 14, 30, 15, 15, 15, 15, 15, 15, 9});
  // L1 leaves, and the region shrinks to column 1. L3 takes the place of the placeholder there
  // along with its end mark, 2 + 32 = 34, and L2 gets the start mark, 1 + 32 = 33.
  const LoopOrder mixAt0 = Order({32, 1, 13, 3, 4, 5, 6, 10, 7, 8}, {2, 46, 15, 15, 15, 15, 15, 15, 15, 9});
  const LoopOrder oneColumnMix = Order({0, 1, 34, 13, 3, 10, 7, 4, 5, 8}, {15, 15, 46, 15, 15, 15, 15, 15, 15, 9});
  const LoopOrder oneColumnSplit = Order({0, 17, 13, 2, 3, 10, 7, 4, 5, 8}, {15, 30, 15, 15, 15, 15, 15, 15, 15, 9});
  // VA in column 3 is the follower the mix region needs directly behind it. L6 in column 4
  // therefore jumps over it: L6 lands in column 3, the end mark moves there too, and VA shifts to
  // column 4.
  const LoopOrder mixThenX = Order({10, 32, 1, 11, 5, 12, 3, 4, 6, 7, 8}, {15, 2, 46, 15, 15, 15, 15, 15, 15, 15, 9});
  // L4 already stands right behind the region, so taking it in changes nothing in the main row.
  // Only the end mark moves, from column 2 to column 3, and the region still ends before VS.
  const LoopOrder splitThenX = Order({0, 17, 2, 3, 13, 10, 7, 4, 5, 8}, {15, 14, 30, 15, 15, 15, 15, 15, 15, 9});
  // The same move, but BM (10) would come to stand behind the region. A split region cannot end
  // there, so the move is refused.
  const LoopOrder splitThenXNoFollower = Order({0, 17, 2, 3, 10, 13, 7, 4, 5, 8}, {15, 14, 30, 15, 15, 15, 15, 15, 15, 9});
  // L1 is the only element in the region's main row. RIGHT puts it behind VS in column 4, and the
  // start mark stays in column 1 on a placeholder, 14 + 32 = 46.
  const LoopOrder mixPlaceholders = Order({10, 32, 14, 13, 3, 4, 5, 6, 7, 8}, {15, 1, 34, 15, 15, 15, 15, 15, 15, 9});
  // Both rows are full, so moves inside the region are plain exchanges in which the marks keep
  // their columns. In the main row 32, 1 becomes 33, 0, and in the parallel row 2, 35 becomes 3,
  // 34.
  const LoopOrder mixFull = Order({10, 32, 1, 13, 5, 6, 7, 4, 8}, {15, 2, 35, 15, 15, 15, 15, 15, 9});
  // The cell behind L3 holds only the placeholder with the end mark, so there is no element to
  // exchange with, and RIGHT in the parallel row is refused.
  const LoopOrder parPlaceholder = Order({10, 32, 1, 13, 3, 4, 5, 6, 7, 8}, {15, 2, 46, 15, 15, 15, 15, 15, 15, 9});
  // VS (29 = 13 + 16) is the only element in the main row of a region that has no end mark and
  // therefore reaches the outputs.
  const LoopOrder openSplitVs = Order({0, 1, 2, 3, 10, 4, 29, 14, 14, 8}, {15, 15, 15, 15, 15, 15, 5, 6, 7, 9});
  // A closed split region 1..2 (L2, L6 over placeholders) before VS.
  const LoopOrder splitL6Last = Order({0, 17, 5, 13, 10, 7, 4, 3, 2, 8}, {15, 14, 30, 15, 15, 15, 15, 15, 15, 9});
  // A mix region 2..3 whose last main-row element L4 carries over onto the
  // VA that follows the region; and the same VA with a stray carry-over mark.
  const LoopOrder mixCarryBeforeVa = Order({0, 1, 34, 67, 11, 12, 10, 7, 5, 6, 8}, {15, 15, 4, 46, 15, 15, 15, 15, 15, 15, 9});
  // The mark is on VA itself (75 = 11 + 64). The carry-over and the region in front of it each
  // forbid the move, and the text about the region has to win.
  const LoopOrder mixBeforeCarryVa = Order({0, 1, 34, 3, 75, 12, 10, 7, 5, 6, 8}, {15, 15, 4, 46, 15, 15, 15, 15, 15, 15, 9});

  // RIGHT on L6 in front of the default split region widens the region to the left: L6 becomes 5 +
  // 16 = 21, VA loses its mark, VB slides from column 8 to column 7, and a placeholder fills the
  // gap. RIGHT out of the last column does the opposite: in splitL6Last the end mark 30 goes back
  // from column 2 to column 1. L6 then stands behind the region, which is accepted only with a
  // stereo LOOP 6 SEND.
  const OpCase cases[] = {
      {"LEFT in column 0", Edit::Left, kDefault, {0, 0}, &LoopText::CanNotMove, {}},
      {"LEFT on a split region's first element in column 0", Edit::Left, splitAt0, {0, 0}, nullptr,
       Order({0, 17, 2, 13, 10, 7, 4, 5, 3, 8}, {15, 14, 30, 15, 15, 15, 15, 15, 15, 9}), {0, 0}},
      {"LEFT on a mix region's first element in column 0", Edit::Left, mixAt0, {0, 0}, nullptr,
       Order({0, 33, 13, 3, 4, 5, 6, 10, 7, 8}, {15, 34, 15, 15, 15, 15, 15, 15, 15, 9}), {0, 0}},
      {"LEFT in the end column", Edit::Left, kDefault, {0, 9}, &LoopText::CanNotMove, {}},
      {"RIGHT in the end column", Edit::Right, kDefault, {0, 9}, &LoopText::CanNotMove, {}},
      {"RIGHT right before the end column", Edit::Right, kDefault, {0, 8}, &LoopText::CanNotMove, {}},
      {"LEFT behind a mix region", Edit::Left, kMixBeforeVa, {0, 4}, &LoopText::RemoveMix, {}},
      {"RIGHT behind a mix region", Edit::Right, kMixBeforeVa, {0, 4}, &LoopText::RemoveMix, {}},
      {"LEFT on a one-column mix region", Edit::Left, oneColumnMix, {0, 2}, &LoopText::RemoveMix, {}},
      {"RIGHT on a one-column mix region", Edit::Right, oneColumnMix, {0, 2}, &LoopText::RemoveMix, {}},
      {"LEFT on a one-column split region", Edit::Left, oneColumnSplit, {0, 1}, &LoopText::RemoveSplit, {}},
      {"RIGHT on a one-column split region", Edit::Right, oneColumnSplit, {0, 1}, &LoopText::RemoveSplit, {}},
      {"LEFT with the carry-over mark", Edit::Left, kMainCarry, {0, 2}, &LoopText::RemoveCarryOver, {}},
      {"LEFT behind a carry-over element", Edit::Left, kMainCarry, {0, 3}, &LoopText::RemoveCarryOver, {}},
      {"LEFT two behind a carry-over element", Edit::Left, kMainCarry, {0, 4}, &LoopText::RemoveCarryOver, {}},
      {"RIGHT in front of a carry-over element", Edit::Right, kMainCarry, {0, 1}, &LoopText::RemoveCarryOver, {}},
      {"RIGHT behind a carry-over element", Edit::Right, kMainCarry, {0, 3}, &LoopText::RemoveCarryOver, {}},
      {"LEFT in the parallel row behind a carry-over element", Edit::Left, kParCarry, {1, 1}, &LoopText::RemoveCarryOver, {}},
      {"LEFT into a mix region from behind its follower", Edit::Left, mixThenX, {0, 4}, nullptr,
       Order({10, 32, 1, 5, 11, 12, 3, 4, 6, 7, 8}, {15, 2, 14, 46, 15, 15, 15, 15, 15, 15, 9}), {0, 3}},
      {"LEFT into a split region in front of a split follower", Edit::Left, splitThenX, {0, 3}, nullptr,
       Order({0, 17, 2, 3, 13, 10, 7, 4, 5, 8}, {15, 14, 14, 30, 15, 15, 15, 15, 15, 9}), {0, 3}},
      {"LEFT into a split region with no follower behind", Edit::Left, splitThenXNoFollower, {0, 3}, &LoopText::CanNotMove, {}},
      {"RIGHT out of a mix region whose main row ends in placeholders", Edit::Right, mixPlaceholders, {0, 1}, nullptr,
       Order({10, 46, 14, 13, 0, 3, 4, 5, 6, 7, 8}, {15, 1, 34, 15, 15, 15, 15, 15, 15, 15, 9}), {0, 4}},
      {"LEFT on a region's first parallel element", Edit::Left, kDefault, {1, 8}, &LoopText::CanNotMove, {}},
      {"RIGHT on the last parallel element before a placeholder", Edit::Right, parPlaceholder, {1, 1}, &LoopText::CanNotMove, {}},
      {"RIGHT exchange inside a mix region keeps the start mark", Edit::Right, mixFull, {0, 1}, nullptr,
       Order({10, 33, 0, 13, 5, 6, 7, 4, 8}, {15, 2, 35, 15, 15, 15, 15, 15, 9}), {0, 2}},
      {"LEFT exchange in the parallel row keeps the end mark", Edit::Left, mixFull, {1, 2}, nullptr,
       Order({10, 32, 1, 13, 5, 6, 7, 4, 8}, {15, 3, 34, 15, 15, 15, 15, 15, 9}), {1, 1}},
      // The literal steps would put VS between the open region and the
      // outputs, still inside the region, over an empty parallel cell.
      {"RIGHT out of an open split region", Edit::Right, openSplitVs, {0, 6}, &LoopText::CanNotMove, {}},

      // The main-row moves of RIGHT by region state (col, col + 1).
      {"RIGHT outside every region exchanges the two bytes", Edit::Right, kDefault, {0, 0}, nullptr,
       Order({1, 0, 2, 3, 10, 7, 4, 5, 27, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 12, 9}), {0, 1}},
      {"RIGHT into a split region: the element becomes its first", Edit::Right, kDefault, {0, 7}, nullptr,
       Order({0, 1, 2, 3, 10, 7, 4, 21, 11, 8}, {15, 15, 15, 15, 15, 15, 15, 12, 14, 9}), {0, 7}},
      {"RIGHT out of a split region's last column: L6 follows it", Edit::Right, splitL6Last, {0, 2}, nullptr,
       Order({0, 17, 5, 13, 10, 7, 4, 3, 2, 8}, {15, 30, 15, 15, 15, 15, 15, 15, 15, 9}), {0, 2}, SendStereo},
      {"RIGHT out of a split region's last column: mono L6 may not follow", Edit::Right, splitL6Last, {0, 2},
       &LoopText::RemoveSplit, {}},
      {"RIGHT out of a mix region's last column lands behind its follower", Edit::Right, kMix23, {0, 3}, nullptr,
       Order({0, 1, 34, 13, 3, 10, 7, 5, 6, 8}, {15, 15, 36, 15, 15, 15, 15, 15, 15, 9}), {0, 4}},
      // The row order decides between two messages: behind a mix region
      // comes before the carry-over tests.
      {"LEFT behind a mix region whose last element carries over", Edit::Left, mixCarryBeforeVa, {0, 4},
       &LoopText::RemoveMix, {}},
      {"RIGHT behind a mix region whose last element carries over", Edit::Right, mixCarryBeforeVa, {0, 4},
       &LoopText::RemoveMix, {}},
      {"LEFT behind a mix region with the carry-over mark itself", Edit::Left, mixBeforeCarryVa, {0, 4},
       &LoopText::RemoveMix, {}},
  };
  for (const auto& c : cases) Check(c);
}

// Where the literal steps would break an order, the operation itself
// refuses, before the final check of the result would.
TEST(LoopEditMends, RefuseWithoutTheFinalCheck) {
  struct Case {
    const char* what;
    Edit edit;
    LoopOrder order;
    Cell cell;
    const QString* refusal;
  } cases[] = {
      {"RIGHT out of an open split region", Edit::Right,
       Order({0, 1, 2, 3, 10, 4, 29, 14, 14, 8}, {15, 15, 15, 15, 15, 15, 5, 6, 7, 9}), {0, 6}, &LoopText::CanNotMove},
      {"VA/VB <-> VS on a VS that starts a split region", Edit::ABS,
       Order({0, 1, 2, 3, 10, 7, 4, 5, 29, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 14, 9}), {0, 8}, &LoopText::RemoveSplit},
      {"VA/VB <-> VS on a VS inside a split region", Edit::ABS,
       Order({0, 1, 2, 3, 10, 7, 20, 69, 13, 8}, {15, 15, 15, 15, 15, 15, 14, 14, 14, 9}), {0, 8}, &LoopText::RemoveSplit},
      {"VA/VB <-> VS on a VS with the mix mark", Edit::ABS, Order({0, 45, 1, 8}, {15, 46, 15, 9}), {0, 1},
       &LoopText::RemoveMix},
      {"VA/VB <-> VS on a pair whose partner starts a mix region", Edit::ABS, Order({0, 11, 44, 1, 8}, {15, 15, 46, 15, 9}),
       {0, 1}, &LoopText::RemoveMix},
      {"PARALLEL on a region's last column", Edit::Parallel, kMixBeforeVa, {2, 3}, &LoopText::CanNotMix},
      {"SPLIT on the outputs' joint", Edit::Split, kDefault, {2, 9}, &LoopText::CanNotSplit},
      {"SPLIT through a carry-over element into a mix region", Edit::Split,
       Order({0, 65, 43, 12, 3, 10, 7, 4, 5, 6, 8}, {15, 15, 46, 15, 15, 15, 15, 15, 15, 15, 9}), {2, 1},
       &LoopText::CanNotSplit},
  };
  for (const auto& c : cases) {
    // The last argument turns off the check of the finished order. With it on, that check could
    // hide an operation that no longer refuses by itself.
    const EditResult r = detail::RunEditChecked(c.edit, c.order, c.cell, Mono, false);
    EXPECT_FALSE(r.accepted) << c.what;
    EXPECT_EQ(r.refusal.toStdString(), c.refusal->toStdString()) << c.what;
  }
}

// An edit must test its cell before it reads the order: columns 11 and above are not shown, and
// negative ones do not exist. The kind counts as well, so ABS on a joint and Carry on kind 5 are
// refused. Each edit answers with its own general text, since nothing more can be said about such
// a cell.
TEST(LoopEditSelection, OutsideTheShownColumnsIsNeverRead) {
  struct Case {
    Edit edit;
    Cell cell;
    const QString* refusal;
  } cases[] = {
      {Edit::Up, {0, 11}, &LoopText::CanNotMove},       {Edit::Left, {0, -1}, &LoopText::CanNotMove},
      {Edit::Right, {1, 12}, &LoopText::CanNotMove},    {Edit::Down, {1, 1000}, &LoopText::CanNotMove},
      {Edit::Parallel, {2, 11}, &LoopText::CanNotMix},  {Edit::Split, {2, -5}, &LoopText::CanNotSplit},
      {Edit::ABS, {2, 8}, &LoopText::CanNotConvert},    {Edit::Carry, {5, 1}, &LoopText::CanNotMakeCarryOver},
      {Edit::Left, {-1, 3}, &LoopText::CanNotMove},
  };
  for (const auto& c : cases) {
    const EditResult r = RunEdit(c.edit, kDefault, c.cell, Mono);
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(r.refusal.toStdString(), c.refusal->toStdString());
    EXPECT_EQ(r.order, kDefault);
  }
}

// Goes through the shared state, unlike the tables above. It edits preset 640, the global preset,
// first with an edit that is refused and then with one that is accepted, and finally preset 7.
TEST(LoopEditSharedState, AcceptedEditsReachThePresetRefusedOnesDoNot) {
  Module1.ResetToStart();
  Codec::LoadNewCv();
  // Byte 21 of the global record is LOOP 6 SEND. It is set before the snapshot is taken and stays
  // stereo for the edits below.
  Module1.DataGlobal[21] = 1;
  // `auto` makes a copy, so later edits to DataPreset can be compared with this state.
  const auto image = Module1.DataPreset;

  // Refused: nothing in the memory image or the working copy changes.
  Module1.PresetOrderBf = kDefault.bytes;
  EditResult r = ApplyToShownPreset(Edit::Up, 640, {0, 3});
  EXPECT_FALSE(r.accepted);
  EXPECT_EQ(r.refusal, LoopText::CanNotMove);
  EXPECT_TRUE(Module1.DataPreset == image);

  // Accepted on the global preset: its 24 order bytes and the working copy.
  r = ApplyToShownPreset(Edit::Split, 640, {2, 8});
  // The order has to arrive in two places, the preset's own bytes and the working copy, and both
  // must match the returned result.
  ASSERT_TRUE(r.accepted);
  EXPECT_EQ(LoopOrder::FromPreset(640), r.order);
  EXPECT_EQ(LoopOrder::FromWorkingCopy(), r.order);
  // Walks through all presets and skips only bytes 16 to 39 of preset 640, which are the two rows
  // of twelve order bytes. A write that misses its place shows up with preset and byte number.
  for (std::size_t p = 0; p < image.size(); ++p)
    for (std::size_t b = 0; b < image[p].size(); ++b)
      if (p != 640 || b < 16 || b >= 40) {
        ASSERT_EQ(Module1.DataPreset[p][b], image[p][b]) << p << "/" << b;
      }

  // The settings are read from the global record: LOOP 6 SEND stereo
  // closes a new split region in front of L6.
  Order({0, 1, 2, 5, 13, 10, 7, 4, 3, 8}, {15, 15, 15, 15, 15, 15, 15, 15, 15, 9}).ToPreset(7);
  r = ApplyToShownPreset(Edit::Split, 7, {2, 1});
  ASSERT_TRUE(r.accepted);
  // Row 1, column 2 is the parallel cell in front of L6 in column 3, where 30 ends the region. The
  // order left in the working copy has L6 further back and would give 14 here, so this also shows
  // that the edit starts from preset 7's own bytes.
  EXPECT_EQ(LoopOrder::FromPreset(7).At(1, 2), 30);
}

}  // namespace
