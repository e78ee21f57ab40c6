#include "preset/LoopDisplay.h"

#include "model/BitHelpers.h"

namespace Loop {

namespace {

// Marks of a loop-order byte as the grid rules read them: bit 0 split,
// bit 1 mix, bit 2 carry-over.
int Marks(int byte) { return static_cast<int>(Bits::Swap(byte) & 0x0F); }
bool MSplit(int marks) { return Bits::BitTest(marks, 0) == 1; }
bool MMix(int marks) { return Bits::BitTest(marks, 1) == 1; }
bool MCarry(int marks) { return Bits::BitTest(marks, 2) == 1; }

// Whether the order forbids a stereo return of X (L5 or L6). `partner` is
// the other loop (L6 for L5 and the reverse), `partnerSetting` its return
// setting; `sendExempt` is true for L5, whose return may feed a stereo L6.
bool ForbidsStereoReturn(LoopWork& w, int x, int partner, int partnerSetting, bool sendExempt,
                         const StereoSettings& s) {
  const int p = w.SearchOrder(x);
  const bool inMain = w.SearchRow == 0;
  const bool inMix = w.SearchMixer(p) == 1;
  const int S = static_cast<int>(w.MixerStart);
  const int E = static_cast<int>(w.MixerEnd);
  const int P = w.Get(1, p);
  if (inMain) {
    int v = w.Get(0, p + 1);
    if (inMix) {
      v = w.Get(0, E + 2);
      for (int c = p + 1; c <= E + 1; ++c) {
        if (CodeOf(w.Get(0, c)) != Placeholder) {
          v = w.Get(0, c);
          break;
        }
      }
    }
    const int vc = CodeOf(v);
    const bool a = !HasSplit(v) && vc != VS && !(vc == OL && P == Empty) &&
                   !(sendExempt && vc == L6 && s.loop6Send != 0);
    const bool b = !inMix && HasSplit(P);
    return a || b;
  }
  if (!inMix) return true;
  for (int c = p + 1; c <= E; ++c)
    if (CodeOf(w.Get(1, c)) != Placeholder) return true;
  if (w.Get(0, E + 1) != VS) return true;
  int m = w.Get(0, S);
  for (int c = E; c >= S; --c) {
    if (w.Get(0, c) != Placeholder) {
      m = w.Get(0, c);
      break;
    }
  }
  return CodeOf(m) != partner || partnerSetting == 0;
}

}  // namespace

StereoFlags MonoStereoConvert(LoopWork& w, const StereoSettings& s) {
  StereoFlags f;
  w.OrderEnd = w.SearchOrder(OR);
  f.real1 = s.loop5Return;
  if (s.loop5Return == 1 && ForbidsStereoReturn(w, L5, L6, s.loop6Return, true, s)) f.real1 = 0;
  f.real2 = s.loop6Return;
  f.real3 = s.loop6Send;
  if (s.loop6Return == 1) {
    const int p = w.SearchOrder(L6);
    if (w.SearchRow != 0) {
      f.real3 = 0;
    } else if (p == 0) {
      f.real3 = 0;
    } else {
      const int leftMain = w.Get(0, p - 1);
      if (CodeOf(leftMain) != VS && !HasSplit(w.Get(1, p - 1)) &&
          (CodeOf(leftMain) != L5 || HasSplit(w.Get(0, p))))
        f.real3 = 0;
    }
    if (ForbidsStereoReturn(w, L6, L5, s.loop5Return, false, s)) f.real2 = 0;
  }
  return f;
}

StereoFlags MonoStereoConvert(const LoopOrder& order, const StereoSettings& settings) {
  LoopWork w = LoopWork::ForDisplay(order);
  return MonoStereoConvert(w, settings);
}

ClickTable CheckClickEnable(const LoopOrder& o) {
  ClickTable me{};
  bool region = false;
  int regionStart = 0;
  for (int c = 0; c < ShownColumns; ++c) {
    const int m = o.At(0, c);
    const int p = o.At(1, c);
    const int x = CodeOf(m);
    if (x <= VS && x != OL) {
      me[0][c] = 1;
      me[2][c] = (c > 0 && (HasCarry(o.At(0, c - 1)) || HasRegionMark(o.At(1, c - 1)))) ? 0 : 1;
      if (HasRegionMark(m)) {
        region = true;
        regionStart = c;
      }
      if (HasRegionMark(p)) region = false;
      if (region && regionStart != c) me[2][c] = 0;
    } else if (x == Placeholder) {
      me[0][c] = 0;
      if (HasRegionMark(m)) {
        me[2][c] = 1;
        region = true;
        regionStart = c;
      } else {
        me[2][c] = 0;
      }
      if (HasRegionMark(p)) region = false;
    } else {
      me[0][c] = 0;
      me[2][c] = 0;
    }
    const int y = CodeOf(p);
    me[1][c] = (y <= VB && y != OR) ? 1 : 0;
  }
  return me;
}

bool LoopGrid::Clickable(Cell cell) const {
  if (cell.kind < 0 || cell.kind > 3 || cell.column < 0 || cell.column >= ShownColumns) return false;
  return mouseEnable[static_cast<std::size_t>(cell.kind)][static_cast<std::size_t>(cell.column)] == 1;
}

namespace {

// One pass over the shown columns; the flags live for this pass only.
class GridPass {
 public:
  GridPass(const LoopOrder& order, const StereoFlags& real, LoopGrid& grid)
      : o_(order), r1_(real.real1), r2_(real.real2), r3_(real.real3), g_(grid) {}

