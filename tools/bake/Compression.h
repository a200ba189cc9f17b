#pragma once

#include "Picture.h"

namespace Bake {

// zlib streams. The level runs from 1, the quickest, to 12.
std::string Compress(std::string_view bytes, int level);
// False unless the stream fills `size` bytes exactly.
bool Decompress(std::string_view stream, void* out, size_t size);
// Pages are flat colour in long runs, which the compressor matches best as they are: no row is filtered, which also
// leaves nothing to undo but the inflating.
std::string EncodePng(const Picture& picture);
// Part of every page's name, so that a page of other bytes never passes for one that was made before.
inline constexpr int kPngEncoding = 3;

}  // namespace Bake
