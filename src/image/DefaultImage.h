#pragma once
// The default memory image that NEW starts an edit from.

namespace Codec {

// Writes the default into every used byte of the six memory images: presets
// 0..640 (640 the global preset), songs 0..479, sets 0..59, switch records
// 0..59, the page titles and the global record, including the bytes that no
// page shows. Reads nothing and touches nothing else (no flag, buffer,
// block-message image, spare row or column), so it gives the same image
// whatever the memory images held.
void LoadNewCv();

}  // namespace Codec
