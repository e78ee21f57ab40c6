/*
 * Edits a loop order on a scratch LoopWork and hands back either a new order or a refusal text.
 * RunEditChecked starts from a filled-in refusal, runs one operation and tests the scratch result
 * before accepting it; after a move it looks the element up again so that the selection can
 * follow. The operations shift whole columns with DataRight and DataLeft, set the region marks and
 * mostly leave packing and narrowing to ArrangeMix or ArrangeSplit. Region searches stop at
 * OrderEnd, so an operation sets it from SearchOrder(OR) before it searches. Storing happens in
 * ApplyToShownPreset alone, once an edit has been accepted.
 */
#include "preset/LoopOps.h"

#include "model/BitHelpers.h"
#include "preset/LoopText.h"

namespace Loop {

namespace {

// Lies above the four-bit codes that a successful move returns, so the result alone tells the two
// apart.
constexpr int Refused = 100;

int Set(int byte, int bit) { return static_cast<int>(Bits::BitSet(byte, bit)); }
int Clear(int byte, int bit) { return static_cast<int>(Bits::BitClear(byte, bit)); }

// An operation's run on the scratch order: its result, or the refusal.
struct Outcome {
  int result = 0;
  // Empty text is what marks success, so a refusal has to carry a message.
  QString refusal;
};
Outcome Refuse(const QString& text, int result) { return {result, text}; }

// ---------------------------------------------------------------------------
// UP and DOWN: an element changes rows inside its region and is put behind
// the other row's elements of that region.

Outcome Up(LoopWork& w, Cell sel) {
  const int col = sel.column;
  w.OrderEnd = w.SearchOrder(OR);
  const int main = w.Get(0, col);
  const int par = w.Get(1, col);
  const int leftMain = col >= 1 ? w.Get(0, col - 1) : 0;
  const int code = CodeOf(main);
  if (sel.kind != 0) return Refuse(LoopText::CanNotMove, Refused);
  // An Empty parallel cell means that the column lies in no region, so there is no second row to
  // move into.
  if (code == VS || code == OL || CodeOf(par) == Empty) return Refuse(LoopText::CanNotMove, Refused);
  if (HasCarry(main)) return Refuse(LoopText::CanNotMove, Refused);
  // The carry mark on the left cell needs VA, VB or VS right behind it; moving this one away would
  // leave the mark without its partner.
  if (col >= 1 && (code == VA || code == VB) && HasCarry(leftMain)) return Refuse(LoopText::CanNotMove, Refused);

  if (w.SearchMixer(col) == 1) {
    const int s = static_cast<int>(w.MixerStart);
    const int e = static_cast<int>(w.MixerEnd);
    // The region is first widened by one column to hold the element, and ArrangeMix narrows it
    // again. Example: main X Y over parallel P and a placeholder, X selected. The new third column
    // gives main _ Y _ over P _ X, packing gives Y _ _ over P X _, and the spare column is
    // dropped, leaving Y _ over P X.
    w.DataRight(e + 1);
    w.Put(0, e + 1, Placeholder);
    // The old end mark has to go before ArrangeMix searches, or the region would be found ending
    // at e, without the new column.
    w.Put(1, e, Clear(w.Get(1, e), MixBit));
    w.Put(1, e + 1, code + MixMark);
    // The start mark belongs to the column and not to the element, so it stays when the first
    // element leaves.
    w.Put(0, col, col == s ? Placeholder + MixMark : Placeholder);
    w.ArrangeMix(s);
  } else {
    // Kept from before the shift: it tells whether the region ran up to the outputs.
    const int orderEnd = static_cast<int>(w.OrderEnd);
    w.SearchSplit(col);
    const int s = static_cast<int>(w.SplitStart);
    const int e = static_cast<int>(w.SplitEnd);
    w.DataRight(e + 1);
    w.Put(0, e + 1, Placeholder);
    w.Put(1, e, Clear(w.Get(1, e), SplitBit));
    // An open region carries no end mark and is closed by the outputs, which the shift has just
    // moved one column on. A closed one needs the mark on its new last column.
    w.Put(1, e + 1, e == orderEnd - 1 ? code : code + SplitMark);
    w.Put(0, col, col == s ? Placeholder + SplitMark : Placeholder);
    w.ArrangeSplit(s);
  }
  return {code, {}};
}

Outcome Down(LoopWork& w, Cell sel) {
  const int col = sel.column;
  w.OrderEnd = w.SearchOrder(OR);
  const int par = w.Get(1, col);
  const int leftPar = col >= 1 ? w.Get(1, col - 1) : 0;
  const int code = CodeOf(par);
  if (sel.kind != 1) return Refuse(LoopText::CanNotMove, Refused);
  if (HasCarry(par)) return Refuse(LoopText::CanNotMove, Refused);
  if (col >= 1 && (code == VA || code == VB) && HasCarry(leftPar)) return Refuse(LoopText::CanNotMove, Refused);

  if (w.SearchMixer(col) == 1) {
    const int s = static_cast<int>(w.MixerStart);
    const int e = static_cast<int>(w.MixerEnd);
    // The mirror of Up: the element goes to the main row of an added column, and the placeholder
    // below it takes over the end mark.
    w.DataRight(e + 1);
    w.Put(0, e + 1, code);
    w.Put(1, e, Clear(w.Get(1, e), MixBit));
    w.Put(1, e + 1, Placeholder + MixMark);
    // No mark has to be kept here. Start marks stand in the main row, and an end mark on this cell
    // has already moved to the new column.
    w.Put(1, col, Placeholder);
    w.ArrangeMix(s);
  } else {
    const int orderEnd = static_cast<int>(w.OrderEnd);
    w.SearchSplit(col);
    const int s = static_cast<int>(w.SplitStart);
    const int e = static_cast<int>(w.SplitEnd);
    w.DataRight(e + 1);
    w.Put(0, e + 1, code);
    w.Put(1, e, Clear(w.Get(1, e), SplitBit));
    // As in Up, only a region that stops short of the outputs gets an end mark.
    w.Put(1, e + 1, e == orderEnd - 1 ? Placeholder : Placeholder + SplitMark);
    w.Put(1, col, Placeholder);
    w.ArrangeSplit(s);
  }
  return {code, {}};
}

// ---------------------------------------------------------------------------
// VA/VB <-> VS and CARRY OVER.

Outcome Abs(LoopWork& w, Cell sel) {
  const int kind = sel.kind;
  const int col = sel.column;
  w.OrderEnd = w.SearchOrder(OR);
  const int current = w.Get(kind, col);
  const int code = CodeOf(current);
  const int next = w.Get(kind, col + 1);
  const int nextCode = CodeOf(next);
  const int inSplit = w.SearchSplit(col);
  if (code <= BM) return Refuse(LoopText::CanNotConvert, 1);
  if (code == VS) {
    // A split region that ends just left of the VS may have been closed by it, since Split stops
    // in front of a VS.
    if (col >= 1 && HasSplit(w.Get(1, col - 1))) return Refuse(LoopText::RemoveSplit, 1);
    // A VS that starts or lies in a region: splitting it in two would drop
    // the start mark or open an empty cell inside the region.
    if (HasSplit(current) || inSplit == 1) return Refuse(LoopText::RemoveSplit, 1);
    if (HasMix(current) || w.SearchMixer(col) == 1) return Refuse(LoopText::RemoveMix, 1);
    // The shift carries the VS to col + 1, where VB then overwrites it, and VA fills the blank
    // column. The order grows by one column, so a full one is turned down by the check in
    // RunEditChecked.
    w.DataRight(col);
    w.Put(0, col, VA);
    w.Put(0, col + 1, VB);
    return {0, {}};
  }
  if (kind == 1) return Refuse(LoopText::CanNotConvert, 1);
  // The pair may stand in either order, but the selected cell must be the left one of the two.
  if (!((code == VA && nextCode == VB) || (code == VB && nextCode == VA))) return Refuse(LoopText::RequiresVaVb, 1);
  if (HasMix(w.Get(1, col))) return Refuse(LoopText::RemoveMix, 1);
  if (HasSplit(next)) return Refuse(LoopText::RemoveSplit, 1);
  if (inSplit == 1) return Refuse(LoopText::RemoveSplit, 1);
  // A pair inside a mix region, or whose partner starts one: joining it
  // would drop a parallel cell of the region or its start mark.
  if (HasMix(next) || w.SearchMixer(col) == 1) return Refuse(LoopText::RemoveMix, 1);
  // Column col + 1 slides over col, which removes one of the pair in both rows; VS then replaces
  // the other.
  w.DataLeft(col + 1);
  w.Put(0, col, VS);
  return {0, {}};
}

Outcome CarryOver(LoopWork& w, Cell sel) {
  const int kind = sel.kind;
  const int col = sel.column;
  w.OrderEnd = w.SearchOrder(OR);
  const int current = w.Get(kind, col);
  const int nextCode = CodeOf(w.Get(kind, col + 1));
  if (CodeOf(current) > OR) return Refuse(LoopText::CanNotMakeCarryOver, 1);
  // Removal is tested before the follower, so an existing mark can be taken off whatever stands
  // behind it.
  if (HasCarry(current)) {
    w.Put(kind, col, Clear(current, CarryBit));
    return {0, {}};
  }
  if (nextCode < VA || nextCode > VS) return Refuse(LoopText::RequiresVaVbVs, 1);
  if (kind == 1) {
    w.Put(1, col, Set(current, CarryBit));
    return {0, {}};
  }
  // On the main row the two elements may not be parted by a region border, whether a region ends
  // under the first or starts at the second.
  if (HasSplit(w.Get(1, col)) || HasSplit(w.Get(0, col + 1))) return Refuse(LoopText::RemoveSplit, 1);
  if (HasMix(w.Get(1, col)) || HasMix(w.Get(0, col + 1))) return Refuse(LoopText::RemoveMix, 1);
  w.Put(0, col, Set(current, CarryBit));
  return {0, {}};
}

// ---------------------------------------------------------------------------
// PARALLEL and SPLIT: create a region at the joint, or remove the one that
// starts there.

void RemoveRegion(LoopWork& w, int markBit, int c, int e) {
  // Lines the region up in the main row: main elements first, parallel ones behind them. This
  // relies on packed rows with the fuller row filling the region. With l = 3 and p = 1, one column
  // is opened and the parallel element goes 3 columns right, just behind the region. With l = 1
  // and p = 3, one column is opened and the parallel elements go 1 column right, the first two
  // over the main row's placeholders.
  int l = 0;
  int p = 0;
  for (int k = c; k <= e; ++k) {
    if (IsElement(w.Get(0, k))) ++l;
    if (IsElement(w.Get(1, k))) ++p;
  }
  const int shifts = p <= l ? p : l;
  const int offset = p <= l ? e - c + 1 : l;
  // Each call opens one Empty column directly behind the region, before any parallel element is
  // copied there.
  for (int n = 0; n < shifts; ++n) w.DataRight(e + 1);
  for (int k = c; k <= e; ++k) {
    // Only the region's mark is taken off, so a carry mark travels with its element.
    if (IsElement(w.Get(1, k))) w.Put(0, k + offset, Clear(w.Get(1, k), markBit));
    w.Put(1, k, Empty);
  }
  w.Put(0, c, Clear(w.Get(0, c), markBit));
}

Outcome Parallel(LoopWork& w, Cell sel) {
  const int c = sel.column;
  const int m = w.Get(0, c);
  if (HasSplit(m)) return Refuse(LoopText::CanNotMix, 1);
  // A start mark at the joint turns the button into removal; otherwise a new region is made below.
  if (HasMix(m)) {
    w.OrderEnd = w.SearchOrder(OR);
    w.SearchMixer(c);
    RemoveRegion(w, MixBit, c, static_cast<int>(w.MixerEnd));
    return {0, {}};
  }
  const int next = w.Get(0, c + 1);
  // The whole byte is compared, so a VA, VB or VS that starts another region is refused as well. A
  // carry mark on m would have its partner cut off by the new region's end.
  if (HasCarry(m) || (next != VA && next != VB && next != VS)) return Refuse(LoopText::RequiresVaVbVs, 1);
  // The joint of a region's last column: its parallel cell holds an element
  // or the end mark, which a new region would overwrite.
  if (w.Get(1, c) != Empty) return Refuse(LoopText::CanNotMix, 1);
  // The new region is one column wide: it starts and ends at c, with a placeholder as its parallel
  // cell.
  w.Put(0, c, Set(m, MixBit));
  w.Put(1, c, Placeholder + MixMark);
  return {0, {}};
}

Outcome Split(LoopWork& w, Cell sel, const StereoSettings& s) {
  const int c = sel.column;
  const int m = w.Get(0, c);
  const int stereo = s.loop6Send;
  if (HasMix(m)) return Refuse(LoopText::CanNotSplit, 1);
  w.OrderEnd = w.SearchOrder(OR);
  w.SearchSplit(c);
  if (HasSplit(m)) {
    RemoveRegion(w, SplitBit, c, static_cast<int>(w.SplitEnd));
    return {0, {}};
  }
  const int last = static_cast<int>(w.OrderEnd) - 1;
  // A region needs at least its own column in front of the outputs.
  if (c > last) return Refuse(LoopText::CanNotSplit, 1);
  // From here the scratch order is changed although a refusal may still follow; that is harmless
  // because RunEditChecked discards it then.
  w.Put(0, c, Set(m, SplitBit));
  // Gives each column a parallel placeholder until a VS, or L6 with a stereo send, is met; that
  // element stays outside and the column before it gets the end mark. For L1 L2 VS split at the
  // first column, columns 0 and 1 get placeholders and column 1 the end mark. If neither turns up,
  // the region stays open up to the outputs and gets no end mark.
  for (int i = c; i <= last; ++i) {
    const int b = w.Get(0, i);
    if (i != c && stereo == 1 && (b == L6 || b == L6 + CarryMark)) {
      w.Put(1, i - 1, Set(w.Get(1, i - 1), SplitBit));
      break;
    }
    if (i != c && b == VS) {
      w.Put(1, i - 1, Set(w.Get(1, i - 1), SplitBit));
      break;
    }
    if (w.Get(1, i) != Empty) return Refuse(LoopText::CanNotSplit, 1);
    w.Put(1, i, Placeholder);
    // The follower is taken in without the stop tests above, so even a VS behind a carry-over
    // element joins the region instead of ending it.
    if (HasCarry(b)) {
      ++i;
      // The element behind a carry-over element joins the region; its
      // parallel cell must be free like every other one.
      if (i > last || w.Get(1, i) != Empty) return Refuse(LoopText::CanNotSplit, 1);
      w.Put(1, i, Placeholder);
    }
  }
  return {0, {}};
}

// ---------------------------------------------------------------------------
// LEFT and RIGHT: an element moves one column along its row.

struct Snapshot {
  int m0, p0, m1, p1, mL1, pL1, mL2, pL2;
};

Snapshot Take(const LoopWork& w, int col, bool readLeft2) {
  // Neighbours that do not exist stay 0, which has no mark set, so the mark tests in Left and
  // Right pass over them. The copy is taken before any change, which lets a move report the
  // element's code after its cell has been rewritten.
  Snapshot s{};
  s.m0 = w.Get(0, col);
  s.p0 = w.Get(1, col);
  if (col < w.OrderEnd) {
    s.m1 = w.Get(0, col + 1);
    s.p1 = w.Get(1, col + 1);
  }
  if (col >= 1) {
    s.mL1 = w.Get(0, col - 1);
    s.pL1 = w.Get(1, col - 1);
  }
  if (readLeft2 && col >= 2) {
    s.mL2 = w.Get(0, col - 2);
    s.pL2 = w.Get(1, col - 2);
  }
  return s;
}

bool SplitFollower(int byte, const StereoSettings& s) {
  // Names the elements that may stand directly behind a closed split region, the same ones at
  // which Split ends a region.
  return CodeOf(byte) == VS || (CodeOf(byte) == L6 && s.loop6Send != 0);
}

// New main(a) is old main(a+1) plus old main(a)'s region marks; new
// main(a+1) is old main(a)'s element part. Start marks stay put.
void ExchangeMain(LoopWork& w, int a, int rightKeep) {
  const int left = w.Get(0, a);
  const int right = w.Get(0, a + 1);
  // Taking over only the marks lets the region keep its first column while the elements trade
  // places. With a start mark on element 2 and a plain 3 beside it, the left cell becomes the mark
  // plus 3 and the right cell 2.
  w.Put(0, a, right | (left & (SplitMark | MixMark)));
  // The mask decides what survives on the right: 0x0F keeps the code alone, 0x4F keeps bit 6 too.
  w.Put(0, a + 1, left & rightKeep);
}

// New par(a+1) is old par(a) plus old par(a+1)'s region marks; new par(a) is
// old par(a+1)'s code. End marks stay put.
void ExchangeParallel(LoopWork& w, int a) {
  const int left = w.Get(1, a);
  const int right = w.Get(1, a + 1);
  w.Put(1, a + 1, left | (right & (SplitMark | MixMark)));
  // Only the code is kept, which would lose a carry mark; Left and Right refuse carry marks on
  // both cells before they come here.
  w.Put(1, a, CodeOf(right));
}

// Region kind and membership of col and its neighbour n.
struct RegionState {
  // Both flags set means that both columns lie in regions of the same kind, not that it is one and
  // the same region.
  bool a = false;
  bool b = false;
  bool mix = true;
};

RegionState Regions(LoopWork& w, int col, int n) {
  RegionState r;
  // The searches also leave the region bounds in w, which Right reads afterwards. Split regions
  // are looked at only when neither column lies in a mix region; mix is false too when there is no
  // region at all.
  r.a = w.SearchMixer(col) == 1;
  r.b = n >= 0 && w.SearchMixer(n) == 1;
  if (!r.a && !r.b) {
    r.mix = false;
    r.a = w.SearchSplit(col) == 1;
    r.b = n >= 0 && w.SearchSplit(n) == 1;
  }
  return r;
}

Outcome Left(LoopWork& w, Cell sel, const StereoSettings& st) {
  const int col = sel.column;
  w.OrderEnd = w.SearchOrder(OR);
  const Snapshot s = Take(w, col, true);
  // In column 0 only an element that starts a region can go left: it leaves the region, which then
  // starts one column later.
  if (col == 0 && !HasSplit(s.m0) && !HasMix(s.m0)) return Refuse(LoopText::CanNotMove, Refused);
  if (col == w.OrderEnd) return Refuse(LoopText::CanNotMove, Refused);
  if (sel.kind == 0) {
    if (col >= 1 && HasMix(s.pL1)) return Refuse(LoopText::RemoveMix, Refused);
    if (HasCarry(s.m0)) return Refuse(LoopText::RemoveCarryOver, Refused);
    if (col >= 1 && HasCarry(s.mL1)) return Refuse(LoopText::RemoveCarryOver, Refused);
    if (col >= 2 && HasCarry(s.mL2)) return Refuse(LoopText::RemoveCarryOver, Refused);
    // Start and end mark in one column mean a one-column region, which would be left without its
    // main element.
    if (HasMix(s.m0) && HasMix(s.p0)) return Refuse(LoopText::RemoveMix, Refused);
    if (HasSplit(s.m0) && HasSplit(s.p0)) return Refuse(LoopText::RemoveSplit, Refused);
    // The element would enter the split region on its left, so its right neighbour would come to
    // stand directly behind that region and has to be allowed there.
    if (col >= 1 && HasSplit(s.pL1)) {
      if (HasSplit(s.m1)) return Refuse(LoopText::RemoveSplit, Refused);
      if (HasMix(s.m1)) return Refuse(LoopText::RemoveMix, Refused);
      if (!SplitFollower(s.m1, st)) return Refuse(LoopText::CanNotMove, Refused);
    }
    // Here the left neighbour follows the split region, and after the exchange the moved element
    // would take that place.
    if (col >= 2 && HasSplit(s.pL2) && !HasRegionMark(s.m0) && !SplitFollower(s.m0, st))
      return Refuse(LoopText::CanNotMove, Refused);
  } else {
    if (col == 0 || CodeOf(s.pL1) == Empty) return Refuse(LoopText::CanNotMove, Refused);
    if (HasCarry(s.p0)) return Refuse(LoopText::RemoveCarryOver, Refused);
    if (col >= 1 && HasCarry(s.pL1)) return Refuse(LoopText::RemoveCarryOver, Refused);
    if (col >= 2 && HasCarry(s.pL2)) return Refuse(LoopText::RemoveCarryOver, Refused);
  }

  if (sel.kind != 0) {
    ExchangeParallel(w, col - 1);
    return {CodeOf(s.p0), {}};
  }
  const RegionState r = Regions(w, col, col - 1);
  const int bit = r.mix ? MixBit : SplitBit;
  if (r.a == r.b) {
    // Both columns lie inside regions or both outside, so the two elements simply trade places.
    ExchangeMain(w, col - 1, 0x0F);
    // A mix region ends two columns back, and the exchange has put the element between it and the
    // element behind it. The region is extended over the moved element, so that its old follower
    // stands directly behind it again.
    if (col >= 2 && HasMix(s.pL2)) {
      w.Put(1, col - 2, Clear(w.Get(1, col - 2), MixBit));
      w.Put(1, col - 1, Placeholder + MixMark);
      w.ArrangeMix(col - 1);
    }
  } else if (r.b) {
    // The element stays in its column at first and the region grows over it; packing then draws it
    // left into any free main cell.
    w.Put(1, col - 1, Clear(w.Get(1, col - 1), bit));
    w.Put(1, col, Placeholder | (1 << bit));
    if (r.mix)
      w.ArrangeMix(col);
    else
      w.ArrangeSplit(col);
  } else {
    // The element leaves through the region's left side. It gets a column of its own in front, and
    // the start mark moves on to the placeholder left behind, which ArrangeMix or ArrangeSplit
    // then packs away.
    w.DataRight(col);
    w.Put(0, col, CodeOf(w.Get(0, col + 1)));
    w.Put(0, col + 1, Placeholder | (1 << bit));
    if (r.mix)
      w.ArrangeMix(col + 1);
    else
      w.ArrangeSplit(col + 1);
  }
  return {CodeOf(s.m0), {}};
}

Outcome Right(LoopWork& w, Cell sel, const StereoSettings& st) {
  const int col = sel.column;
  w.OrderEnd = w.SearchOrder(OR);
  const Snapshot s = Take(w, col, false);
  // The last column before the outputs has nothing to its right to pass.
  if (col >= w.OrderEnd - 1) return Refuse(LoopText::CanNotMove, Refused);
  if (sel.kind == 0) {
    if (col >= 1 && HasMix(s.pL1)) return Refuse(LoopText::RemoveMix, Refused);
    if (HasCarry(s.m0)) return Refuse(LoopText::RemoveCarryOver, Refused);
    if (col >= 1 && HasCarry(s.mL1)) return Refuse(LoopText::RemoveCarryOver, Refused);
    if (HasCarry(s.m1)) return Refuse(LoopText::RemoveCarryOver, Refused);
    if (HasMix(s.m0) && HasMix(s.p0)) return Refuse(LoopText::RemoveMix, Refused);
    if (HasSplit(s.m0) && HasSplit(s.p0)) return Refuse(LoopText::RemoveSplit, Refused);
    if (col >= 1 && HasSplit(s.pL1)) {
      if (HasSplit(s.m1)) return Refuse(LoopText::RemoveSplit, Refused);
      if (HasMix(s.m1)) return Refuse(LoopText::RemoveMix, Refused);
      if (!SplitFollower(s.m1, st)) return Refuse(LoopText::CanNotMove, Refused);
    }
    // Leaving through the region's last column makes the element its follower, so only one that
    // Split would stop at may go.
    if (HasSplit(s.p0) && !SplitFollower(s.m0, st)) return Refuse(LoopText::RemoveSplit, Refused);
  } else {
    const int c1 = CodeOf(s.p1);
    // In a packed row nothing but placeholders follows the last element, so there is no element to
    // trade with.
    if (c1 == Placeholder || c1 == Empty) return Refuse(LoopText::CanNotMove, Refused);
    if (HasCarry(s.p0)) return Refuse(LoopText::RemoveCarryOver, Refused);
    if (col >= 1 && HasCarry(s.pL1)) return Refuse(LoopText::RemoveCarryOver, Refused);
    if (HasCarry(s.p1)) return Refuse(LoopText::RemoveCarryOver, Refused);
  }

  if (sel.kind != 0) {
    ExchangeParallel(w, col);
    return {CodeOf(s.p0), {}};
  }
  const int code = CodeOf(s.m0);
  const RegionState r = Regions(w, col, col + 1);
  if (!r.a && !r.b) {
    w.Put(0, col, s.m1);
    w.Put(0, col + 1, s.m0);
  } else if (r.a && r.b && CodeOf(w.Get(0, col + 1)) != Placeholder) {
    ExchangeMain(w, col, 0x4F);
  } else if (r.a && r.b && !r.mix) {
    // The right cell is a placeholder, so the element is the last of its packed main row and moves
    // out behind the region. The bounds are those left by the search in Regions.
    const int start = static_cast<int>(w.SplitStart);
    const int end = static_cast<int>(w.SplitEnd);
    if (col == end - 1) return Refuse(LoopText::CanNotMove, Refused);
    if (!SplitFollower(s.m0, st)) return Refuse(LoopText::RemoveSplit, Refused);
    // In an open split region the element would land between the region and
    // the outputs, which is still the region, leaving an empty cell in its
    // parallel row.
    if (end == w.OrderEnd - 1) return Refuse(LoopText::CanNotMove, Refused);
    // No Arrange call follows: the main row already had a free cell, so in normal shape the
    // parallel row fills the region and its width stays.
    w.DataRight(end + 1);
    w.Put(0, end + 1, code);
    w.Put(0, col, start == col ? Placeholder + SplitMark : Placeholder);
  } else if (r.a && r.b) {
    const int start = static_cast<int>(w.MixerStart);
    const int end = static_cast<int>(w.MixerEnd);
    // Column end + 1 holds the element that a mix region needs directly behind it, so the moved
    // one goes past it. For a region in columns 1 to 3 with VS in 4, it lands in 5.
    w.DataRight(end + 2);
    w.Put(0, end + 2, code);
    w.Put(0, col, start == col ? Placeholder + MixMark : Placeholder);
  } else if (r.b) {
    const int bit = r.mix ? MixBit : SplitBit;
    // The region to the right grows over col: its start mark moves one column left and the new
    // column gets a parallel placeholder.
    w.Put(0, col, Set(w.Get(0, col), bit));
    w.Put(0, col + 1, Clear(w.Get(0, col + 1), bit));
    w.Put(1, col, Placeholder);
    if (r.mix)
      w.ArrangeMix(col);
    else
      w.ArrangeSplit(col);
  } else if (!r.mix) {
    // The element leaves the region's last column for a new one just behind it, and the region is
    // packed and narrowed.
    w.DataRight(col + 1);
    w.Put(0, col + 1, w.Get(0, col));
    w.Put(0, col, Placeholder);
    w.ArrangeSplit(col);
  } else {
    // As above, but one column further, so that the mix region keeps its follower.
    w.DataRight(col + 2);
    w.Put(0, col + 2, w.Get(0, col));
    w.Put(0, col, Placeholder);
    w.ArrangeMix(col);
  }
  return {code, {}};
}

// ---------------------------------------------------------------------------

bool IsMove(Edit e) { return e == Edit::Left || e == Edit::Right || e == Edit::Up || e == Edit::Down; }
bool OnLoopCell(Edit e) { return e != Edit::Parallel && e != Edit::Split; }

const QString& GeneralRefusal(Edit e) {
  switch (e) {
    case Edit::Parallel: return LoopText::CanNotMix;
    case Edit::Split: return LoopText::CanNotSplit;
    case Edit::ABS: return LoopText::CanNotConvert;
    case Edit::Carry: return LoopText::CanNotMakeCarryOver;
    default: return LoopText::CanNotMove;
  }
}

std::array<int, 16> Census(const LoopOrder& o) {
  // Counts by code alone, so region and carry marks make no difference.
  std::array<int, 16> n{};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < Columns; ++c) ++n[static_cast<std::size_t>(CodeOf(o.At(r, c)))];
  return n;
}

// Every element, OL and OR is still there; VA/VB <-> VS trades the pair for
// the one VS.
bool KeepsElements(const LoopOrder& before, const LoopOrder& after, bool pairTrade) {
  const auto a = Census(before);
  const auto b = Census(after);
  // Placeholders and Empty cells are left out of the comparison, since an edit adds and removes
  // them freely.
  for (int code = 0; code <= (pairTrade ? BM : VS); ++code)
    if (a[code] != b[code]) return false;
  if (!pairTrade) return true;
  // VS weighs as much as the pair: one VA and one VB give a difference of 0 and a sum of 2, and so
  // does a single VS.
  return a[VA] - a[VB] == b[VA] - b[VB] && a[VA] + a[VB] + 2 * a[VS] == b[VA] + b[VB] + 2 * b[VS];
}

}  // namespace

