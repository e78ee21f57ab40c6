#pragma once
// Helpers shared by the codec tests: filling the memory images and taking
// snapshots of them.

#include <cstring>
#include <random>
#include <vector>

#include "image/BlockMessage.h"
#include "image/ImageCodec.h"
#include "model/Module1.h"

namespace CodecTest {

// Every used record byte of the six memory images, in dump order.
inline std::vector<Byte> Snapshot() {
  std::vector<Byte> out;
  for (int t = 0; t < Codec::BlockTypeCount; ++t) {
    for (int i = 0; i < Codec::ItemCount[t]; ++i) {
      const Byte* r = Codec::RecordData(t, i);
      out.insert(out.end(), r, r + Codec::RecordBytes[t]);
    }
  }
  return out;
}

// Fills every used record byte with a 7-bit value from `seed`.
inline void FillRandom(unsigned seed, int maxValue = 127) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> dist(0, maxValue);
  for (int t = 0; t < Codec::BlockTypeCount; ++t) {
    for (int i = 0; i < Codec::ItemCount[t]; ++i) {
      Byte* r = Codec::RecordData(t, i);
      for (int n = 0; n < Codec::RecordBytes[t]; ++n) r[n] = static_cast<Byte>(dist(rng));
    }
  }
}

// Encodes the memory images and hands the dump image to BufferIn, as a SAVE
// followed by an OPEN of the same file would.
inline void EncodeIntoBufferIn() {
  Codec::FileMake();
  std::memcpy(Module1.BufferIn.data(), Module1.BufferOut.data(), Mem::DumpBytes);
}

}  // namespace CodecTest
