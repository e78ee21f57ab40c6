#pragma once
// Bit operations on record bytes. Bit 0 has the value 1; only bits 0 to 7
// exist, and higher bits of the value pass through untouched.

#include <cstdint>

namespace Bits {

constexpr std::int64_t Mask(int bit) { return std::int64_t{1} << (bit & 7); }

constexpr std::int64_t BitTest(std::int64_t value, int bit) {
  return (value & Mask(bit)) == Mask(bit) ? 1 : 0;
}
constexpr std::int64_t BitClear(std::int64_t value, int bit) { return value & ~Mask(bit); }
constexpr std::int64_t BitSet(std::int64_t value, int bit) { return value | Mask(bit); }
constexpr std::int64_t NibbleHCapture(std::int64_t value) { return value & ~std::int64_t{0x0F}; }
constexpr std::int64_t NibbleLCapture(std::int64_t value) { return value & ~std::int64_t{0xF0}; }
constexpr std::int64_t Swap(std::int64_t value) {
  return ((value & 0x0F) << 4) | ((value & 0xF0) >> 4);
}

}  // namespace Bits
