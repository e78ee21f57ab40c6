// Encoding and checking the whole dump image (the default image of NEW).

#include <benchmark/benchmark.h>

#include <QString>
#include <cstring>

#include "image/DefaultImage.h"
#include "image/ImageCodec.h"
#include "model/Module1.h"
#include "model/UnsavedEdits.h"

namespace {

void BM_FileMake(benchmark::State& state) {
  Module1.ResetToStart();
  Codec::LoadNewCv();
  for (auto _ : state) {
    Codec::FileMake();
    benchmark::DoNotOptimize(Module1.BufferOut.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Mem::DumpBytes);
}
BENCHMARK(BM_FileMake);

// Check and full decode, as after an OPEN or a LOAD.
void BM_FileCheck(benchmark::State& state) {
  Module1.ResetToStart();
  Codec::LoadNewCv();
  Codec::FileMake();
  std::memcpy(Module1.BufferIn.data(), Module1.BufferOut.data(), Mem::DumpBytes);
  QString errorString;
  Codec::ErrorAddressArray errorAddress{};
  for (auto _ : state) {
    const int result = Codec::FileCheck(errorString, errorAddress, nullptr);
    if (result != 0) state.SkipWithError("image refused");
    benchmark::DoNotOptimize(result);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * Mem::DumpBytes);
}
BENCHMARK(BM_FileCheck);

// The whole-image comparison that closing makes, over identical images (the
// slowest case: every byte is compared).
void BM_HasUnsavedEdits(benchmark::State& state) {
  Module1.ResetToStart();
  Codec::LoadNewCv();
  Module1.ChkBitData = 1;
  MarkImagesKnown();
  for (auto _ : state) {
    const bool unsaved = HasUnsavedEdits();
    if (unsaved) state.SkipWithError("images differ");
    benchmark::DoNotOptimize(unsaved);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HasUnsavedEdits);

}  // namespace

BENCHMARK_MAIN();
