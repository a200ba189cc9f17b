#pragma once

#include "Picture.h"

namespace Bake {

// zlib streams. The level runs from 1, the quickest, to 12.
std::string Compress(std::string_view bytes, int level);
// False unless the stream fills `size` bytes exactly.
bool Decompress(std::string_view stream, void* out, size_t size);
// Every row uses the "up" filter, which is among the quickest to undo.
std::string EncodePng(const Picture& picture);

}  // namespace Bake