EditResult RunEdit(Edit edit, const LoopOrder& order, Cell selected, const StereoSettings& settings) {
  return detail::RunEditChecked(edit, order, selected, settings, true);
}

namespace detail {

EditResult RunEditChecked(Edit edit, const LoopOrder& order, Cell selected, const StereoSettings& settings,
                          bool checkResult) {
  EditResult r;
  r.order = order;
  r.select = selected;
  // Everything is set up as a refusal first, so an early return below needs no further work and
  // hands back the given order and selection.
  r.result = IsMove(edit) ? Refused : 1;
  r.refusal = GeneralRefusal(edit);
  if (selected.column < 0 || selected.column >= ShownColumns) return r;
  if (OnLoopCell(edit) && selected.kind != 0 && selected.kind != 1) return r;

  LoopWork w = LoopWork::ForEdit(order);
  Outcome out;
  switch (edit) {
    case Edit::Parallel: out = Parallel(w, selected); break;
    case Edit::Split: out = Split(w, selected, settings); break;
    case Edit::ABS: out = Abs(w, selected); break;
    case Edit::Carry: out = CarryOver(w, selected); break;
    case Edit::Left: out = Left(w, selected, settings); break;
    case Edit::Right: out = Right(w, selected, settings); break;
    case Edit::Up: out = Up(w, selected); break;
    case Edit::Down: out = Down(w, selected); break;
  }
  // The operation may have changed the scratch order before refusing, so w is dropped here.
  if (!out.refusal.isEmpty()) {
    r.refusal = out.refusal;
    return r;
  }
  // What the literal steps would have pushed past column 11, or an order
  // that lost or broke something, is refused rather than stored.
  const LoopOrder after = w.Order();
  if (checkResult) {
    if (!w.FitsTwelve() || !KeepsElements(order, after, edit == Edit::ABS)) return r;
    // An order that was already malformed is not held to the shape rule, so it can still be
    // edited.
    if (HasValidShape(order) && !HasValidShape(after)) return r;
  }

  r.accepted = true;
  r.refusal.clear();
  r.order = after;
  r.result = out.result;
  if (IsMove(edit)) {
    // The element is found again by its code, main row first. SearchOrder also sets SearchRow, so
    // it has to run before that is read; a value of 2 means not found and keeps the old selection.
    LoopWork found = LoopWork::ForDisplay(after);
    const int col = found.SearchOrder(out.result);
    if (found.SearchRow <= 1) r.select = {static_cast<int>(found.SearchRow), col};
  }
  return r;
}

}  // namespace detail

EditResult ApplyToShownPreset(Edit edit, std::int64_t preset, Cell selected) {
  const LoopOrder stored = LoopOrder::FromPreset(preset);
  EditResult r = RunEdit(edit, stored, selected, StereoSettings::FromShared());
  if (r.accepted) {
    // Preset and working copy are written together, so a redraw from the working copy shows what
    // was stored.
    r.order.ToPreset(preset);
    r.order.ToWorkingCopy();
  }
  return r;
}

}  // namespace Loop
