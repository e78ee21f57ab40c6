#pragma once
// Helpers shared by the codec tests: filling the memory images and taking
// snapshots of them.

#include <cstring>
#include <vector>

#include "image/BlockMessage.h"
#include "image/ImageCodec.h"
#include "model/Module1.h"
#include "support/MemoryImages.h"

namespace CodecTest {

// The snapshot and the random fill are shared with the page tests.
using MemoryImages::FillRandom;
using MemoryImages::Snapshot;

// Encodes the memory images and hands the dump image to BufferIn, as a SAVE
// followed by an OPEN of the same file would.
inline void EncodeIntoBufferIn() {
  Codec::FileMake();
  std::memcpy(Module1.BufferIn.data(), Module1.BufferOut.data(), Mem::DumpBytes);
}

}  // namespace CodecTest
