#pragma once
// The memory images as tests see them: a snapshot of every used record byte,
// a fill with arbitrary 7-bit bytes, and the dump image that SAVE would write.

#include <QByteArray>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "image/BlockMessage.h"
#include "image/ImageCodec.h"
#include "model/Module1.h"

namespace MemoryImages {

// The six memory images as they stand, to keep and to put back.
struct Images {
  decltype(SharedState::DataPreset) preset;
  decltype(SharedState::DataSong) song;
  decltype(SharedState::DataSet) set;
  decltype(SharedState::DataSwitch) sw;
  decltype(SharedState::DataPageTitle) pageTitle;
  decltype(SharedState::DataGlobal) global;
  bool operator==(const Images& o) const {
    return preset == o.preset && song == o.song && set == o.set && sw == o.sw && pageTitle == o.pageTitle &&
           global == o.global;
  }
};
inline Images Take() {
  return {Module1.DataPreset, Module1.DataSong,      Module1.DataSet,
          Module1.DataSwitch, Module1.DataPageTitle, Module1.DataGlobal};
}
inline void Put(const Images& images) {
  Module1.DataPreset = images.preset;
  Module1.DataSong = images.song;
  Module1.DataSet = images.set;
  Module1.DataSwitch = images.sw;
  Module1.DataPageTitle = images.pageTitle;
  Module1.DataGlobal = images.global;
}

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

// Where the first difference of two snapshots lies, for a readable failure.
inline std::string FirstDifference(const std::vector<Byte>& a, const std::vector<Byte>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i])
      return "byte " + std::to_string(i) + " of the dump order: " + std::to_string(a[i]) + " / " + std::to_string(b[i]);
  return a.size() == b.size() ? "none" : "sizes differ";
}

// Fills every used record byte with a value 0..maxValue drawn from `seed`.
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

// Sets every used record byte to `value`.
inline void Fill(Byte value) {
  for (int t = 0; t < Codec::BlockTypeCount; ++t)
    for (int i = 0; i < Codec::ItemCount[t]; ++i) std::fill_n(Codec::RecordData(t, i), Codec::RecordBytes[t], value);
}

// The dump image of the memory images as they stand (what SAVE writes).
inline QByteArray EncodedImage() {
  Codec::FileMake();
  return QByteArray(reinterpret_cast<const char*>(Module1.BufferOut.data()), Mem::DumpBytes);
}

}  // namespace MemoryImages
