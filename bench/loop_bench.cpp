// One loop order edit as a button press does it: the operation on the shown
// preset, its write-back, and the redraw's display computation (stereo
// flags, pictures, clickable cells). A frame is 16 ms.

#include <benchmark/benchmark.h>

#include "image/DefaultImage.h"
#include "model/Module1.h"
#include "preset/LoopDisplay.h"
#include "preset/LoopOps.h"

namespace {

// UP then DOWN on the open split region of the default order: both are
// accepted, move a column through normalising, and leave the order as it was.
void BM_EditAndRedraw(benchmark::State& state) {
  Module1.ResetToStart();
  Codec::LoadNewCv();
  Module1.DataGlobal[19] = Module1.DataGlobal[20] = Module1.DataGlobal[21] = 1;
  bool up = true;
  for (auto _ : state) {
    const Loop::EditResult r = up ? Loop::ApplyToShownPreset(Loop::Edit::Up, 0, {0, 8})
                                  : Loop::ApplyToShownPreset(Loop::Edit::Down, 0, {1, 9});
    if (!r.accepted) state.SkipWithError("edit refused");
    const Loop::LoopGrid grid =
        Loop::ComputeLoopGrid(Loop::LoopOrder::FromPreset(0), Loop::StereoSettings::FromShared());
    benchmark::DoNotOptimize(grid);
    up = !up;
  }
}
BENCHMARK(BM_EditAndRedraw);

// The display computation alone.
void BM_Redraw(benchmark::State& state) {
  const Loop::LoopOrder order = Loop::DefaultOrder();
  const Loop::StereoSettings settings{1, 1, 1};
  for (auto _ : state) benchmark::DoNotOptimize(Loop::ComputeLoopGrid(order, settings));
}
BENCHMARK(BM_Redraw);

}  // namespace

BENCHMARK_MAIN();