  void Run() {
    for (int c = 0; c < ShownColumns; ++c) {
      Column(c);
      if (end_) break;
    }
  }

 private:
  // Column 11 has no cell: drawing into it is clipped.
  void Joint(int row, int c, int k) {
    if (c < ShownColumns) g_.drawSg[row][c] = k;
  }
  void Loop(int row, int c, int k) {
    if (c < ShownColumns) g_.drawLp[row][c] = k;
  }

  void Column(int c) {
    mb_ = o_.At(0, c);
    pb_ = o_.At(1, c);
    mc_ = CodeOf(mb_);
    mm_ = Marks(mb_);
    pc_ = CodeOf(pb_);
    pm_ = Marks(pb_);
    nmc_ = CodeOf(o_.At(0, c + 1));
    npc_ = CodeOf(o_.At(1, c + 1));
    pmc_ = c > 0 ? CodeOf(o_.At(0, c - 1)) : 0;
    ppm_ = c > 0 ? Marks(o_.At(1, c - 1)) : 0;

    if (mainSkip_ == 0) {
      MainJoint(c);
      MainLoop(c);
    } else {
      mainSkip_ = 0;
    }
    if (parSkip_ == 0) {
      Parallel(c);
    } else {
      parSkip_ = 0;
    }
    if (MMix(pm_)) MixEnd(c);
  }

  void MainJoint(int c) {
    if (MSplit(mm_)) {
      const bool stereoIn = c >= 1 && ((pmc_ == L5 && r1_ == 1) || (pmc_ == L6 && r2_ == 1) || pmc_ == VS);
      Joint(0, c, stereoIn ? 1 : 0);
      ps_ = 1;
      ms_ = 0;
    } else if (MMix(mm_)) {
      if (ms_ == 0) {
        Joint(0, c, 0);
      } else if (mc_ == L6 && r3_ == 1 && r2_ == 1) {
        if (pc_ == Placeholder) {
          Joint(0, c, 3);
          ps_ = 1;
        } else {
          Joint(0, c, 2);
        }
      } else {
        Joint(0, c, 0);
        ms_ = 0;
      }
      mixOpen_ = 1;
    } else if (MSplit(ppm_) && (mc_ == VS || (mc_ == L6 && r3_ == 1))) {
      Joint(1, c, 9);
      Joint(0, c, 6);
      ms_ = 1;
      ps_ = 0;
    } else if (MSplit(ppm_) && mc_ == L6 && r3_ == 0) {
      Joint(1, c, 9);
      Joint(0, c, 12);
      ms_ = 0;
      ps_ = 0;
    } else if (ms_ == 1) {
      Joint(0, c, (c >= 1 && pmc_ == VS && !(mc_ == L6 && r3_ == 1)) ? 12 : 13);
    } else {
      Joint(0, c, 12);
    }
  }

  void MainLoop(int c) {
    if (mc_ <= VB && mc_ != OL) {
      if (!MCarry(mm_)) {
        Loop(0, c, mc_);
        ms_ = ((mc_ == L5 && r1_ == 1) || (mc_ == L6 && r2_ == 1)) ? 1 : 0;
      } else {
        Loop(0, c, mc_ + 16);
        mainSkip_ = 1;
        if (nmc_ == VA || nmc_ == VB) {
          ms_ = 0;
        } else {
          ms_ = 1;
          ps_ = 0;
        }
        int k = 12;
        if (nmc_ != VA && nmc_ != VB && ((mc_ == L5 && r1_ == 1) || (mc_ == L6 && r2_ == 1))) k = 13;
        Joint(0, c + 1, k);
        Loop(0, c + 1, nmc_);
      }
    } else if (mc_ == VS) {
      Loop(0, c, VS);
      ms_ = 1;
      if (MSplit(ppm_)) ps_ = 0;
    } else if (mc_ == Placeholder) {
      Loop(0, c, ms_ == 0 ? 14 : 15);
    } else if (mc_ == OL) {
      Loop(0, c, OL);
      Joint(0, c, ps_ == 1 ? 12 : (ms_ == 0 ? 0 : 1));
    }
  }

  void Parallel(int c) {
    const bool held = (pc_ <= VB && pc_ != OR) || pc_ == Placeholder;
    // The carry-over look exists for elements only; a marked placeholder
    // shows as a placeholder.
    const bool carry = MCarry(pm_) && pc_ != Placeholder;
    if (held && mixOpen_ == 0) {
      ms_ = 0;
      ps_ = 1;
      const int choice = MSplit(mm_) ? 4 : 12;
      Loop(1, c, pc_);
      if (carry) {
        Loop(1, c, pc_ + 16);
        parSkip_ = 1;
        ps_ = 1;
        ParallelCarry(c);
      }
      UpperJoint(c, choice);
    } else if (held) {
      int choice;
      if (MMix(mm_)) {
        choice = (pc_ == Placeholder && mc_ == L6 && r3_ == 1 && r2_ == 1) ? 5 : 4;
      } else {
        choice = ps_ == 1 ? 13 : 12;
      }
      if (pc_ == Placeholder) {
        Loop(1, c, ps_ == 0 ? 14 : 15);
      } else {
        Loop(1, c, pc_);
      }
      if ((pc_ == L6 && r2_ == 1) || (pc_ == L5 && r1_ == 1)) {
        ps_ = 1;
      } else if (pc_ != Placeholder) {
        ps_ = 0;
      }
      if (carry) {
        Loop(1, c, pc_ + 16);
        parSkip_ = 1;
        ms_ = 0;
        ps_ = 0;
        ParallelCarry(c);
      }
      UpperJoint(c, choice);
    } else if (pc_ == OR) {
      UpperJoint(c, ps_ == 1 ? 12 : 4);
      Loop(1, c, OR);
      end_ = 1;
    }
  }

  void ParallelCarry(int c) {
    Joint(1, c + 1, 12);
    Loop(1, c + 1, npc_);
  }

  void MixEnd(int c) {
    int j0 = 0;
    int j1 = 9;
    if (nmc_ == VS && ms_ == 1) {
      j0 = 8;
      j1 = ps_ == 1 ? 11 : 10;
    }
    Loop(0, c + 1, nmc_);
    if (nmc_ == VS) {
      ms_ = 1;
      ps_ = 0;
    } else {
      ms_ = 0;
      ps_ = 0;
    }
    mixOpen_ = 0;
    Joint(0, c + 1, j0);
    Joint(1, c + 1, j1);
    // The merge draws a follower that stands alone in its column. When the
    // next column's parallel-row cell holds something (a region opening
    // right there, or the outputs), that column is drawn by its own step like
    // any other, and its joints replace the merge's: skipping it would leave
    // a cell blank that a click can still select.
    if (CodeOf(o_.At(1, c + 1)) == Empty) {
      parSkip_ = 1;
      mainSkip_ = 1;
    } else {
      mergeColumn_ = c + 1;
      mergeJoint_ = j1;
    }
  }

  // The branch up into the upper row (4, 5) of a column whose upper joint a
  // mix end has just drawn as its merge (9, 10, 11) would cut the merge's
  // stroke from the left; the two are drawn as one. A stereo merge needs VS
  // in that column's main row and a stereo branch needs L6 there, so the two
  // never meet stereo on both sides.
  void UpperJoint(int c, int k) {
    if (c == mergeColumn_ && (k == 4 || k == 5)) {
      if (mergeJoint_ == 11)
        k = StereoMergeAndBranch;
      else
        k = k == 5 ? MergeAndStereoBranch : MergeAndBranch;
    }
    Joint(1, c, k);
  }

  const LoopOrder& o_;
  const int r1_, r2_, r3_;
  LoopGrid& g_;
  int ms_ = 0, ps_ = 0, mixOpen_ = 0, end_ = 0, mainSkip_ = 0, parSkip_ = 0;
  // The column after a mix end that its own step draws, and the merge joint
  // the mix end put above it.
  int mergeColumn_ = -1, mergeJoint_ = 0;
  int mb_ = 0, pb_ = 0, mc_ = 0, mm_ = 0, pc_ = 0, pm_ = 0, nmc_ = 0, npc_ = 0, pmc_ = 0, ppm_ = 0;
};

}  // namespace

LoopGrid DrawLoopOrder(const LoopOrder& order, const StereoFlags& flags) {
  LoopGrid g;
  g.real = flags;
  for (auto& row : g.drawLp) row.fill(NoPicture);
  for (auto& row : g.drawSg) row.fill(NoPicture);
  GridPass(order, flags, g).Run();
  return g;
}

LoopGrid ComputeLoopGrid(const LoopOrder& order, const StereoSettings& settings) {
  LoopGrid g = DrawLoopOrder(order, MonoStereoConvert(order, settings));
  g.mouseEnable = CheckClickEnable(order);
  return g;
}

namespace {
bool IsJointPicture(int code) { return (code >= 0 && code <= 13) || code == 15 || code == 16; }
}  // namespace

PictureRef NormalPicture(int kind, int code) {
  if (kind == 0 || kind == 1) {
    if (code >= 0 && code <= 15) return {PictureTable::LpN, code};
    if (code >= 16 && code <= 29) return {PictureTable::LpC, code - 16};
    return {PictureTable::LpN, 16};  // nEM
  }
  if (kind == 2 || kind == 3) {
    if (IsJointPicture(code)) return {PictureTable::Sg, code};
    return {PictureTable::Sg, 14};  // sg14
  }
  return {};
}

PictureRef HighlightPicture(int kind, int code) {
  if (kind == 0 || kind == 1) {
    if (code >= 0 && code <= 13) return {PictureTable::LpP, code};
    if (code >= 16 && code <= 29) return {PictureTable::LpCP, code - 16};
    return {};
  }
  if (kind == 2 || kind == 3) {
    if (IsJointPicture(code)) return {PictureTable::SgP, code};
  }
  return {};
}

const QPixmap* PictureOf(PictureRef ref) {
  const std::vector<const QPixmap*>* table = nullptr;
  switch (ref.table) {
    case PictureTable::LpN: table = &Module1.SelectLpN_IMG; break;
    case PictureTable::LpC: table = &Module1.SelectLpC_IMG; break;
    case PictureTable::LpP: table = &Module1.SelectLpP_IMG; break;
    case PictureTable::LpCP: table = &Module1.SelectLpCP_IMG; break;
    case PictureTable::Sg: table = &Module1.SelectSg_IMG; break;
    case PictureTable::SgP: table = &Module1.SelectSgP_IMG; break;
    case PictureTable::None: return nullptr;
  }
  if (ref.index < 0 || static_cast<std::size_t>(ref.index) >= table->size()) return nullptr;
  return (*table)[static_cast<std::size_t>(ref.index)];
}

}  // namespace Loop
